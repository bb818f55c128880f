/*
 * Drives the information dialog and its web view against a scripted local server. SetUp spawns the
 * dialog anew for each test, Open brings it in and waits for the list, and Follow swaps the list
 * for a page with one big link and taps it. The outcome is then read in two places: m_View tells
 * what stayed inside the dialog, and m_Browsed from the base class collects what was handed to the
 * browser. Loads end some frames after they begin, so a check of either belongs after Settle or
 * Open.
 */
#include "app/FlowTest.h"
#include "app/web/InfomationScript.h"
#include "engine/ui/Canvas.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kList = "/info/?cat=ALL";

struct InfomationTest : test::FlowTest {
    void SetUp() override {
        Launch();
        m_Dialog = Spawn("{name: InfoDialog, instance: Flows/InfoDialog}", test::MakeCanvas())
                       ->GetComponent<InfomationScript>();
        Step();
        m_View = Find("WebPanel")->GetComponent<WebView>();
    }

    void Open() {
        m_Dialog->In();
        // Both conditions are needed: before the load has begun the view may not count as loading,
        // yet there is nothing to tap.
        Await([&] { return m_View->IsVisible() && !m_View->IsLoading(); });
        Step(2);
    }
    /// Reloads the list as one large link, and taps that.
    void Follow(const std::string& link) {
        // The link goes unescaped into a single-quoted attribute, so it must not contain a single
        // quote. Its height of 400px lets the tap on the page hit it without knowing the layout.
        m_Server.Serve(kList, "<a style='display: block; height: 400px' href='" + link + "'>Go</a>");
        m_View->LoadURL(m_Server.Address() + kList);
        Settle();
        test::Tap(*Find("WebPage"));
        Settle();
    }
    void Settle() {
        Await([&] { return !m_View->IsLoading(); });
    }
    // Cuts off as many characters as the server's address has, without comparing them. The result
    // means something only while the view is on m_Server; for a page elsewhere compare the whole
    // address.
    std::string Shown() const { return m_View->Address().substr(m_Server.Address().size()); }
    bool HasBackButton() const { return m_Dialog->Node()->Search("Back")->ActiveSelf(); }

    Ref<InfomationScript> m_Dialog;
    Ref<WebView> m_View;
};

TEST_F(InfomationTest, LeadsFromTheListToAnArticleAndBackAndStartsAnewEachTime) {
    m_Dialog->In();
    Step(2);
    // After two frames the dialog is still on its way in, and the time of viewing must not be
    // recorded before the list is there.
    EXPECT_FALSE(m_View->IsVisible() || ReadFile(m_DataFolder / "InfoViewTime"));
    Open();
    EXPECT_TRUE(ReadFile(m_DataFolder / "InfoViewTime"));
    EXPECT_EQ(ScreenRectOf(*Find("WebFrame")).Size(), ScreenRectOf(*Find("WebPanel")).Size());
    test::Shot("info-list");

    const auto openArticle = [&] {
        test::Tap({640, 460});
        Settle();
        EXPECT_EQ(Shown(), "/info/scan.html");
        EXPECT_TRUE(HasBackButton());
    };
    openArticle();
    Step();
    test::Shot("info-article");
    Click("InfoDialog/Back");
    Settle();
    EXPECT_EQ(Shown(), kList);
    EXPECT_FALSE(HasBackButton());

    openArticle();
    Click("InfoDialog/Close");
    EXPECT_FALSE(m_View->IsVisible() || HasBackButton());
    Await([&] { return !m_Dialog->Node()->ActiveSelf(); });
    // Drops what was requested so far, so that the style sheet found below can only come from the
    // second opening.
    m_Server.TakeRequests();
    Open();
    EXPECT_EQ(Shown(), kList);
    EXPECT_THAT(m_Server.TakeRequests(), testing::Contains("/style.css"));
    AwaitButton("InfoDialog/Close");
}

TEST_F(InfomationTest, OutsideLinksGoToTheBrowserOnceAndOtherSchemesNowhere) {
    m_Server.Answer("/away", "HTTP/1.1 302 Found\r\nLocation: https://far.example/b\r\n\r\n");
    Settings::Set("SEARCH_ENGINE_HOME", "https://search.example");
    Open();
    // The browser must get the target of a redirect, /b, and not /away. The third link begins with
    // the whole text of the search home but names another host, so comparing prefixes is not
    // enough.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"https://far.example/a", {"https://far.example/a"}},
        {"/away", {"https://far.example/b"}},
        {"https://search.example.far/", {"https://search.example.far/"}},
        {"file:///etc/passwd", {}},
        {"javascript:go()", {}},
    };
    for (const auto& [link, browsed] : cases) {
        m_Browsed.clear();
        Follow(link);
        EXPECT_EQ(m_Browsed, browsed);
        EXPECT_EQ(Shown(), kList) << link;
        EXPECT_FALSE(HasBackButton());
    }

    // The home is changed while the dialog is open and must count for the next link. m_Browsed is
    // still empty from the last case above.
    test::ScriptedServer search;
    Settings::Set("SEARCH_ENGINE_HOME", search.Address());
    Follow(search.Address() + "/find");
    EXPECT_EQ(m_View->Address(), search.Address() + "/find");
    EXPECT_THAT(m_Browsed, IsEmpty());
}

TEST_F(InfomationTest, AListThatRedirectsOutsideDoesNotOpenTheBrowserForEver) {
    Open();
    m_Server.Answer(kList, "HTTP/1.1 302 Found\r\nLocation: https://far.example/\r\n\r\n");
    // Gaining focus that was never lost loads nothing. Only the loss and return below fetch the
    // list again, and its redirect may then reach the browser just once.
    Engine::Get().NotifyFocus(true);
    EXPECT_FALSE(m_View->IsLoading());
    Engine::Get().NotifyFocus(false);
    Engine::Get().NotifyFocus(true);
    Settle();
    EXPECT_THAT(m_Browsed, ElementsAre("https://far.example/"));
}

TEST_F(InfomationTest, OfflineLinksOpenNothing) {
    m_Server.Serve(kList, "<a style='display: block; height: 400px' href='https://far.example/'>Go</a>");
    Open();
    // The list has to arrive while online; only the tap happens offline.
    Platform::ReplaceReachability(false);
    test::Tap(*Find("WebPage"));
    Settle();
    EXPECT_THAT(m_Browsed, IsEmpty());
    EXPECT_FALSE(HasBackButton());
}

}  // namespace
