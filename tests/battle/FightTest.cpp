// Whole battles in the real scenes, played by touch. Only the hero choice is left out.

#include "BattleTest.h"
#include "app/FadeMgr.h"
#include "battle/flow/BattleStaging.h"
#include "battle/flow/FlowBattleMobile.h"
#include "battle/flow/FlowBattleNormalAttack.h"
#include "battle/flow/FlowBattleRushAttack.h"
#include "battle/flow/FlowBattleSpAttack.h"
#include "battle/flow/FlowResult.h"
#include "battle/widgets/BattleTouchInput.h"
#include "content/tables/QelAssetBundleTable.h"
#include "core/flow/FlowController.h"
#include "engine/device/Input.h"
#include "engine/ui/Canvas.h"
#include "sound/video/QelVideoMgr.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/sequencer/TimelineMgr.h"

namespace {

using engine::InputFeed;
using engine::Ref;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Master = FlowBattleMobileJob;
using Normal = FlowBattleNormalAttackJob;
using Rush = FlowBattleRushAttackJob;
using Special = FlowBattleSpAttackJob;
using SUB_FLOW = FlowBattleMobile::SUB_FLOW;

constexpr int kEasy = 0;
constexpr int kHard = 2;
// 5400 frames limit each wait, so a battle that hangs fails its test instead of running on.
constexpr int kMostFrames = 30 * 180;
constexpr engine::Vector2 kAnywhere{640, 400};

// Begin starts a battle and replaces the hero choice; RunUntil then steps it, records the
// sub-flows it passes and can play along. WaitFor and PlayToTheBinder are RunUntil with a fixed
// goal. Damage has to be called before the asset in question is loaded, so the tests use it ahead
// of Begin.
class FightTest : public test::BattleTest {
protected:
    void Enter(int difficult) {
        // One test may fight several battles, and each is to be judged by its own sub-flows.
        m_Visited.clear();
        GameArchive::I()->MobileSettingMgr()->lotMissionIdx(difficult);
        FadeMgr::FadeOutStart(FadeMgr::PRIO::_TOP, 0.2f, FadeMgr::TYPE::_BATTLE);
        StepSeconds(0.5f);
        ChangeFlow(FLOW::BATTLE_MOBILE);
    }

    /// Up to the load of that hero. NONE leaves the side empty.
    void Begin(int difficult, CHAR_NO hero = CHAR_NO::ALTAIR, bool isHenshin = false) {
        Enter(difficult);
        ASSERT_TRUE(WaitFor<FlowBattleMobile>(Master::ENEMY_ENTRY_END));
        // The hero has to be in place before the job changes to PLAYER_LOAD. That jump is what
        // passes over the choice scene.
        if (hero != CHAR_NO::NONE) Battle().SetChara(BattleMgr::kHero, hero, isHenshin);
        Find<FlowBattleMobile>()->ChangeJob(Master::PLAYER_LOAD);
    }

    template <class Flow>
    static bool IsIn(typename Flow::JOBNO job) {
        // A flow that is not there yet, or is gone already, counts as not being in the job.
        const Ref<Flow> flow = Find<Flow>();
        return flow && flow->CurrentJobno() == job;
    }

    /// Steps, noting the sub-flows that come by. With `isPlaying` a quick player who never misses takes part.
    bool RunUntil(const std::function<bool()>& goal, bool isPlaying = false) {
        // The goal is checked before each step, so one that is already met costs no frame.
        for (int frame = 0; frame < kMostFrames; ++frame) {
            if (goal()) return true;
            // A tap every fourth frame is quick enough to win and leaves frames between the taps.
            if (isPlaying && frame % 4 == 0) Play();
            Step();
            const Ref<FlowBattleMobile> master = Find<FlowBattleMobile>();
            const SUB_FLOW now = master ? master->LoadSubFlow() : SUB_FLOW::NONE;
            // Notes a sub-flow when it differs from the one seen a frame earlier. NORMAL_ATTACK,
            // RUSH_ATTACK, NORMAL_ATTACK thus gives three entries, however many frames each lasts.
            if (std::exchange(m_SubFlow, now) != now && now != SUB_FLOW::NONE) m_Visited.push_back(now);
        }
        return false;
    }

