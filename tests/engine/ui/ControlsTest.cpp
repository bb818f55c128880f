/*
 * Feeds fingers, keys and the wheel to controls built from YAML and checks what they report, how
 * they look and where they stand. Input given to InputFeed directly takes effect in the next
 * Step(), while results are read straight after Tap() and Drag(). Buttons are watched through
 * Counted(), which adds to the shared m_Clicks, so a test with several buttons sees their sum.
 * Positions are in screen pixels from the bottom left.
 */
#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

// Half of a 1280 by 720 screen, where a node shown without a position has its centre.
constexpr Vector2 kMiddle{640.0f, 360.0f};

class Controls : public UiTest {
protected:
    /// Has the button's clicks counted in m_Clicks.
    Ref<Button> Counted(const SceneNode& node) {
        // The search includes the node itself, so a button or a parent of one may be given.
        const Ref<Button> button = node.GetComponentInChildren<Button>();
        button->onClick.Add([this] { ++m_Clicks; });
        return button;
    }

    /// 300 units show of 1300, with a button at the top.
    Ref<ScrollView> ShowList() {
        // The content can travel 1300 - 300 = 1000 units, so one unit is 0.001 of the normalized
        // position, which is 1 at the top.
        return Show(R"(
            instance: Common/ScrollView
            rect: {size: [400, 300]}
            set:
              Viewport/Content/rect.size: [0, 1300]
              Viewport/Content/children: [{name: Row, instance: Common/Button, rect: {anchor: top}}])")
            ->GetComponent<ScrollView>();
    }

    int m_Clicks = 0;
};

TEST_F(Controls, AButtonAnswersAPressAtOnceAndClicksOnlyWhenReleasedOverIt) {
    const Ref<Button> button = Counted(*Show("instance: Common/Button"));
    InputFeed::FingerDown(0, kMiddle);
    Step();
    // The pressed tint is there after one frame, whereas the way back to white is given ten.
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->Colors().pressed);
    EXPECT_LT(button->PressScale(), 1.0f);
    EXPECT_EQ(EventSystem::Selected(), button->Node());
    InputFeed::FingerUp(0);
    Step(10);
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_EQ(button->TargetGraphic()->Tint(), Color::White());
    EXPECT_EQ(button->PressScale(), 1.0f);

    // Neither a press that leaves the button nor one that slides onto it from outside counts as a
    // click.
    Drag(kMiddle, {100, 100});
    Drag({100, 100}, kMiddle);
    InputFeed::FingerDown(0, kMiddle);
    Step();
    // Letting go of all input this way drops the press, so the count stays at 1 though the finger
    // was over the button.
    InputFeed::ReleaseAll();
    Step(2);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(Controls, WhatLocksOrCoversAButtonKeepsItFromClicking) {
    // The RectMask case has the button at the screen's middle, since 300 and -300 cancel out, but
    // outside its parent's mask. The last two show that a cover stops a touch even when it is
    // fully transparent, unless it is no raycast target.
    const std::pair<const char*, int> cases[] = {
        {"children: [{instance: Common/Button}]", 1},
        {"children: [{instance: Common/Button, Button: {interactable: false}}]", 0},
        {"children: [{instance: Common/Button, Image: {enabled: false}}]", 0},
        {"{CanvasGroup: {interactable: false}, children: [{instance: Common/Button}]}", 0},
        {"{CanvasGroup: {blocksRaycasts: false}, children: [{instance: Common/Button}]}", 0},
        {"{rect: {position: [300, 0]}, RectMask: {}, children: [{instance: Common/Button, rect: {position: "
         "[-300, 0]}}]}",
         0},
        {"children: [{instance: Common/Button}, {rect: {}, Graphic: {color: '#00000000'}}]", 0},
        {"children: [{instance: Common/Button}, {rect: {}, Image: {raycastTarget: false}}]", 1},
    };
    for (const auto& [yaml, clicks] : cases) {
        const Ref<SceneNode> node = Show(yaml);
        Counted(*node);
        // A fixed point is tapped, not the node, because the covered cases are about what lies on
        // top there.
        Tap(kMiddle);
        EXPECT_EQ(std::exchange(m_Clicks, 0), clicks) << yaml;
        // Otherwise this case's nodes would still lie under the next tap.
        node->DestroyNow();
    }
}

