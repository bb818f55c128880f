/*
 * Drives a web view against a scripted server and judges it by captured pixels, by the addresses
 * its listener hears and by the requests that reach the server. Visit serves a page, loads it and
 * lets Settle step frames until loading ends; PixelAt then reads the screen in the view's own
 * coordinates.
 */
#include "engine/device/WebRequest.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/web/WebView.h"
#include "support/Pictures.h"
#include "support/ScriptedServer.h"

namespace {

using namespace engine;
using test::IsColor;

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

/// The view's top left corner is the screen's (100, 700), and it is 400 by 600.
struct WebViewTest : test::UiTest {
    WebViewTest() {
        m_View->Init([this](const std::string& address) { m_Started.push_back(address); });
        // The order is left, top, right, bottom: 1280 - 100 - 780 leaves 400 across, and 720 - 20
        // - 100 leaves 600 down.
        m_View->SetMargins(100, 20, 780, 100);
        m_View->SetVisibility(true);
    }

    void Settle() {
        ASSERT_TRUE(StepUntil([&] {
            // Answers arrive in real time while frames are stepped, so the network is waited for
            // before the view is asked again.
            WebRequest::WaitForRemote(std::chrono::seconds(30));
            return !m_View->IsLoading();
        }));
        Step();
    }
    void Visit(const std::string& path, const std::string& html) {
        m_Server.Serve(path, "<body style='margin: 0'>" + html);
        m_View->LoadURL(m_Server.Address() + path);
        Settle();
    }
    /// From the view's top left corner.
    static Color32 PixelAt(int x, int y) { return Screen::Capture().At(100 + x, 699 - y); }

    test::ScriptedServer m_Server;
    Ref<WebView> m_View = SceneNode::Create("Browser")->AddComponent<WebView>();
    std::vector<std::string> m_Started;
};

TEST_F(WebViewTest, PaintsStylesAndPicturesAndSurvivesBrokenOnes) {
    Bitmap picture(2, 2, kGreen);
    // Row 1 is the upper row, so the picture is blue above green.
    picture.At(0, 1) = picture.At(1, 1) = kBlue;
    m_Server.Serve("/css/tile.png", picture.ToPng());
    m_Server.Serve("/broken.png", "no picture");
    // The sheet imports itself, so loading must break the circle. Its tile.png is relative to
    // /css/, not to the page.
    m_Server.Serve("/css/a.css",
                   "@import 'a.css'; div { height: 100px; background: #F00 url(tile.png) no-repeat }");
    Visit("/",
          "<link rel=stylesheet href=css/a.css><div></div><img src=css/tile.png width=80 height=80>"
          "<img src=broken.png><img src=missing.png><img src='file:///etc/passwd'>");

    EXPECT_THAT(PixelAt(0, 0), IsColor(kBlue));
    EXPECT_THAT(PixelAt(399, 99), IsColor(kRed));
    EXPECT_THAT(PixelAt(400, 99), testing::Not(IsColor(kRed)));
    // The picture starts below the 100 pixel div and is 80 high, so blue turns to green at 140.
    EXPECT_THAT(PixelAt(40, 110), IsColor(kBlue));
    EXPECT_THAT(PixelAt(40, 170), IsColor(kGreen));
}

TEST_F(WebViewTest, KanaWrap) {
    std::string kana;
    for (int i = 0; i < 60; ++i) kana += "かな";
    Visit("/", "<div style='background: #F00; color: #F00; font-size: 20px; line-height: 30px'>" + kana);
    // The 120 kana are 20 pixels wide, so 20 fit in the view's 400, and six lines of 30 end at
    // 180. There are no spaces, so the text has to break between characters.
    EXPECT_THAT(PixelAt(5, 175), IsColor(kRed));
    EXPECT_THAT(PixelAt(5, 185), testing::Not(IsColor(kRed)));
}

TEST_F(WebViewTest, ScrollsFarWithoutFollowingLinksAndComesBackToThePlace) {
    m_Server.Serve("/top", "top");
    m_Server.Answer("/moved", "HTTP/1.1 301 Moved\r\nLocation: /end\r\n\r\n");
    Visit("/",
          "<a href=top style='display: block; height: 3000px; background: #F00'></a>"
          "<a href=moved style='display: block; height: 300px; background: #00F'></a>");
    // Six drags of 560 ask for 3360 pixels, but a page of 3300 in a view of 600 stops at 2700. The
    // border between the links at 3000 therefore shows at 300. The drags begin on a link, which
    // must not count as a tap.
    for (int i = 0; i < 6; ++i) test::Drag({300, 120}, {300, 680}, 3, 4);
    EXPECT_THAT(PixelAt(200, 299), IsColor(kRed));
    EXPECT_THAT(PixelAt(200, 300), IsColor(kBlue));
    EXPECT_FALSE(m_View->CanGoBack());

    // Screen y 200 is 499 down the view, on the blue link that redirects to /end.
    test::Tap({300, 200});
    Settle();
    EXPECT_EQ(m_View->Address(), m_Server.Address() + "/end");
    m_View->GoBack();
    Settle();
    EXPECT_THAT(PixelAt(200, 310), IsColor(kBlue));
    EXPECT_FALSE(m_View->CanGoBack());
    const std::string root = m_Server.Address();
    EXPECT_THAT(m_Started, testing::ElementsAre(root + "/", root + "/moved", root + "/end", root + "/"));

    // The wheel has to move the border from 300 to below 590 to leave red at this pixel.
    InputFeed::Hover({300, 400});
    InputFeed::Scroll({0, 10});
    StepSeconds(0.5f);
    EXPECT_THAT(PixelAt(200, 590), IsColor(kRed));
}

TEST_F(WebViewTest, AReloadFromTheListenerCancelsThePageBeforeItIsRequested) {
    m_View->Init([this](const std::string& address) {
        // Reloading here drops the page that was about to load and asks for the current one. The
        // first /no finds no current page, so the address stays empty; the second fetches /yes
        // again, which is why the server sees /yes twice.
        if (address.ends_with("/no")) m_View->Reload();
    });
    Visit("/no", "");
    EXPECT_EQ(m_View->Address(), "");
    Visit("/yes", "");
    Visit("/no", "");
    m_View->LoadURL("file:///etc/passwd");
    Settle();
    EXPECT_THAT(m_Server.TakeRequests(), testing::ElementsAre("/yes", "/yes"));

    m_View->Node()->Destroy();
    Step(2);
    EXPECT_FALSE(SceneManager::Get().FindNode("WebFrame"));
}

}  // namespace
