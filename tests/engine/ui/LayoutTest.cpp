/*
 * Lets the canvas scaler, layout groups and size fitters arrange nodes and compares the outcome
 * with sizes worked out by hand. Rectangles are given as x, y, width and height from the bottom
 * left of the screen. After a change to the tree a Step() is needed before the new arrangement can
 * be read.
 */
#include "UiTest.h"
#include "engine/ui/Label.h"

using namespace engine;
using namespace test;

namespace {

using Layout = UiTest;

TEST_F(Layout, AnExpandingCanvasKeepsAllOfItsReferenceSizeInView) {
    Screen::SetSize({640, 480});
    Step();
    // The screen is narrower in shape than 1280 by 720, so the width sets the scale, 0.5, and the
    // height grows to 480 / 0.5 = 960.
    EXPECT_EQ(m_Canvas->GetRect()->Size(), Vector2(1280, 960));
    EXPECT_THAT(ScreenRectOf(*m_Canvas), IsRect(0, 0, 640, 480));
}

TEST_F(Layout, ARowSkipsHiddenChildrenAndGivesSpareRoomToFlexibleOnes) {
    const Ref<SceneNode> row = Show(R"(
        rect: {anchor: bottom-left, size: [400, 100]}
        HorizontalLayoutGroup: {padding: [10, 0, 30, 0], spacing: 20, childAlignment: Right, controlWidth: true}
        children:
          - {rect: {size: [1, 40]}, LayoutElement: {preferredSize: [50, -1]}}
          - {rect: {}, active: false}
          - {rect: {}, LayoutElement: {ignoreLayout: true}}
          - {rect: {size: [1, 60]}, LayoutElement: {flexibleSize: 1}})");
    // The hidden and the ignored child take neither room nor spacing. The second visible one
    // starts at 10 + 50 + 20 = 80 and gets the rest, 400 - 80 - 30 = 290. Heights are kept and
    // centred.
    EXPECT_THAT(ScreenRectOf(*row->Child(0)), IsRect(10, 30, 50, 40));
    EXPECT_THAT(ScreenRectOf(*row->Child(3)), IsRect(80, 20, 290, 60));

    row->Child(3)->SetActive(false);
    Step();
    // With no flexible child left, the spare room stays empty and the alignment shows: 400 - 30 -
    // 50 = 320.
    EXPECT_THAT(ScreenRectOf(*row->Child(0)), IsRect(320, 30, 50, 40));
}

TEST_F(Layout, AGridFollowsChildOrderAndGrowsByRows) {
    const Ref<SceneNode> grid = Show(R"(
        rect: {anchor: top-left, size: [210, 0]}
        GridLayoutGroup: {cellSize: [100, 50], spacing: 10}
        ContentSizeFitter: {vertical: true}
        children: [{name: A, rect: {}}, {name: B, rect: {}}, {name: C, rect: {}}])");
    // The order is now B, C, A. A width of 210 holds two columns, so A falls into a second row and
    // the height becomes 50 + 10 + 50 = 110.
    grid->Find("A")->MoveToLastSibling();
    Step();
    EXPECT_THAT(ScreenRectOf(*grid), IsRect(0, 610, 210, 110));
    EXPECT_THAT(ScreenRectOf(*grid->Find("C")), IsRect(110, 670, 100, 50));
    EXPECT_THAT(ScreenRectOf(*grid->Find("A")), IsRect(0, 610, 100, 50));
}

TEST_F(Layout, AColumnIsAsHighAsItsTextOnceThatIsWrapped) {
    const Ref<SceneNode> column = Show(R"(
        rect: {size: [100, 0]}
        VerticalLayoutGroup: {controlWidth: true, controlHeight: true}
        ContentSizeFitter: {vertical: true}
        children: [{rect: {size: 900}, RichTextLabel: {text: あいうえおかきくけこさ, fontSize: 20}}])");
    // Eleven characters of 20 units, five to a line of 100, make three lines. The label's own size
    // of 900 must not count, and the height can be known only after the width is set.
    EXPECT_NEAR(column->GetRect()->Size().y, 3 * column->GetComponentInChildren<Label>()->Measure("あ").y,
                0.01f);
}

}  // namespace