TEST_F(Controls, AnAnimatedButtonPlaysTheStatesThatItsAnimatorHas) {
    // The animator knows only Normal and Pressed, told apart by their scales of 1 and 2.
    const Ref<SceneNode> node = Show(R"(
        instance: Common/Button
        Button: {transition: Animation}
        Animator: {states: {Normal: {tracks: {scale: 1}}, Pressed: {tracks: {scale: 2}}}})");
    InputFeed::FingerDown(0, kMiddle);
    Step();
    EXPECT_EQ(node->LocalScale().x, 2.0f);
    // The finger leaves before it lifts, and the tap on the empty corner takes the selection away,
    // so nothing is left to hold the button in another state than Normal.
    InputFeed::FingerMove(0, {5, 5});
    InputFeed::FingerUp(0);
    Tap(Vector2(5, 5));
    Step(3);
    EXPECT_EQ(node->LocalScale().x, 1.0f);
}

TEST_F(Controls, LockingAGroupDimsItsButtons) {
    const Ref<SceneNode> group = Show("{CanvasGroup: {}, children: [{instance: Common/Button}]}");
    group->GetComponent<CanvasGroup>()->SetInteractable(false);
    // The tint fades, so it needs some frames to arrive.
    Step(10);
    EXPECT_EQ(group->GetComponentInChildren<Graphic>()->Tint(), ColorBlock().disabled);
}

TEST_F(Controls, TheHighestCanvasWithARaycasterTakesTheTouchThroughItsCamera) {
    // Spawns a camera and a canvas drawn through it as siblings. The camera stands off the origin,
    // so a hit test that ignored it would miss. Doubled braces are fmt's escape for single ones.
    const auto layer = [&](int order) {
        return Spawn(fmt::format(R"(
            children:
              - {{name: Camera, position: [3, 0, -100], Camera: {{}}}}
              - name: Canvas
                Canvas: {{renderMode: Camera, worldCamera: ../Camera, sortingOrder: {}}}
                CanvasScaler: {{}}
                GraphicRaycaster: {{}}
                children: [{{name: Spot, rect: {{anchor: top-right}}, Image: {{}}}}])",
                                 order));
    };
    // The higher one is spawned first, so that the sorting order and not the age of the canvases
    // has to decide.
    const Ref<SceneNode> high = layer(65), low = layer(50);
    Screen::SetSize({1920, 1080});
    Step();
    const SceneNode& spot = *high->Search("Spot");
    // The screen is 1.5 times 1280 by 720, so the spot of 100 units covers 150 pixels: 1920 - 150
    // = 1770 and 1080 - 150 = 930.
    EXPECT_THAT(ScreenRectOf(spot), IsRect(1770, 930, 150, 150));
    // The point is the spot's top left corner. Local points count from the pivot, which lies in
    // the top right corner here, hence -100 and 0.
    EXPECT_LT(glm::distance(*ScreenToLocalPoint(spot, {1770, 1080}, high->GetComponentInChildren<Camera>()),
                            {-100, 0}),
              0.1f);
    EXPECT_EQ(EventSystem::HitTest({1800, 1000}), &spot);
    // The upper spot covers the lower one wholly, so there is no point at which a finger could
    // reach it.
    EXPECT_FALSE(EventSystem::FindTouchPoint(*low->Search("Spot")));

    high->GetComponentInChildren<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::HitTest({1800, 1000}), low->Search("Spot"));
}

