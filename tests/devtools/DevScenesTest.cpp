/*
 * Operates the developer scenes the way a person would, with key presses, touches and clicks, and
 * checks what they show. It covers the flow selector, two parts of the debug menu and the tool
 * that shows hero models. Scenes and models appear only some frames after a request, so the
 * helpers step the engine after each input or poll until the model is there. Nodes are looked up
 * by name, which ties the tests to the names used in the scenes.
 */
#include <fstream>

#include "app/GameArchive.h"
#include "cards/database/CardListDBMgr.h"
#include "core/flow/FlowController.h"
#include "devtools/DevToolTypes.h"
#include "devtools/scenes/DebugMenuParts.h"
#include "devtools/scenes/FlowResourceCheckTool.h"
#include "devtools/selector/FlowSelectorMenu.h"
#include "engine/base/Settings.h"
#include "engine/device/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "presentation/character/TolvanModel.h"
#include "support/Pictures.h"
#include "support/framework/ApplicationTest.h"

namespace {

using namespace engine;

class DevScenes : public test::ApplicationTest {
protected:
    DevScenes() { RegisterDevToolTypes(); }

    void Press(Key key, int times = 1) {
        while (times-- > 0) {
            InputFeed::PressKey(key);
            Step(2);
        }
    }
    static std::string TextOf(const SceneNode& node) {
        return node.GetComponentInChildren<Label>()->GetText();
    }
};

TEST_F(DevScenes, TheSelectorPagesByKeyboardAndTakesOneChoice) {
    std::vector<FLOW_INFO>& flows = FlowController::I()->FlowInfo().List;
    // The extra rows must be in the table before the menu is loaded, because the page count and
    // row labels checked below depend on them.
    for (int extra = 0; extra < 9; ++extra)
        flows.push_back({.SceneFile = FLOW::SHUTDOWN, .SceneName = "Extra", .DispFlowSelector = true});
    const auto canvas = QelEngineBase::FlowSelectorMenu::Load();
    const auto isCursorOn = [&](const char* row) {
        return canvas->Search("Cursor")->LocalPosition() == canvas->Search(row)->LocalPosition();
    };
    Step(2);

    Press(Key::Right);  // The cursor is still hidden.
    EXPECT_EQ(TextOf(*canvas->Search("Page")), "(1/2)");
    // Twelve presses are more than a page has rows, and the cursor stays on Row9 instead of
    // starting again at the top.
    Press(Key::Down, 12);
    test::Shot("selector-page");
    EXPECT_TRUE(isCursorOn("Row9"));
    // Going left from the first page leads to the last one. With nine rows on a page its first
    // entry is number 10, and Row2 is hidden because no entry is left for it.
    Press(Key::Left);
    Press(Key::Down);
    EXPECT_TRUE(isCursorOn("Row1"));
    EXPECT_EQ(TextOf(*canvas->Search("Row1")), "10:Extra");
    EXPECT_FALSE(canvas->Search("Row2")->ActiveSelf());
    Press(Key::Right);
    EXPECT_EQ(TextOf(*canvas->Search("Page")), "(1/2)");

    const auto menu = canvas->GetComponent<QelEngineBase::FlowSelectorMenu>();
    menu->ClickMenu(10);
    // The second click must have no effect. The text looked for below fits entry 10 as well as
    // entry 11, so a count of 1 shows that only one choice was taken.
    menu->ClickMenu(11);
    EXPECT_EQ(m_Log.Take("Cursor[1"), 1);
    EXPECT_GT(m_Log.Take("ChangeFlow"), 0);
    EXPECT_TRUE(canvas->Search("Progress")->ActiveSelf());
    test::Shot("selector-chosen");
}

class MenuParts : public DevScenes {
protected:
    void SetUp() override {}  // Without the singletons that Debug_CardScan makes.
};

TEST_F(MenuParts, AutoPlayFollowsItsSwitchAndTheCardListStartsAgainWhenShown) {
    const auto menu = Spawn(R"(
name: Menu
children:
  - {name: Bare, Debug_AutoPlay: {}}
  - {name: Auto, Debug_AutoPlay: {m_Toggle: Switch}, children: [{name: Switch, Toggle: {isOn: false}}]}
  - {name: Cards, Debug_CardScan: {m_Dropdown: List}, children: [{name: List, Dropdown: {options: [a, b, c]}}]}
)");
    // Without a toggle assigned, auto play counts as off.
    EXPECT_FALSE(menu->Find("Bare")->GetComponent<Debug_AutoPlay>()->isAutoPlay());
    const auto autoPlay = menu->Find("Auto")->GetComponent<Debug_AutoPlay>();
    EXPECT_FALSE(autoPlay->isAutoPlay());
    menu->Find("Auto/Switch")->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(autoPlay->isAutoPlay());

    const auto cards = menu->Find("Cards")->GetComponent<Debug_CardScan>();
    // Makes sure the archive is not there yet, so that finding it afterwards proves that Init()
    // made it.
    ASSERT_FALSE(GameArchive::IsExists());
    cards->Init();
    EXPECT_TRUE(CardListDBMgr::IsExists());
    EXPECT_TRUE(GameArchive::IsExists());
    const auto list = menu->Find("Cards/List")->GetComponent<Dropdown>();
    // The list goes back to its first entry on hiding as well as on showing.
    for (const bool isActive : {false, true}) {
        list->SetValue(2);
        cards->SetActive(isActive);
        EXPECT_EQ(list->Value(), 0);
        EXPECT_EQ(cards->Node()->ActiveSelf(), isActive);
    }
    // Calls the method by its registered name, so this also covers its entry in the reflection
    // table.
    TypeOf<Debug_CardScan>().FindMethod("setDecide")->Invoke(*cards);
    EXPECT_TRUE(cards->isDecide);
}

class HeroCheck : public DevScenes {
protected:
    void SetUp() override {}
    // Keeps the setting from pointing at the data folder of this test after it has ended.
    void TearDown() override { Settings::Set("CONTENT_SOURCE_FOLDER", ""); }

