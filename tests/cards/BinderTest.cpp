/*
 * Plays the card binder as a user would, with taps and flicks on the real scene, and reads the
 * result from nodes, labels, motions and sounds. The base fixture loads the game data and points
 * the server address at a temporary folder, from which the boot file is read. The fixtures for
 * cards and stamps register what the player owns and then open their tab. Most gestures are
 * followed by half a second of frames so that animations can settle. The random generator is
 * scripted where a motion or a line is drawn.
 */
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/GameArchive.h"
#include "cards/binder/FlowCardBinder.h"
#include "cards/binder/StampDetallScript.h"
#include "cards/database/CardListDBMgr.h"
#include "core/flow/FlowController.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/device/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scrollbar.h"
#include "presentation/character/TolvanModel.h"
#include "sound/SoundManager.h"
#include "sound/SoundNo.h"
#include "support/Touches.h"
#include "support/framework/ApplicationTest.h"
#include "ui2d/widget/Base2D.h"

namespace {

using engine::Ref;
using engine::SceneNode;
using engine::Vector2;
using QelEngineBase::SoundManager;
using testing::ElementsAre;
using Motion = TolvanModel::MotionType;

/// The real binder scene, played by touches.
class BinderTest : public test::ApplicationTest {
protected:
    void SetUp() override {
        Boot();
        // Set before the game data is loaded. The folder starts empty, so there is no boot file
        // until a test writes one.
        engine::Settings::Set("WEB_SERVER_ROOT", m_Site.Path().string());
        GameArchive::I()->LoadSystemAll();
        ASSERT_TRUE(StepUntil([] { return GameArchive::I()->IsLoadEnd(); }));
        CardListDBMgr::I()->SetUpDB();
    }