TEST_F(Controls, APartlyCoveredButtonIsTappedWhereItIsFree) {
    // The picture lies over the button's middle, so tapping a node has to find a place where it is
    // free. The label is part of the button, and a tap on it clicks the button too.
    const Ref<SceneNode> node = Show("children: [{instance: Common/Button}, {rect: {}, Image: {}}]");
    Tap(*Counted(*node)->Node());
    Tap(*node->Search("Label"));
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(Controls, TwoFingersClickTwoButtonsInOneFrameAndAButtonMayDestroyItself) {
    const Ref<Button> left = Counted(*Show("{instance: Common/Button, rect: {position: [-300, 0]}}"));
    const Ref<Button> right = Counted(*Show("instance: Common/Button"));
    // Added after the counter, so the click is counted before the button goes.
    left->onClick.Add([left] { left->Node()->DestroyNow(); });
    InputFeed::Tap(CenterOf(*left->Node()), 0);
    // Another finger in the same frame; the left button's end must not lose this click.
    InputFeed::Tap(kMiddle, 1);
    Step(2);
    EXPECT_EQ(m_Clicks, 2);
    // A Ref turns false once its object is destroyed.
    EXPECT_FALSE(left);
}

TEST_F(Controls, AnEventTriggerHearsATapInOrder) {
    // The trigger has no graphic of its own; it hears the events of the picture below it.
    const Ref<EventTrigger> trigger =
        Show("{EventTrigger: {}, children: [{rect: {}, Image: {}}]}")->GetComponent<EventTrigger>();
    std::vector<std::string> heard;
    for (auto [event, name] : {std::pair(&trigger->onPointerEnter, "enter"),
                               {&trigger->onPointerDown, "down"},
                               {&trigger->onPointerUp, "up"},
                               {&trigger->onPointerClick, "click"},
                               {&trigger->onPointerExit, "exit"}}) {
        // The name is copied into the handler, which is called after the loop has ended.
        event->Add([&heard, name = name](const PointerEvent&) { heard.push_back(name); });
    }
    Tap(kMiddle);
    Step(2);
    EXPECT_THAT(heard, ElementsAre("enter", "down", "up", "click", "exit"));
}

TEST_F(Controls, AToggleReportsOnlyChanges) {
    const Ref<Toggle> toggle = Show("instance: Common/Toggle")->GetComponent<Toggle>();
    std::vector<bool> heard;
    toggle->onValueChanged.Add([&](bool on) { heard.push_back(on); });
    Tap(*toggle->Node());
    // The tap has already switched it on, so this changes nothing and is not reported.
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    const Ref<Slider> slider =
        Show("{instance: Common/Slider, Slider: {minValue: 2, maxValue: 12, wholeNumbers: true}}")
            ->GetComponent<Slider>();
    // No value was given, so it starts at the least one allowed.
    EXPECT_EQ(slider->Value(), 2);
    // The middle stands for 7, halfway from 2 to 12. Five units beside it are less than half a
    // step, so the value rounds to 7 and the handle sits at the middle, not under the finger.
    Tap(kMiddle + Vector2(5, 0));
    EXPECT_EQ(slider->Value(), 7);
    EXPECT_NEAR(CenterOf(*slider->Node()->Search("Handle")).x, kMiddle.x, 0.1f);
    // The finger ends far off the slider, which still follows it and stops at its maximum.
    Drag(kMiddle, {1270, 100});
    EXPECT_EQ(slider->Value(), 12);
}

TEST_F(Controls, DraggingAListFromAButtonScrollsWithoutAClickAndCoastsToRest) {
    const Ref<ScrollView> view = ShowList();
    const Vector2 row = CenterOf(*Counted(*view->Node())->Node());
    // Four units are too few to count as a drag, so the button still gets its click.
    Drag(row, row + Vector2(0, 4));
    EXPECT_EQ(m_Clicks, 1) << "a shaky tap is a tap";

    Drag(row, row + Vector2(0, 120));
    EXPECT_EQ(m_Clicks, 1);
    const float released = view->VerticalNormalizedPosition();
    // The list follows the finger: 120 of 1000 units bring it from 1 to 0.88.
    EXPECT_NEAR(released, 0.88f, 0.02f);
    StepSeconds(3);
    // After the release it coasts on for more than 50 units, and then its velocity is exactly
    // zero, not just small.
    EXPECT_LT(view->VerticalNormalizedPosition(), released - 0.05f);
    EXPECT_EQ(view->Velocity(), Vector2(0));
    EXPECT_NEAR(view->VerticalScrollbar()->Value(), view->VerticalNormalizedPosition(), 1e-4f);
}

TEST_F(Controls, AnElasticListGivesAndSpringsBackAndAClampedOneDoesNot) {
    const Ref<ScrollView> view = ShowList();
    // The list is already at its top, so pulling down moves it past its range, to a position above
    // 1.
    Drag(kMiddle, kMiddle - Vector2(0, 200));
    EXPECT_GT(view->VerticalNormalizedPosition(), 1.02f);
    StepSeconds(1);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1.0f, 1e-5f);

    view->SetMovementType(ScrollView::Movement::Clamped);
    Drag(kMiddle, kMiddle - Vector2(0, 200));
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1.0f, 1e-5f);
}

