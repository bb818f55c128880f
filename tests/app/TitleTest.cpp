/*
 * Plays through the title scene as a user would, and through the shutdown countdown at the end.
 * Enter switches to the title and keeps its flow in m_Flow; the tests then click buttons by path
 * and watch the job number, the current flow, the sound and the files in the data folder. What the
 * title finds is decided beforehand by the server's answer to /boot.php, the agreement to the
 * terms and the platform's replaced state, so these are set before Enter.
 */
#include "app/FlowTest.h"
#include "app/boot/FlowShutdown.h"
#include "app/title/FlowTitleMobile.h"
#include "cards/database/CardListDBMgr.h"
#include "sound/SoundManager.h"
#include "ui2d/overlays/Common2DMgr.h"

namespace {

using namespace engine;
using QelEngineBase::SoundManager;
using Job = FlowTitleMobileJob;

struct TitleTest : test::FlowTest {
    // Can be called again within a test to begin the title anew; m_Flow then refers to the new
    // flow.
    void Enter() {
        ChangeFlow(FLOW::TITLE_MOBILE);
        m_Flow = FlowController::I()->GetSceneFlow<FlowTitleMobile>();
    }
    static bool IsIn(const ASSET_PATH& flow) { return flow == FlowController::I()->NowFlow(); }