    /// As after a battle.
    void Enter() {
        ChangeFlow(FLOW::CARD_BINDER);
        WaitUntilIdle();
    }
    void Open(const std::string& menu) {
        Enter();
        Tap(menu);
        WaitUntilIdle();
    }
    // Waits until the flow is back in its normal update, then gives animations half a second.
    // Needed after whatever starts a read of the boot file.
    void WaitUntilIdle() {
        ASSERT_TRUE(StepUntil([] {
            // The boot file is read in real time, which the frames must not outrun.
            if (Flow()->CurrentJobno() == FlowCardBinderJob::BOOT_WAIT) usleep(30'000);
            return Flow()->CurrentJobno() == FlowCardBinderJob::UPDATE;
        }));
        StepSeconds(0.5f);
    }

    static Ref<FlowCardBinder> Flow() { return FlowController::I()->GetSceneFlow<FlowCardBinder>(); }
    /// A name, and then a path below it.
    static SceneNode& Node(const std::string& path) {
        const size_t slash = path.find('/');
        for (const auto& root : FlowController::I()->GetTopRootSceneNodes()) {
            const Ref<SceneNode> first = root->Search(path.substr(0, slash));
            if (first) return slash == path.npos ? *first : *first->Find(path.substr(slash + 1));
        }
        throw std::runtime_error("there is no " + path);
    }
    static bool IsActive(const std::string& path) { return Node(path).ActiveInHierarchy(); }
    // Asks the widget itself whether it is on show, which is a different question from whether its
    // node is active.
    static bool IsOpen(const std::string& path) { return Node(path).GetComponent<Base2D>()->IsProd(); }
    static std::string TextOf(const std::string& path) {
        return Node(path).GetComponentInChildren<engine::Label>()->PlainText();
    }
    static Motion MotionIn(const std::string& studio) {
        return Node(studio).GetComponentInChildren<TolvanModel>()->PlayMotionType();
    }

    // Call test::Tap instead where the state right after the touch matters, since this lets half a
    // second pass.
    void Tap(const std::string& path) {
        test::Tap(Node(path));
        StepSeconds(0.5f);
    }
    // Drags by an offset from the starting point. An offset of zero makes it a tap there.
    void Flick(Vector2 by, Vector2 from = {600, 500}) {
        test::Drag(from, from + by);
        StepSeconds(0.5f);
    }

    test::TemporaryFolder m_Site;
};

// The hub

TEST_F(BinderTest, AfterABattleTheBattleMenuOpensSilentlyAndItsCloseButtonLeadsHome) {
    // Enter is not used, because its extra half second could hide a sound that was played on
    // opening.
    ChangeFlow(FLOW::CARD_BINDER);
    ASSERT_TRUE(StepUntil([] { return Flow()->DispMenuType() == MENU_TYPE::BATTLE; }));
    // The battle menu is ready at once, without a wait for the boot file.
    EXPECT_EQ(Flow()->CurrentJobno(), FlowCardBinderJob::UPDATE);
    EXPECT_FALSE(SoundManager::I()->IsPlayingSE(SoundNo::PLOX_SE_0001));
    EXPECT_TRUE(IsActive("MenuBattle/Chosen"));
    EXPECT_FALSE(IsActive("MenuHome/Chosen"));
    EXPECT_FALSE(IsActive("HomeStudio"));
    StepSeconds(0.5f);

    // Tapping the menu that is already shown must stay silent.
    test::Tap(Node("MenuBattle"));
    EXPECT_FALSE(SoundManager::I()->IsPlayingSE(SoundNo::PLOX_SE_0001)) << "the menu is shown already";

    Tap("BattleSet/CloseButton");
    EXPECT_EQ(Flow()->DispMenuType(), MENU_TYPE::HOME);
    EXPECT_FALSE(IsOpen("BattleSet"));
    EXPECT_EQ(MotionIn("HomeStudio"), Motion::Idle);
}

// The first round is offline and the second online. The dialog stays away in the second one too,
// because the skip lasts for the whole run.
TEST_F(BinderTest, AFirstVisitOfflineSkipsTheInformationForTheRestOfTheRun) {
    for (const bool isOnline : {false, true}) {
        engine::Platform::ReplaceReachability(isOnline);
        // Coming by way of the download flow, the binder opens on the home menu and not on the
        // battle menu.
        ChangeFlow(FLOW::DOWNLOAD);
        Step(2);
        Enter();
        EXPECT_EQ(Flow()->DispMenuType(), MENU_TYPE::HOME);
        EXPECT_FALSE(IsOpen("InfoDialog"));
        // A touch on another menu button gets through, so nothing invisible covers the screen.
        EXPECT_TRUE(engine::EventSystem::FindTouchPoint(Node("MenuCards")));
    }
}

TEST_F(BinderTest, ADifficultyDrawsItsMissionAndCoversTheMenu) {
    Enter();
    test::Tap(Node("BattleSet/Hard"));
    Step();
    // The mission is drawn from the tap itself, and the menu is covered one frame later, so that
    // no other tab can be opened on the way to the battle.
    EXPECT_EQ(GameArchive::I()->MobileSettingMgr()->GetMissionInfo().difficult, 2);
    EXPECT_FALSE(engine::EventSystem::FindTouchPoint(Node("MenuHome")));
}

TEST_F(BinderTest, EveryReturnHomeReadsTheBootFileForTheNewMark) {
    const auto mark = [] { return Node("NewMark").GetComponent<engine::CanvasGroup>()->Alpha(); };
    // Comes before the first read: the mark then stays off for an old date and appears for one far
    // in the future.
    MobileSettingMgr::OpenInfo();
    engine::WriteFile(m_Site / "boot.php", "<info_modified>2001-01-01 00:00:00");
    Open("MenuHome");
    EXPECT_EQ(mark(), 0.0f);

    // The file changes while the binder is open, so the mark can appear only if the return home
    // reads it again. The line break and tab before the date must be skipped, and the high version
    // must have no effect here.
    engine::WriteFile(m_Site / "boot.php", "<app_version>99.00.00<info_modified>\r\n\t2999-01-01 00:00:00");
    Tap("MenuCards");
    Tap("MenuHome");
    WaitUntilIdle();
    EXPECT_EQ(mark(), 1.0f);
    EXPECT_FALSE(GameArchive::I()->MobileSettingMgr()->IsAppUpdate()) << "only the title takes the version";
}

TEST_F(BinderTest, RegainedFocusReadsTheBootFileOnTheHomeMenuOnly) {
    // Looks at the job right after the notifications, with no frame between, so the change of
    // focus itself must start the read.
    const auto reads = [](std::initializer_list<bool> changes) {
        for (const bool focused : changes) engine::Engine::Get().NotifyFocus(focused);
        return Flow()->CurrentJobno() == FlowCardBinderJob::BOOT_LOAD;
    };
    Open("MenuHome");
    // Gaining focus without having lost it before is no reason to read.
    EXPECT_FALSE(reads({true}));
    EXPECT_TRUE(reads({false, true}));
    WaitUntilIdle();
    Tap("MenuCards");
    EXPECT_FALSE(reads({false, true}));
}

TEST_F(BinderTest, ASilentServerHoldsTheHomeMenuForThreeSecondsOnly) {
    // A listening socket that nobody answers: the connection is made, but no reply ever comes.
    // Without a listener it would be refused at once and there would be no wait to test.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size) + listen(listener, 1), 0);
    // The port was given as 0, so the system chose one; this finds out which.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    engine::Settings::Set("WEB_SERVER_ROOT", fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)));

    Enter();
    // The fixture's own Tap would use up half a second of the measured time. At 2.8 seconds the
    // menu is still covered, at 3.2 it is free.
    test::Tap(Node("MenuHome"));
    StepSeconds(2.8f);
    EXPECT_FALSE(engine::EventSystem::FindTouchPoint(Node("MenuCards")));
    StepSeconds(0.4f);
    EXPECT_TRUE(engine::EventSystem::FindTouchPoint(Node("MenuCards")));
    // Closed last, so that the server stays silent but present during the whole wait.
    close(listener);
}

TEST_F(BinderTest, TheHomeHeroRepeatsNeitherMotionNorLineAndSpeaksWhatTheBubbleSays) {
    engine::Random::Shared().Script({1});
    Open("MenuHome");
    ASSERT_THAT(TextOf("BubbleText"), testing::StartsWith("Scan a card\n"));

    // The first draw, 0, gives the motion and the second the line. The line differs from the
    // opening one although 1 is drawn both times.
    engine::Random::Shared().Script({0, 1});
    Tap("HomeHero");
    EXPECT_EQ(MotionIn("HomeStudio"), Motion::Vok);
    EXPECT_THAT(TextOf("BubbleText"), testing::StartsWith("The Eclipse Golem"));
    EXPECT_TRUE(SoundManager::I()->IsPlayingVoice(SoundNo::PLOX_VOICE_0031));

    Tap("HomeHero");
    EXPECT_EQ(MotionIn("HomeStudio"), Motion::Vok) << "a motion is not interrupted";
    EXPECT_TRUE(StepUntil([] { return MotionIn("HomeStudio") == Motion::Idle; }));
}

// The card list

class CardListTest : public BinderTest {
protected:
    void OpenWith(std::initializer_list<const char*> codes) {
        // Cards are registered before the tab is opened, so the list is built with them.
        for (const char* code : codes) CardListDBMgr::I()->UpdateScanCard(code);
        Open("MenuCards");
    }
    // Sets the dropdown without confirming; Search also opens the panel and presses its button.
    static void Choose(const std::string& filter, int position) {
        Node(filter).GetComponent<engine::Dropdown>()->SetValue(position);
    }
    void Search(const std::string& filter, int position) {
        Tap("FilterButton");
        Choose(filter, position);
        Tap("SearchButton");
    }
    /// "page/pages, cells", between the arrows that are shown.
    static std::string Page() {
        const int cells =
            std::ranges::count_if(Node("Cells").Children(), [](auto& c) { return c->ActiveSelf(); });
        return fmt::format("{}{}/{}, {}{}", IsActive("PreviousPage") ? "<" : "", TextOf("Page"),
                           TextOf("LastPage"), cells, IsActive("NextPage") ? ">" : "");
    }
    static std::string DetailName() { return TextOf("CardDetail/Facts/CardName"); }
    // The name of the first active face, or an empty string if none is active.
    static std::string Face() {
        for (const auto& face : Node("Faces").Children()) {
            if (face->ActiveSelf()) return face->Name();
        }
        return {};
    }

