/*
 * Feeds the settings manager version texts, files and times, and checks what it concludes from
 * them. Input comes in through setters or through files written to the data folder, and the same
 * manager is asked again after each change, so an answer kept from an earlier input would show up
 * as a failure.
 */
#include "app/GameArchive.h"
#include "engine/base/Clocks.h"
#include "engine/base/Random.h"
#include "support/framework/ApplicationTest.h"

namespace {

using engine::WriteFile;

class MobileSettings : public test::ApplicationTest {
protected:
    static MobileSettingMgr& Settings() { return *GameArchive::I()->MobileSettingMgr(); }
};

TEST_F(MobileSettings, VersionsAreComparedByTheirFirstTwoGroups) {
    // The running version is 04.03. A patch of 07 therefore makes no difference, 04.04 is newer,
    // and 04.02 is neither newer nor a matching download. Text that is no version must ask for
    // nothing.
    const std::tuple<const char*, bool, bool> cases[] = {
        // text, asks for an update, counts as this version's download
        {"04.03.07", false, true},  {"04.04.00", true, false}, {"04.02", false, false},
        {"4...3..0", false, false}, {"04.", false, false},     {"<html><b", false, false},
    };
    for (const auto& [text, isUpdate, isDownloaded] : cases) {
        Settings().SetAppVersion(text);
        WriteFile(m_DataFolder / "DLSuccess", text);
        EXPECT_EQ(Settings().IsAppUpdate(), isUpdate) << text;
        EXPECT_EQ(Settings().IsDLSuccess(), isDownloaded) << text;
    }
    // The last text set was no version at all, so this 3 is the running version's own.
    EXPECT_EQ(Settings().GetConvertMinorVersion(), 3);
}

TEST_F(MobileSettings, OnlyAWholeVersionInTheRevisionListChangesThePatchNumber) {
    // The third group counts only if the first two match 04.03: 04.03.12 gives 12, 04.04.12 gives
    // 0. Broken JSON must also give 0 rather than throw.
    const std::pair<const char*, int> cases[] = {
        {R"({"AppVer": "04.03.12"})", 12}, {R"({"AppVer": "04.04.12"})", 0}, {R"({"AppVer": "04.03"})", 0},
        {R"({"AppVer": ""})", 0},          {R"({"AppVer": "04.0)", 0},
    };
    for (const auto& [list, patch] : cases) {
        WriteFile(m_DataFolder / "Assets/FAT_FILEINFO.json", list);
        EXPECT_EQ(Settings().GetConvertPatchVersion(), patch) << list;
    }
}

TEST_F(MobileSettings, InformationIsNewUntilItHasBeenViewedSince) {
    EXPECT_FALSE(Settings().IsVisibleInfoNewIcon());
    Settings().SetInfoModified("2024/05/02 09:30:00");
    EXPECT_TRUE(Settings().IsVisibleInfoNewIcon());

    // The fields run from seconds to years, with months from 0 and years from 1900: 4 is May and
    // 124 is 2024. Viewing at the very second of the change already counts as seen.
    engine::WallClock::Replace([] { return engine::WallClock::FromLocal({0, 30, 9, 2, 4, 124}); });
    Settings().OpenInfo();
    EXPECT_EQ(engine::ReadFile(m_DataFolder / "InfoViewTime"), "2024/05/02 09:30:00");
    EXPECT_FALSE(Settings().IsVisibleInfoNewIcon());
    // Later than the viewing as text, but there is no 30 February, so it must not count as news.
    Settings().SetInfoModified("2025/02/30 00:00:00");
    EXPECT_FALSE(Settings().IsVisibleInfoNewIcon());
}

TEST_F(MobileSettings, OnlyADrawWithoutADifficultyAvoidsThePreviousMission) {
    for (int i = 0; i < 2; ++i) {
        Settings().lotMissionIdx(2);
        EXPECT_EQ(Settings().GetMissionInfo().difficult, 2);
    }
    Settings().Init();
    // Scripted after Init, so the 2 is still unused when the mission is asked for.
    engine::Random::Shared().Script({2});
    EXPECT_EQ(Settings().GetMissionInfo().difficult, 0);
}

}  // namespace