    template <class Flow>
    bool WaitFor(typename Flow::JOBNO job, bool isPlaying = false) {
        return RunUntil([job] { return IsIn<Flow>(job); }, isPlaying);
    }

    bool PlayToTheBinder() {
        return RunUntil([] { return FLOW::CARD_BINDER == FlowController::I()->NowFlow(); }, true);
    }

    /// The places of the normal attack's untapped buttons of one kind.
    static std::vector<engine::Vector2> Buttons(bool isHit) {
        std::vector<engine::Vector2> places;
        for (const auto& button : engine::SceneManager::Get().FindComponents<BattleTouchInputButton>()) {
            // IsActive separates the buttons to hit from the decoys. Tapped ones are left out, so
            // a second call gives just what remains.
            if (button->IsActive() != isHit || button->IsInput()) continue;
            places.push_back(engine::ScreenRectOf(*button->Node()).Center());
        }
        return places;
    }

    static void Play() {
        // While the normal attack waits for input, a hit button has to be left, as at(0) throws on
        // an empty list. In other phases the place of the tap does not matter.
        const bool hasButtons = IsIn<FlowBattleNormalAttack>(Normal::NORMAL_ATTACK_INPUT_WAIT);
        InputFeed::Tap(hasButtons ? Buttons(true).at(0) : kAnywhere);
    }

    /// Puts a damaged download in place of the bundle that holds the asset.
    void Damage(const ASSET_PATH& asset) {
        // The table leads from the asset to its bundle. The whole file is overwritten, so whatever
        // else that bundle holds is lost as well.
        const auto table = QelEngineBase::QelPackageLoader::I()->GetAssetBundleTable();
        engine::WriteFile(m_DataFolder / "Assets" / table->GetAssetBundleName(table->FilePath2AbIdx(asset)),
                          "junk");
    }