    Ref<FlowTitleMobile> m_Flow;
};

TEST_F(TitleTest, TheBootFileGivesOnlyWholeValues) {
    MobileSettingMgr& settings = *GameArchive::I()->MobileSettingMgr();
    // Line breaks and tabs are dropped even inside a tag, and text around the values is ignored.
    // This reads as 2030/01/02 03:04:05, without the x, and as 04.04.00, since the first of two
    // versions wins.
    settings.ReadBootFile(
        "前<info_modified>2030/01/\r\n02 03:04:05x<app_\tversion>04.\n04.00<app_version>01.00.00");
    EXPECT_TRUE(settings.IsAppUpdate());
    EXPECT_TRUE(settings.IsVisibleInfoNewIcon());

    // Seven characters are too few, however many bytes they have.
    settings.ReadBootFile("<app_version>01.00.あ");
    // Still true because the refused value leaves 04.04.00 in place; had 01.00 been taken, no
    // update would be asked for.
    EXPECT_TRUE(settings.IsAppUpdate());
    // Only the patch is higher, which is no reason to update. The text has no info_modified, so
    // the earlier time stays and the icon with it.
    settings.ReadBootFile("<app_version>04.03.99");
    EXPECT_FALSE(settings.IsAppUpdate());
    EXPECT_TRUE(settings.IsVisibleInfoNewIcon());
}

TEST_F(TitleTest, ANewerApplicationKeepsThePlayerOnTheTitle) {
    m_Server.Serve("/boot.php", "<app_version>04.04.00");
    MobileSettingMgr::AgreeTerms();
    Enter();
    Click("TapStart");
    AwaitButton("UpdateDialog/Update");
    test::Shot("title-update");
    Click("UpdateDialog/Update");
    EXPECT_THAT(m_Browsed, testing::ElementsAre(Settings::Get("APP_STORE_PAGE")));
    // Click waits until the button can be reached, so this also shows that Update has closed the
    // dialog and left the player on the title.
    Click("TapStart");
    Click("UpdateDialog/Close");
    AwaitButton("TapStart");
    EXPECT_EQ(m_Flow->CurrentJobno(), Job::UPDATE);
}

TEST_F(TitleTest, ASilentServerCostsThreeSecondsInWhichTapsDoNothing) {
    m_Server.Answer("/boot.php", "");
    MobileSettingMgr::AgreeTerms();
    Enter();
    // Await would block on the open request between frames, so this steps without it.
    ASSERT_TRUE(StepUntil([&] { return m_Flow->CurrentJobno() == Job::BOOT_WAIT; }));
    // Calls the handler directly, so that the flow itself has to refuse the tap, whatever state
    // the button is in.
    m_Flow->OnClick_TapStart();
    // The two steps enclose the limit: at 2.9 seconds it still waits, at 3.1 it has given up.
    StepSeconds(2.9f);
    EXPECT_EQ(m_Flow->CurrentJobno(), Job::BOOT_WAIT);
    StepSeconds(0.2f);
    EXPECT_EQ(m_Flow->CurrentJobno(), Job::UPDATE);
}

TEST_F(TitleTest, TheCameraIsExplainedFirstAndTheTermsNeedANetwork) {
    Settings::Set(Platform::kCameraPermission, "false");
    Platform::ReplaceReachability(false);
    Enter();
    AwaitButton("CameraAccessDialog/Close");
    test::Shot("title-camera");
    EXPECT_FALSE(IsShowing("TapStart"));
    Click("CameraAccessDialog/Close");

    // The terms are not agreed to in this test, so the tap leads towards them and, without a
    // network, ends at the error dialog.
    Click("TapStart");
    AwaitButton("InternetErrorDialog/Close");
    test::Shot("title-offline");
    Click("InternetErrorDialog/Close");

    Platform::ReplaceReachability({});
    Click("TapStart");
    AwaitButton("TermsDialog/Agree");
    StepSeconds(0.5f);
    test::Shot("title-terms-unloaded");
    // Seeing the terms is not agreeing to them; only the click on Agree may record it.
    EXPECT_FALSE(MobileSettingMgr::IsTermsAgree());
    Click("TermsDialog/Agree");
    Await([] { return IsIn(FLOW::DOWNLOAD); });
    EXPECT_TRUE(MobileSettingMgr::IsTermsAgree());
}

TEST_F(TitleTest, TheMusicFollowsBothCallsOrElseStartsOnLeaving) {
    MobileSettingMgr::AgreeTerms();
    const Ref<Common2DMgr> overlays = GameArchive::I()->Common2DMgr();
    Enter();
    // Once the second call is heard, the first must be over and the music not yet begun.
    Await([&] { return overlays->PLOX_VOICE_0002()->IsPlaying(); });
    EXPECT_FALSE(overlays->PLOX_VOICE_0001()->IsPlaying() || SoundManager::I()->IsPlayingBGM());
    Await([] { return SoundManager::I()->IsPlayingBGM(10000); });
    EXPECT_FALSE(overlays->PLOX_VOICE_0002()->IsPlaying());

    // The music of the first round is still playing here, so the title has to silence it as well.
    // The tap then cuts the calls short, and the music must be running by the time the next flow
    // is reached.
    Enter();
    Click("TapStart");
    Step(5);
    EXPECT_FALSE(overlays->PLOX_VOICE_0002()->IsPlaying() || SoundManager::I()->IsPlayingBGM());
    Await([] { return IsIn(FLOW::DOWNLOAD); });
    EXPECT_TRUE(SoundManager::I()->IsPlayingBGM(10000));
}

TEST_F(TitleTest, EachDeleteButtonRemovesOnlyItsOwnData) {
    const auto exists = [&](const char* name) { return std::filesystem::exists(m_DataFolder / name); };
    // The contents are junk on purpose: the title has to work with damaged files, and only their
    // presence is checked.
    const auto fill = [&] {
        CardListDBMgr::I()->SetUpDB();
        for (const char* name : {"TermsAgree", "InfoViewTime", "DLSuccess", "Assets/FAT_FILEINFO.json"}) {
            WriteFile(m_DataFolder / name, "damaged");
        }
    };
    fill();
    Enter();
    for (const bool collection : {false, true}) {
        const std::string button = collection ? "DeleteCollection" : "DeleteDownloads";
        Click("MenuButton");
        Click(button);
        Click(button + "Dialog/Delete");
        // The two lists are opposites. After DeleteDownloads the first must exist and the second
        // be gone; after DeleteCollection it is the other way round.
        for (const char* name : {"ScanCardList.db", "TermsAgree", "InfoViewTime"})
            EXPECT_NE(exists(name), collection) << name;
        for (const char* name : {"DLSuccess", "Assets"}) EXPECT_EQ(exists(name), collection) << name;
        // Puts back what the button removed, so that the next round starts with everything
        // present.
        fill();
    }
}

TEST_F(TitleTest, BothEntryScenesLeadToIt) {
    for (const char* scene : {"ScenePowerOn", "SceneStartup"}) {
        Restart();
        ASSERT_TRUE(Start(scene));
        // Either node will do, as the loop runs two different scenes; the picture is taken once
        // one is there.
        Await([] { return Find("Spinner") || Find("Emblem"); });
        Step();
        test::Shot(scene);
        Await([] { return IsIn(FLOW::TITLE_MOBILE); });
    }
}

using ShutdownTest = test::FlowTest;

TEST_F(ShutdownTest, CountsFromTenAndThenDestroysTheRoot) {
    // This reference does not keep the root alive; it turns false when the root is destroyed,
    // which is checked below.
    const Ref<GameArchive> root = GameArchive::I();
    FlowController::I()->ChangeShutdown();
    Await([] { return Find("Title") && !TextOf("Message").empty(); });
    EXPECT_EQ(TextOf("Message"), "Shutting down in 10");
    test::Shot("shutdown");
    // Each number stands for a second, so 0 shows from 10 to 11 seconds: 10.8 falls within it, and
    // 0.3 more passes its end.
    StepSeconds(10.8f);
    EXPECT_EQ(TextOf("Message"), "Shutting down in 0");
    EXPECT_TRUE(root);
    StepSeconds(0.3f);
    EXPECT_FALSE(root);
    EXPECT_EQ(TextOf("Message"), "");
    // Some frames must still run without the root.
    Step(5);
}

}  // namespace