TEST_F(Controls, TheBarAndTheWheelMoveAListAndTheBarHidesWhenAllFits) {
    const Ref<ScrollView> view = ShowList();
    const Ref<Scrollbar> bar = view->VerticalScrollbar();
    // The handler sets the bar's look from outside whenever its value changes. The size has to
    // stay at 0.1 although the list shows 300 / 1300 of its content, and 500000 steps are too fine
    // to shift the position noticeably.
    bar->onValueChanged.Add([bar](float) {
        bar->SetSize(0.1f);
        bar->SetNumberOfSteps(500000);
    });
    // The wheel acts on what the pointer is over, so the pointer has to be placed first.
    InputFeed::Hover(kMiddle);
    InputFeed::Scroll({0, -2});
    Step();
    // Two notches move the list by 160 of 1000 units.
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.84f, 1e-4f);
    EXPECT_EQ(bar->Size(), 0.1f);

    const Vector2 handle = CenterOf(*bar->Node()->Search("Handle"));
    Drag(handle, {handle.x, 0});
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.0f, 1e-5f);

    // Now 200 units of content fit into the 300 in view, so there is nothing to scroll and the
    // content returns to its start.
    view->Content()->SetSizeDelta({0, 200});
    StepSeconds(1);
    EXPECT_FALSE(bar->Node()->ActiveSelf());
    EXPECT_NEAR(view->Content()->AnchoredPosition().y, 0.0f, 0.01f);
}

TEST_F(Controls, ADropdownOpensOverLaterNodesAndReportsOnlyAnotherChoice) {
    const Ref<Dropdown> dropdown =
        Show("{instance: Common/Dropdown, rect: {anchor: bottom}}")->GetComponent<Dropdown>();
    // Shown after the dropdown and covering all but the lowest 64 units, this button would take
    // the taps meant for the open list if the list did not lie above later nodes.
    Counted(*Show("{instance: Common/Button, rect: {anchor: stretch, margins: [0, 64, 0, 0]}}"));
    std::vector<int> heard;
    dropdown->onValueChanged.Add([&](int value) { heard.push_back(value); });
    dropdown->AddOptions({"Sun", "Moon", "Star"});
    // It is the value already held, so nothing is reported.
    dropdown->SetValue(0);

    Tap(*dropdown->Node());
    EXPECT_GE(ScreenRectOf(*dropdown->Node()->Find("List")).y, 64.0f) << "there is no room below";
    Tap(*dropdown->Node()->Search("Item 1"));
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->Node()->GetComponentInChildren<Label>()->GetText(), "Moon");

    Tap(*dropdown->Node());
    // A tap outside closes the list and is used up by that: the button beneath is not clicked.
    Tap(Vector2(50, 600));
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(m_Clicks, 0);

    // Past the end, the value is held to the last option, 2, and reported. Clearing the options
    // afterwards reports nothing.
    dropdown->SetValue(9);
    dropdown->ClearOptions();
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(Controls, AnInputFieldEditsByCharactersAndEndsOnce) {
    const Ref<InputField> field = Show("instance: Common/InputField")->GetComponent<InputField>();
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](std::string text) { ended.push_back(text); });
    // The field is not selected yet, so this text goes nowhere.
    TypeText("unheard");
    Tap(*field->Node());
    TypeText("a星<b>");
    // The caret ends up behind the second character, and Backspace removes that whole character,
    // not one of its bytes. The typed tag stays plain text.
    for (const Key key : {Key::Home, Key::Right, Key::Right, Key::Backspace}) Press(key);
    TypeText("月");
    Press(Key::Return);
    // Return has already ended the edit, so leaving the field must not report it again.
    Tap(Vector2(10, 10));

    field->SetText("");
    field->SetContentType(InputField::ContentType::DecimalNumber);
    Tap(*field->Node());
    // A decimal field drops what does not fit as it is typed: the "x", the second point and the
    // later minus, which leaves "-1.50".
    TypeText("-1x.5.-0");
    Tap(Vector2(10, 10));
    EXPECT_THAT(ended, ElementsAre("a月<b>", "-1.50"));
}

}  // namespace