    std::vector<SUB_FLOW> m_Visited;
    // The sub-flow of the frame before, against which RunUntil detects a change.
    SUB_FLOW m_SubFlow = SUB_FLOW::NONE;
};

TEST_F(FightTest, AWonBattleRunsItsSubFlowsInOrderScoresThemAndLeavesNothingBehind) {
    // VEGA enters transformed, which brings the HENSHIN sub-flow and its video into this battle.
    Begin(1, CHAR_NO::VEGA, true);
    const float volume = Sound().GetVolumeBGM();
    ASSERT_TRUE(RunUntil([] { return QelVideoMgr::I()->IsPlaying(); }));
    Step(2);
    // The music drops to a hundredth while the video plays and has to be back at its old volume
    // afterwards.
    EXPECT_FLOAT_EQ(Sound().GetVolumeBGM(), volume * 0.01f);
    EXPECT_FALSE(Battle().Stage().StageObj()->ActiveInHierarchy());

    ASSERT_TRUE(WaitFor<FlowBattleNormalAttack>(Normal::NORMAL_ATTACK_READY_WAIT));
    StepSeconds(0.5f);
    // Half a second into the wait the full 60 seconds are left, so the clock has not started yet.
    EXPECT_EQ(Battle().Timer(), 60.0f);
    EXPECT_FLOAT_EQ(Sound().GetVolumeBGM(), volume);
    EXPECT_EQ(engine::SceneManager::Get().ActiveScene()->Name(), "PLOX_STG00");

    ASSERT_TRUE(WaitFor<FlowBattleSpAttack>(Special::SP_ATTACK_MINIGAME_FINISH_WAIT, true));
    // Read now, while the special attack's flow still exists. Its damage is not yet part of the
    // total and is therefore added here.
    const float timeLeft = Battle().Timer();
    const int damage =
        Battle().TotalDamage() + BattleMgr::CalcSpDamage(Find<FlowBattleSpAttack>()->NowScore());
    EXPECT_GT(Find<FlowBattleSpAttack>()->NowScore(), 150);
    // The automatic player misses nothing, which makes four full hits in each rush.
    EXPECT_EQ(Battle().RushAttackAllHitCount(), 4 * Battle().RushAttackPlayCount());

    ASSERT_TRUE(WaitFor<FlowResult>(FlowResultJob::WAIT));
    // With 20.5 seconds left and a damage of 900 this would be 3000 + 2050 + 900 = 5950. The cast
    // drops fractions of a point.
    EXPECT_EQ(Find<FlowResult>()->TotalScore(), 3000 + static_cast<int>(timeLeft * 100) + damage);
    // Kept across the end of the battle; a reference to a destroyed node tests false, which is
    // what the check below needs.
    const Ref<engine::SceneNode> hero = Battle().GetPlayer(BattleMgr::kHero)->ModelObject();
    const Ref<engine::SceneNode> stage = Battle().Stage().StageObj();

    ASSERT_TRUE(PlayToTheBinder());
    using enum SUB_FLOW;
    EXPECT_THAT(m_Visited, ElementsAre(ENEMY_ENTRY, HENSHIN, START, NORMAL_ATTACK, RUSH_ATTACK, NORMAL_ATTACK,
                                       RUSH_ATTACK, SP_ATTACK, BATTLE_RESULT, RESULT));
    EXPECT_FALSE(hero || stage || TimelineMgr::I()->timelineMain());
    // The scenes that the battle added have to be gone again.
    EXPECT_EQ(engine::SceneManager::Get().Scenes().size(), 1u);
}

TEST_F(FightTest, EveryHeroWinsOneBattleAfterAnother) {
    int difficult = 0;
    for (const CardDataCharNo::Param& row : GameArchive::I()->MasterDataMgr().CardDataCharNoList()) {
        // The default enemy is in the same table, but is not fought with as a hero.
        if (row.DevCode == BattleMgr::kDefaultEnemy) continue;
        SCOPED_TRACE(row.Name);
        // The difficulty goes round 0, 1, 2. The battles share one running application, so
        // whatever one leaves behind can disturb the next.
        Begin(difficult++ % 3, row.DevCode, row.DevCode == CHAR_NO::RIGEL);
        ASSERT_TRUE(PlayToTheBinder());
        EXPECT_TRUE(Battle().IsWin());
        // Rigel is transformed, but no new hero.
        EXPECT_THAT(m_Visited, Not(Contains(SUB_FLOW::HENSHIN)));
        StepSeconds(1.0f);
    }
}

TEST_F(FightTest, ANormalAttackSucceedsOnlyForExactlyTheHitButtons) {
    // On kHard two buttons have to be hit. The input closes once two different buttons are tapped,
    // of either kind, and succeeds when exactly the two hit buttons were. Tapping one button twice
    // counts once, so the rows with two rounds stay open until time runs out.
    const struct {
        int hits;
        int decoys;
        int rounds;  ///< Of taps on those same buttons, all at once.
        bool closesAtOnce;
        bool isSuccess;
    } cases[] = {{0, 0, 1, false, false}, {1, 1, 1, true, false},  {2, 1, 1, true, false},
                 {0, 1, 2, false, false}, {1, 0, 2, false, false}, {2, 0, 1, true, true}};
    // The rows are successive normal attacks of one battle, so damage carries over from row to
    // row.
    Begin(kHard);
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        ASSERT_TRUE(WaitFor<FlowBattleNormalAttack>(Normal::NORMAL_ATTACK_INPUT_WAIT));
        StepSeconds(0.3f);
        // The sequence runs at 3 percent of its speed while the buttons wait, and at full speed
        // again when the attack finishes.
        EXPECT_FLOAT_EQ(BattleStaging::Sequencer().TimeScale(), 0.03f);
        // Collected before the first tap, since Buttons leaves out tapped ones and the second
        // round has to meet the same places.
        const auto hits = Buttons(true);
        const auto decoys = Buttons(false);
        for (int round = 0; round < row.rounds; ++round) {
            // Each tap of a round has its own finger number, with the decoys counting on after the
            // hits, so they land together.
            for (int i = 0; i < row.hits; ++i) InputFeed::Tap(hits.at(i), i);
            for (int i = 0; i < row.decoys; ++i) InputFeed::Tap(decoys.at(i), row.hits + i);
            Step(4);
        }
        EXPECT_NE(IsIn<FlowBattleNormalAttack>(Normal::NORMAL_ATTACK_INPUT_WAIT), row.closesAtOnce);

        ASSERT_TRUE(WaitFor<FlowBattleNormalAttack>(Normal::NORMAL_ATTACK_FINISH_WAIT));
        EXPECT_EQ(Battle().IsNormalAttackSuccess(), row.isSuccess);
        // This compares the battle's running total, so it holds just because the successful row
        // comes last; a failing row after it would see the earlier damage.
        EXPECT_EQ(Battle().TotalDamage() > 0, row.isSuccess);
        EXPECT_EQ(BattleStaging::Sequencer().TimeScale(), 1.0f);
        EXPECT_FALSE(engine::Input::IsMultiTouch());
    }
}

