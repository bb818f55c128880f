/*
 * Draws debug controls into a running application, feeds touches, keys and scrolling, and checks
 * the values handed back, the log and the captured pixels. Tests of controls give their draw
 * function to Show, and OnGui runs it between BeginGUI and EndGUI; queued text and bracket
 * mistakes are tried with direct calls instead. GUI positions count from the top of the screen
 * while touches and pictures count from the bottom, so FromTop converts between them.
 */
#include "content/loader/QelAssetLoaderManager.h"
#include "devtools/gui/QelGuiDraw.h"
#include "support/Pictures.h"
#include "support/Touches.h"
#include "support/framework/FrameworkTest.h"

using namespace engine;
using namespace QelEngineBase;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

class GuiDrawTest : public test::FrameworkTest, public GuiClient {
protected:
    void Show(std::function<void()> draw) {
        m_Draw = std::move(draw);
        SetDrawingGui(true);
        Step(2);
    }
    // Show must have stored a draw function before this gets past BeginGUI, since calling an empty
    // std::function throws.
    void OnGui() override {
        if (!QelGuiDraw::BeginGUI()) return;
        m_Draw();
        QelGuiDraw::EndGUI();
    }
    static Vector2 FromTop(float x, float y) { return {x, Screen::Height() - y}; }

    /// Replaces the text of the field at (20, 20).
    void Enter(std::string_view text) {
        // The tap lands 5 right of and 10 below the field's corner to focus it; Control+A then
        // selects the old text, so that typing replaces it.
        test::Tap(FromTop(25, 30));
        InputFeed::KeyDown(Key::LeftControl);
        test::Press(Key::A);
        InputFeed::KeyUp(Key::LeftControl);
        Step();
        test::TypeText(text);
        test::Press(Key::Return);
    }

    /// Whether that colour shows in the top left corner of the screen.
    static bool Shows(Color32 color) {
        const Bitmap picture = Screen::Capture();
        // Picture rows count upwards, so the top 100 rows are those with the highest y.
        for (int y = Screen::Height() - 100; y < Screen::Height(); ++y) {
            for (int x = 0; x < 100; ++x) {
                if (test::ColorDistance(picture.At(x, y), color) < 8) return true;
            }
        }
        return false;
    }

    std::function<void()> m_Draw;
};

TEST_F(GuiDrawTest, NumberFieldsTakeOnlyWholeNumbersOfTheirType) {
    uint8_t small = 7;
    Show([&] { small = QelGuiDraw::DrawDecimal(20, 20, 20, kWhite, small); });
    // A refused entry leaves 7 in place, 300 because it exceeds the 255 of a uint8_t. The one
    // accepted entry, with spaces around it, has to come last, or the refusals would no longer be
    // compared with 7.
    for (const auto& [text, expected] :
         {std::pair{"300", 7}, {"abc", 7}, {"-1", 7}, {"0x10", 7}, {" 42 ", 42}}) {
        Enter(text);
        EXPECT_EQ(small, expected) << text;
    }

    uint64_t large = 1;
    Show([&] { large = QelGuiDraw::DrawHex(20, 20, 20, kWhite, large); });
    // The value is just 15 and would fit, yet an entry with this many leading zeros is refused.
    Enter("0000000000000000F");
    EXPECT_EQ(large, 1u);
    Enter("fF");
    EXPECT_EQ(large, 255u);
}

TEST_F(GuiDrawTest, QueuedTextLastsOneFrameAndDarkTextIsOutlinedInWhite) {
    QelGuiDraw::SetEnable(true);
    // The colour is ARGB, so 0xFF000080 is the dark blue {0, 0, 128} looked for below.
    QelGuiDraw::DebugFont(10, 10, 60, 0xFF000080, true, "H");
    QelGuiDraw::DebugFont(10, 120, 24, 0xFFFFE080, true, "FPS 30.0  ロード中");
    Step();
    test::Shot("debug-font");
    EXPECT_TRUE(Shows({0, 0, 128}));
    EXPECT_TRUE(Shows({255, 255, 255}));
    Step();
    EXPECT_FALSE(Shows({0, 0, 128}));
}

TEST_F(GuiDrawTest, BracketMistakesAreReportedOnlyWhileEnabled) {
    // Two calls are made outside the brackets, but one report is expected at the end: this first
    // one must stay silent.
    EXPECT_EQ(QelGuiDraw::DrawText(0, 0, 20, kWhite, "same"), "same");
    EXPECT_TRUE(QelGuiDraw::BeginGUI());
    EXPECT_FALSE(QelGuiDraw::BeginGUI());
    EXPECT_EQ(m_Log.Take("EndGUI()が"), 1);
    QelGuiDraw::EndGUI();
    EXPECT_FALSE(QelGuiDraw::DrawButton(0, 0, 20, kWhite, "Go"));
    EXPECT_EQ(m_Log.Take("BeginGUI()が"), 1);
}

TEST_F(GuiDrawTest, ScrollViewMovesAndClipsItsControls) {
    Vector2 scroll{0, 200};
    int clicks = 0;
    Show([&] {
        QelGuiDraw::DrawLabel(20, 20, 28, kWhite, true, "デバッグ Debug");
        QelGuiDraw::DrawHex(20, 80, 20, kWhite, 0xC0FFEE);
        QelGuiDraw::DrawScrollView(scroll, {600, 100, 300, 200}, {0, 0, 200, 800}, 0xFF204060,
                                   [&] { clicks += QelGuiDraw::DrawButton(40, 250, 20, kWhite, "Button"); });
        QelAssetLoaderManager::I()->OnGUI();
    });
    // The button is at 600 + 40 = 640 across and 100 + 250 - 200 = 150 down once the scroll offset
    // is taken off, so this tap hits it.
    test::Tap(FromTop(650, 160));
    EXPECT_EQ(clicks, 1);
    const Bitmap picture = test::Shot("debug-gui");
    // The view spans 100 to 300 from the top: 290 still shows its background, 310 must not.
    EXPECT_THAT(picture.At(800, Screen::Height() - 290), test::IsColor({32, 64, 96}));
    EXPECT_THAT(picture.At(800, Screen::Height() - 310), testing::Not(test::IsColor({32, 64, 96})));

    InputFeed::Hover(FromTop(800, 200));
    InputFeed::Scroll({0, -1});
    Step(2);
    EXPECT_GT(scroll.y, 200);
}

}  // namespace