    void Open() {
        ASSERT_TRUE(Start("SceneResourceCheckTool"));
        ASSERT_TRUE(StepUntil([] { return Model() != nullptr; }));
    }
    static Ref<SceneNode> Find(const char* name) {
        for (const auto& root : FlowController::I()->GetTopRootSceneNodes()) {
            if (const auto node = root->Search(name)) return node;
        }
        return nullptr;
    }
    // Gives null while the stand or its model is missing, so it can be polled both for the arrival
    // and for the removal of a model.
    static Ref<TolvanModel> Model() {
        const auto stand = Find("ModelNode");
        return stand ? stand->GetComponentInChildren<TolvanModel>() : nullptr;
    }
    static bool Shows(const std::string& hero) {
        return Model() && TextOf(*Find("Heroes")).starts_with("[" + hero + "]");
    }
};

TEST_F(HeroCheck, ADragTurnsTheModelAndOnlyATapPlaysAMotion) {
    Open();
    // The drag comes first, while no motion has been played yet, so the Idle expected after it is
    // meaningful. A move of 11 pixels counts as a drag, one of 5 still as a tap.
    for (const float pixels : {11.0f, 5.0f}) {
        InputFeed::FingerDown(0, {300.0f, 300.0f});
        Step();
        InputFeed::FingerMove(0, {300.0f + pixels, 300.0f});
        Step();
        InputFeed::FingerUp(0);
        Step(2);
        EXPECT_EQ(Model()->PlayMotionType(),
                  pixels > 10.0f ? TolvanModel::MotionType::Idle : TolvanModel::MotionType::Vok);
    }
    // Both moves turn the model, by one degree for each pixel: 11 + 5 = 16 degrees backwards, read
    // as 344.
    EXPECT_NEAR(Find("ModelNode")->Child(0)->LocalEuler().y, 360.0f - 16.0f, 0.1f);
}

TEST_F(HeroCheck, TheRoundOfAllHeroesSkipsThoseWithoutAVideo) {
    std::filesystem::create_directories(m_DataFolder / "Videos/SpAttack");
    // Creates empty files for two heroes, as the round is chosen by which videos exist. The folder
    // has to be set before the scene opens.
    for (const std::string hero : {"altair", "rigel"})
        std::ofstream(m_DataFolder / ("Videos/SpAttack/spattack_" + hero + ".mp4"));
    Settings::Set("CONTENT_SOURCE_FOLDER", m_DataFolder.Path().string());
    Open();
    Press(Key::Q);
    ASSERT_TRUE(StepUntil([] { return Model() != nullptr; }));
    // Either hero may come first, so the test takes the one shown and expects the other next.
    ASSERT_TRUE(Shows("altair") || Shows("rigel"));
    const std::string other = Shows("altair") ? "rigel" : "altair";
    // The model disappears when the round moves on, which may take many frames, hence the larger
    // limit.
    ASSERT_TRUE(StepUntil([] { return !Model(); }, 1200));
    EXPECT_TRUE(StepUntil([&] { return Shows(other); }, 60));
}

}  // namespace