TEST_F(FightTest, AnUntappedRushStillLandsItsFinisherAndOutlastsTheClock) {
    Begin(kEasy);
    ASSERT_TRUE(WaitFor<FlowBattleNormalAttack>(Normal::NORMAL_ATTACK_SUCCESS_WAIT, true));
    const int before = Battle().TotalDamage();
    // Lets the clock run out during the rush. From here on nobody taps.
    Battle().StartTimer(0.1f);
    ASSERT_TRUE(WaitFor<FlowBattleRushAttack>(Rush::RUSH_ATTACK_FINISH_WAIT));
    EXPECT_EQ(Battle().RushAttackHitCount(), 0);
    // With no hits counted, the damage comes from the finisher alone.
    EXPECT_NEAR(Battle().TotalDamage() - before, 262, 50);

    ASSERT_TRUE(WaitFor<FlowResult>(FlowResultJob::WAIT));
    EXPECT_FALSE(Battle().IsWin());
    // A lost battle scores its damage, with nothing added for winning or for time.
    EXPECT_EQ(Find<FlowResult>()->TotalScore(), Battle().TotalDamage());
}

TEST_F(FightTest, ARushThatFellsTheEnemyAfterTheClockRanOutWinsAndAnUnchargedSpecialDealsTheMinimum) {
    Begin(kEasy);
    ASSERT_TRUE(WaitFor<FlowBattleRushAttack>(Rush::RUSH_ATTACK_CUTIN_WAIT, true));
    // The clock runs out during the rush, while the enemy is left with a single point, so the rush
    // fells it too late for the clock but still wins.
    Battle().StartTimer(0.1f);
    Battle().GetPlayer(BattleMgr::kEnemy)->Status.Hp = 1;
    ASSERT_TRUE(WaitFor<FlowBattleSpAttack>(Special::SP_ATTACK_CUTIN_WAIT));
    const int before = Battle().TotalDamage();
    ASSERT_TRUE(WaitFor<FlowResult>(FlowResultJob::WAIT));
    EXPECT_TRUE(Battle().IsWin());
    // 1000 for the win, nothing for time, the damage before the special attack, and 500 as the
    // least that the special deals without a tap.
    EXPECT_EQ(Find<FlowResult>()->TotalScore(), 1000 + before + 500);
}