    static constexpr int kOwned = 2;
    // Upwards is positive y. Passed to Flick, kTap is a touch without movement.
    static constexpr Vector2 kLeft{-60, 0}, kRight{60, 0}, kUp{0, 100}, kDown{0, -100}, kTap{0, 0};
};

TEST_F(CardListTest, PagesHoldTenCards) {
    OpenWith({});
    Search("OwnedFilter", kOwned);
    EXPECT_EQ(Page(), "1/1, 0");
    EXPECT_TRUE(IsActive("NoCards"));

    for (int number = 1; number <= 11; ++number) {
        CardListDBMgr::I()->UpdateScanCard(fmt::format("OR1{:03}", number));
        // Cards one to nine are only registered. The page is looked at with ten, which just fill
        // it, and with eleven, which need a second one.
        if (number < 10) continue;
        // Leaving the tab and returning builds the list anew. The filter for owned cards outlasts
        // this, or far more than ten cards would be listed.
        Tap("MenuBelt");
        Tap("MenuCards");
        EXPECT_EQ(Page(), number == 10 ? "1/1, 10" : "1/2, 10>");
    }
    EXPECT_FALSE(IsActive("NoCards"));
    EXPECT_EQ(TextOf("CardCount/Count"), "11");
    Tap("NextPage");
    EXPECT_EQ(Page(), "<2/2, 1");
    // There is nothing after the last page, and a flick there does not wrap round to the first.
    Flick(kLeft);
    EXPECT_EQ(Page(), "<2/2, 1");
    Tap("Card0");
    EXPECT_EQ(DetailName(), "Dune Scorpion");
}

TEST_F(CardListTest, AFlickTurnsThePageWithoutOpeningACardAndNotBehindTheFilter) {
    OpenWith({});
    // Starts on a card, where the touch could also count as a tap on it.
    Flick(kLeft, engine::ScreenRectOf(Node("Card1")).Center());
    EXPECT_EQ(Page(), "<2/8, 10>");
    EXPECT_FALSE(IsOpen("CardDetail"));
    Flick(kRight);
    // One flick more than needed: the first page is an end as well.
    Flick(kRight);
    EXPECT_EQ(Page(), "1/8, 10>");

    Tap("FilterButton");
    Flick(kLeft, {150, 400});
    EXPECT_EQ(Page(), "1/8, 10>");
}

TEST_F(CardListTest, OnlyAnOwnedRareCardIsMarkedAndOnlyAMissingOneCovered) {
    // Cells count from 0, so Card0 and Card1 are the two registered cards and Card9 is a missing
    // one.
    OpenWith({"OR1001", "OR1002"});
    const struct {
        std::string cell;
        bool rare, covered;
    } cases[] = {{"Card0", true, false}, {"Card1", false, false}, {"Card9", false, true}};
    for (const auto& [cell, rare, covered] : cases) {
        EXPECT_EQ(IsActive(cell + "/Card/Rare"), rare) << cell;
        EXPECT_EQ(IsActive(cell + "/Card/Missing"), covered) << cell;
    }
}

TEST_F(CardListTest, AnUnconfirmedFilterIsAppliedByASortAndForgottenByThePanel) {
    OpenWith({"OR1001", "OR1002"});
    Tap("NextPage");
    Tap("FilterButton");
    // The choice is made but not confirmed with the search button, so closing the panel leaves
    // page 2 of 8 as it was.
    Choose("OwnedFilter", kOwned);
    Tap("CardFilter/Frame/CloseButton");
    EXPECT_EQ(Page(), "<2/8, 10>");

    // The sort takes the pending choice along and goes back to the first page, where the two owned
    // cards remain. Opening the panel afterwards resets its label.
    Tap("CardSet/SortButton");
    EXPECT_EQ(Page(), "1/1, 2");
    Tap("FilterButton");
    EXPECT_EQ(TextOf("OwnedFilter/Label"), "All cards");
}

TEST_F(CardListTest, PicturesThatAreStillLoadingSurviveASortAndLeavingWithoutALeak) {
    OpenWith({});
    const auto picture = [] { return Node("Card0/Card/Picture").GetComponent<engine::Image>()->GetSprite(); };
    const auto first = picture();
    const auto sort = Node("CardSet/SortButton").GetComponent<engine::Button>();
    // Invoked directly, with no frame between, so the second sort meets pictures still being
    // loaded for the first. Two sorts restore the order, and the first cell must end with its old
    // picture, not with a late one from the sort between.
    sort->onClick.Invoke();
    sort->onClick.Invoke();
    StepSeconds(0.5f);
    EXPECT_EQ(picture()->Name(), first->Name());

    sort->onClick.Invoke();
    // The cells vanish while their pictures are loading. The frames that follow let the loads
    // finish with nobody left to receive them.
    Node("CardSet").DestroyNow();
    StepSeconds(0.5f);
}

TEST_F(CardListTest, TheDetailStepsThroughRegisteredCardsAndWraps) {
    OpenWith({"OR1002", "OR1005", "OR1012"});
    Tap("Card4");
    std::vector<std::string> names;
    // From OR1005 the first flick leads to OR1012, the next wraps to OR1002, and the one upwards
    // wraps back to OR1012. A sideways flick changes nothing.
    for (const Vector2 flick : {kDown, kDown, kUp, kLeft}) {
        Flick(flick);
        names.push_back(DetailName());
    }
    EXPECT_THAT(names, ElementsAre("Shore Crab", "Ridge Eagle", "Shore Crab", "Shore Crab"));
    // The list behind the detail stays on its page, although OR1012 belongs to the second one.
    EXPECT_EQ(Page(), "1/8, 10>");
}

TEST_F(CardListTest, WithNoRegisteredCardTheDetailStaysWhereItIs) {
    OpenWith({});
    Tap("Card1");
    Flick(kDown);
    Flick(kUp);
    EXPECT_EQ(DetailName(), "Ridge Eagle");
}

TEST_F(CardListTest, ATapTurnsTheCardAndSkipsAnInactiveCreature) {
    OpenWith({"OR1001", "OR1020"});
    Tap("Card0");
    std::vector<std::string> faces{Face()};
    // The first card turns from front to back to creature. The flick leads to OR1020, which starts
    // at its front again and, having no active creature, turns from back to front.
    for (const Vector2 flick : {kTap, kTap, kDown, kTap, kTap}) {
        Flick(flick);
        faces.push_back(Face());
    }
    EXPECT_THAT(faces, ElementsAre("Front", "Back", "Creature", "Front", "Back", "Front"));
}

// The belt tab

class StampListTest : public BinderTest {
protected:
    void OpenWith(std::initializer_list<const char*> stamps) {
        for (const char* stamp : stamps) CardListDBMgr::I()->UpdateReleaseStamp(stamp);
        Open("MenuBelt");
        Tap("StampListButton");
    }
    static SceneNode& Content() { return Node("Stamps/Viewport/Content"); }
    // The names in the order of the cells, which is the order on the screen.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& label : Content().GetComponentsInChildren<engine::Label>())
            names.push_back(label->PlainText());
        return names;
    }
    void TapCell(int place) {
        test::Tap(*Content().Child(place));
        StepSeconds(0.5f);
    }
    // Opening and closing the model view takes a varying number of frames, so this waits for the
    // detail's own step before the half second.
    void TapAndWaitFor(const std::string& button, StampDetallScript::JOBNO step) {
        Tap(button);
        const auto detail = Node("StampDetailSet").GetComponent<StampDetallScript>();
        ASSERT_TRUE(StepUntil([&] { return detail->Jobno() == step; }));
        StepSeconds(0.5f);
    }
};

TEST_F(StampListTest, ASortedCellOpensItsOwnStampAndTheOrderOutlastsTheCells) {
    OpenWith({"S002AQL00", "S001LEO00", "S007LUP00", "S008UMA00"});
    EXPECT_THAT(Names(), ElementsAre("Dawn Oath", "Gale Arrow", "Moon Chase", "Night Watch"));
    // Four cells fill two rows, each as high as a cell plus 35.
    EXPECT_EQ(Content().GetRect()->Size().y, 2 * (Content().Child(0)->GetRect()->Size().y + 35));

    // The order is now reversed. The first cell must open the stamp it shows, not the one that
    // stood there before the sort.
    Tap("StampList/SortButton");
    TapCell(0);
    EXPECT_EQ(TextOf("StampDetail/Facts/StampName"), "Night Watch");
    Tap("StampDetail/CloseButton");

    Tap("StampList/BackButton");
    // Going back removes the cells, so the order kept for the next visit cannot come from them.
    EXPECT_EQ(Content().ChildCount(), 0);
    Tap("StampListButton");
    EXPECT_THAT(Names(), ElementsAre("Night Watch", "Moon Chase", "Gale Arrow", "Dawn Oath"));
}

TEST_F(StampListTest, ALongListScrollsWithASmallHandleAndReopensAtTheTop) {
    // Releases every listed stamp, so that the content is far taller than the view.
    for (const auto& stamp : CardListDBMgr::I()->GetStampList(false)) {
        CardListDBMgr::I()->UpdateReleaseStamp(stamp.Value);
    }
    OpenWith({});
    const auto bar = Node("Stamps/Scrollbar").GetComponent<engine::Scrollbar>();
    // Pulls the list down although it is at its top. The stretch must not change the handle's
    // smallest size.
    Flick({0, -100});
    EXPECT_FLOAT_EQ(bar->Size(), 0.03f) << "after stretching past the top";
    Flick({0, 300}, {600, 200});
    // The first cell has been scrolled out of reach, and the flick did not count as a tap on a
    // stamp.
    EXPECT_FALSE(engine::EventSystem::FindTouchPoint(*Content().Child(0)));
    EXPECT_FALSE(IsOpen("StampDetail"));

    Tap("StampList/BackButton");
    Tap("StampListButton");
    // 1 is the top of the list.
    EXPECT_NEAR(bar->Value(), 1.0f, 0.001f);
    EXPECT_TRUE(engine::EventSystem::FindTouchPoint(*Content().Child(0)));
}

TEST_F(StampListTest, TheDetailOffersOnlyWhatTheStampHas) {
    OpenWith({"S001LEO00", "S013LEP00"});
    for (const int place : {0, 1}) {
        TapCell(place);
        for (const char* button : {"ModelButton", "SoundButton"}) {
            // The first stamp has a model and a sound, the second neither, so its buttons must not
            // take a touch.
            EXPECT_EQ(engine::EventSystem::FindTouchPoint(Node(button)).has_value(), place == 0) << button;
        }
        Tap("StampDetail/CloseButton");
    }
}

TEST_F(StampListTest, InTheModelViewADragTurnsAndOnlyATapPoses) {
    OpenWith({"S002AQL00"});
    TapCell(0);
    TapAndWaitFor("ModelButton", StampDetallScript::JOBNO::MODEL_DISP);
    const Ref<TolvanModel> model = Node("StampStudio").GetComponentInChildren<TolvanModel>();
    EXPECT_NEAR(Node("StampStudio/Tripod/ModelCamera").Up().y, 1.0f, 0.02f);

    test::Drag({640, 400}, {640, 360}, 6, 1);
    // Movement decides between turning and posing: 11 pixels still count as a drag and leave the
    // model idle, while the 10 pixels further down count as a tap.
    test::Drag({640, 400}, {651, 400}, 6, 1);
    EXPECT_NEAR(model->Node()->LocalEuler().y, 40.0f, 0.01f);
    EXPECT_EQ(model->PlayMotionType(), Motion::Idle);
    engine::Random::Shared().Script({0});
    test::Drag({640, 400}, {650, 400}, 6, 1);
    EXPECT_EQ(model->PlayMotionType(), Motion::Vok);

    TapAndWaitFor("ModelView/CloseButton", StampDetallScript::JOBNO::DETALL);
    // Closing the view destroys the model, so the reference held here becomes empty. The menu and
    // the list of stamps are there again.
    EXPECT_FALSE(model);
    EXPECT_TRUE(IsOpen("Menu"));
    EXPECT_THAT(Names(), ElementsAre("Gale Arrow"));
}

TEST_F(BinderTest, TheGuideFinishesEachLineAndNeverRepeatsIt) {
    Open("MenuBelt");
    const auto image = Node("Guide").GetComponent<engine::Image>();
    const auto atRest = image->GetSprite();
    // The same draw twice: the first gives voice 0020, and the second would repeat it, so the
    // guide says 0016 instead.
    engine::Random::Shared().Script({4, 4});
    for (const int voice : {SoundNo::PLOX_VOICE_0020, SoundNo::PLOX_VOICE_0016}) {
        Tap("Guide");
        // This tap comes while the line is being spoken. It must neither cut the line off nor
        // start another.
        Tap("Guide");
        EXPECT_TRUE(SoundManager::I()->IsPlayingVoice(voice));
        EXPECT_NE(image->GetSprite(), atRest);
        // The picture returns to rest when the line is over, and by then the voice must be silent
        // too.
        ASSERT_TRUE(StepUntil([&] { return image->GetSprite() == atRest; }));
        EXPECT_FALSE(SoundManager::I()->IsPlayingVoice());
    }
}

}  // namespace
