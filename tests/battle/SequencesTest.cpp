/*
 * Plays the battle's sequences from start to end with real characters on a real stage. The fixture
 * sets up the sequencer, the stage and the golem once per test, while the hero is recast for each
 * weapon. A path is preloaded, the hero is armed, and then frames are stepped until the sequencer
 * reports its last one. A path shared by several weapons is played once, with the hero cast when
 * it first turns up.
 */
#include <set>

#include "battle/BattleTest.h"
#include "battle/flow/BattleStaging.h"
#include "engine/render/Camera.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/sequencer/TimelineMgr.h"
#include "support/Pictures.h"

namespace {

/// The battle's stage and sequencer, and the golem. Any error line fails a test.
class SequencesTest : public test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        TimelineMgr::CreateSceneNode(nullptr);
        TimelineMgr::I()->Set();
        TimelineMgr::I()->Load();
        Battle().Stage().SetStageId(Stage::ID::PLOX_STG00);
        Battle().Stage().Load();
        Cast(BattleMgr::kEnemy, CHAR_NO::GOLEM);
    }

    // Stops the running sequence and steps a frame before the character is exchanged, then waits
    // until the new one has loaded.
    void Cast(int side, CHAR_NO character) {
        BattleStaging::Stop();
        Step();
        Battle().SetChara(side, character, true);
        Battle().LoadChara(side);
        ASSERT_TRUE(StepUntil([] { return Battle().IsLoadEndAll(); }));
    }

    /// To its last frame. With $CARDBINDER_SHOTS it leaves a strip of pictures.
    void PlayThrough(const std::string& path) {
        SCOPED_TRACE(path);
        TimelineMain& sequencer = BattleStaging::Sequencer();
        BattleStaging::Preload({path});
        ASSERT_TRUE(StepUntil([&] { return sequencer.IsPlayDataLoaded(); }));
        BattleStaging::ArmHero();
        // As in a battle, only those whom the sequence casts are seen.
        for (const int side : {BattleMgr::kHero, BattleMgr::kEnemy}) BattleStaging::ShowModel(side, false);
        BattleStaging::Start(path);
        // The first three frames are stepped without asking for the last one, so that an answer
        // from before the start cannot end the loop at once.
        for (int frame = 0; frame < 3 || !sequencer.IsLastFrame(); ++frame) {
            // A sequence that does not end within 600 frames fails here instead of hanging the
            // test.
            ASSERT_LT(frame, 600);
            Step();
            // Takes frames 0, 8, 16 and so on up to 112, which makes at most 15 pictures for a
            // sequence.
            if (frame % 8 == 0 && frame < 120 && std::getenv("CARDBINDER_SHOTS")) {
                test::Shot(fmt::format("{}-{:03}", std::filesystem::path(path).stem().string(), frame));
            }
        }
        EXPECT_TRUE(BattleStaging::Camera()->Node()->ActiveInHierarchy());
        if (path.ends_with("_1p_in.template")) {
            EXPECT_GE(sequencer.GetDuration(), 1.55) << "it would end during the slow motion";
        }
    }
};

TEST_F(SequencesTest, EveryShippedSequencePlaysToItsEndWithRealActors) {
    using enum SYNCHRO_WEAPON_TYPE;
    // Pairs each weapon with a hero to play its sequences. The _Atk entries have paths of their
    // own and so need their own rows.
    const std::pair<SYNCHRO_WEAPON_TYPE, CHAR_NO> bearers[] = {
        {SwordM, CHAR_NO::VEGA},        {GunS, CHAR_NO::ALTAIR},          {SwordL, CHAR_NO::RIGEL},
        {Rod, CHAR_NO::MIRA},           {Kick, CHAR_NO::CAPELLA},         {Punch, CHAR_NO::SIRIUS},
        {SwordW, CHAR_NO::DENEB},       {GunL, CHAR_NO::ANTARES},         {Punch_Atk10, CHAR_NO::SIRIUS},
        {Kick_Atk10, CHAR_NO::CAPELLA}, {SwordM_Atk02, CHAR_NO::POLARIS}, {GunL_Atk01, CHAR_NO::ANTARES}};

    std::set<std::string> played;
    const auto playNew = [&](const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            // The path is entered before it is played, so the count below includes sequences that
            // failed.
            if (played.insert(path).second) PlayThrough(path);
        }
    };
    Cast(BattleMgr::kHero, CHAR_NO::VEGA);
    playNew(Battle().FixedTimelinePaths());
    for (const auto& [weapon, hero] : bearers) {
        Cast(BattleMgr::kHero, hero);
        playNew(Battle().WeaponTimelinePaths(weapon));
    }
    // Equal to the number of packed paths in RulesTest. A weapon missing from the table would
    // lower it, unless others share its paths.
    EXPECT_EQ(played.size(), 85u);

    // The sequencer is stopped and given a frame before the data of the played sequences is
    // unloaded.
    BattleStaging::Stop();
    Step();
    for (const std::string& path : played) BattleStaging::Sequencer().Unload(path);
}

}  // namespace