TEST_F(FightTest, WithoutAHeroTheFallbackHeroFights) {
    Begin(kEasy, CHAR_NO::NONE);
    ASSERT_TRUE(WaitFor<FlowBattleNormalAttack>(Normal::NORMAL_ATTACK_INPUT_WAIT));
    EXPECT_EQ(Battle().GetPlayer(BattleMgr::kHero)->CharNo, BattleMgr::kFallbackHero);
    EXPECT_EQ(m_Log.Take("ダミー設定します"), 1);
}

TEST_F(FightTest, AHeroWithoutAVideoPathGetsTheFallbackHerosVideo) {
    // A number without a video path of its own. The battle has to reach the special attack and
    // play a video there all the same.
    Begin(kEasy, CHAR_NO{77});
    ASSERT_TRUE(WaitFor<FlowBattleSpAttack>(Special::SP_ATTACK_WAIT, true));
    EXPECT_TRUE(QelVideoMgr::I()->IsPlaying());
    EXPECT_EQ(m_Log.Take("有効なパスではありません"), 1);
    m_Log.Take("");
}

TEST_F(FightTest, MissingVideosDoNotHangTheBattle) {
    // The fallback hero's videos are damaged too, otherwise they would step in for the missing
    // ones.
    for (const CHAR_NO hero : {CHAR_NO::ALTAIR, BattleMgr::kFallbackHero}) {
        Damage(CardListDBMgr::GetHenshinVideoPath(hero));
        Damage(CardListDBMgr::GetSpAttackVideoPath(hero));
    }
    Begin(kEasy, CHAR_NO::ALTAIR, true);
    ASSERT_TRUE(PlayToTheBinder());
    EXPECT_TRUE(Battle().IsWin());
    // Once for the transformation and once for the special attack.
    EXPECT_EQ(m_Log.Take("the fallback video is missing too"), 2);
    m_Log.Take("");
}

TEST_F(FightTest, MissingSequencesDoNotHangTheBattle) {
    for (const auto& paths :
         {Battle().FixedTimelinePaths(), Battle().WeaponTimelinePaths(SYNCHRO_WEAPON_TYPE::GunS)}) {
        // Damages the common sequences and those of one weapon type, before Begin can load them.
        for (const std::string& path : paths) Damage(ASSET_PATH(path, false));
    }
    Begin(kEasy);
    ASSERT_TRUE(PlayToTheBinder());
    // Reaching the result is what counts here; whether the battle was won is left open.
    EXPECT_THAT(m_Visited, Contains(SUB_FLOW::RESULT));
    EXPECT_GT(m_Log.Take("再生しようとしたTimelineが存在しません"), 0);
    m_Log.Take("");
}

TEST_F(FightTest, AStageThatFailsToLoadEndsItsLoadAndTheBattleGoesOnWithoutIt) {
    Damage(ASSET_PATH("Scenes/Stage/PLOX_STG00.engine", false));
    Begin(kEasy);
    // The failed load has to report its end as well, or the battle would wait for the stage
    // forever. There is simply no stage object.
    EXPECT_TRUE(Battle().Stage().IsLoadEnd());
    EXPECT_FALSE(Battle().Stage().StageObj());
    ASSERT_TRUE(PlayToTheBinder());
    EXPECT_THAT(m_Visited, Contains(SUB_FLOW::RESULT));
    EXPECT_GT(m_Log.Take("Directional_mainが存在しない"), 0);
    m_Log.Take("");
}

TEST_F(FightTest, AMissingSubSceneEndsTheBattle) {
    Damage(ADDITIVE_FLOW::SCENE_BATTLE_RUSH_ATTACK);
    Begin(kEasy);
    ASSERT_TRUE(PlayToTheBinder());
    // The rush attack is the last sub-flow seen: the battle goes back to the binder from there
    // without a result.
    EXPECT_EQ(m_Visited.back(), SUB_FLOW::RUSH_ATTACK);
    EXPECT_EQ(m_Log.Take("has no flow, so the battle ends"), 1);
    m_Log.Take("");
}

}  // namespace
