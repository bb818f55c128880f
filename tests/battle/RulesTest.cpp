/*
 * Checks the battle's numbers and lotteries by calling Battle() directly, mostly with tables whose
 * rows lie on both sides of a bound. Random results become repeatable by scripting the shared
 * generator before the calls that draw from it. Order matters for the card bonus: the cards are
 * set, then the battle is begun, then the damage is calculated. Error lines that a case provokes
 * are taken from the log by text and count. The last test compares the sequence paths a battle can
 * name with the packed assets.
 */
#include <set>

#include "BattleTest.h"
#include "engine/base/Random.h"

namespace {

using testing::ElementsAre;
using enum SYNCHRO_WEAPON_TYPE;

class RulesTest : public test::BattleTest {
protected:
    // Call OwnCards before this, because Init fixes the collection bonus from the cards owned at
    // that moment. The flag is the hero's; the golem gets true in either case.
    void NewBattle(bool isHenshin = false) {
        Battle().Init();
        Battle().SetChara(BattleMgr::kHero, CHAR_NO::VEGA, isHenshin);
        Battle().SetChara(BattleMgr::kEnemy, CHAR_NO::GOLEM, true);
    }

    // Replaces draws left over from an earlier script: the failed attack below leaves its 0.0
    // unused, and the next row still starts with 0.5.
    static void Script(std::deque<double> draws) { engine::Random::Shared().Script(std::move(draws)); }
};

// The first draw decides the critical (0.1 is one, 0.101 is not) and the second is the spread. A
// transformed hero with five cards deals 300 * 0.95 * 1.1 * 1.1 = 344.85, which becomes 345. A
// critical multiplies a normal attack by 1.5 but a rush hit by 1.2: 225 * 0.95 * 1.2 = 256.5,
// which becomes 257.
TEST_F(RulesTest, AttackDamageFollowsTheDrawsAndTheBonuses) {
    // Zero and below stand for the normal attack, so that positive numbers are free for the hits
    // of a rush.
    constexpr int kNormal = 0;
    constexpr int kFailed = -1;
    const struct {
        int attack;  ///< Or the number of a rush's hit.
        std::deque<double> draws;
        bool isHenshin;
        int cards;
        int damage;
        bool isCritical;
    } cases[] = {
        {kNormal, {0.5, 0.9}, false, 0, 270, false},
        {kNormal, {0.5, 1.1}, false, 0, 330, false},  // In double precision this would be 331.
        {kNormal, {0.1, 1.0}, false, 0, 450, true},
        {kNormal, {0.101, 1.0}, false, 0, 300, false},
        {kFailed, {1.05, 0.0}, false, 0, 221, false},  // It draws no critical, so the first is its spread.
        {1, {0.5, 1.0}, false, 0, 225, false},
        {2, {0.5, 1.0}, false, 0, 230, false},
        {3, {0.5, 1.0}, false, 0, 232, false},
        {4, {0.5, 1.0}, false, 0, 237, false},
        {5, {0.5, 1.0}, false, 0, 237, false},
        {9, {0.5, 1.0}, false, 0, 237, false},
        {1, {0.1, 0.95}, false, 0, 257, true},
        {kNormal, {0.5, 0.95}, true, 0, 314, false},
        {kNormal, {0.5, 0.95}, true, 5, 345, false},
        {3, {0.0, 1.1}, true, 5, 371, true},
    };
    for (const auto& row : cases) {
        OwnCards(row.cards);
        NewBattle(row.isHenshin);
        Script(row.draws);
        const BattleMgr::Damage result = row.attack > 0 ? Battle().CalcRushDamage(row.attack, 0)
                                                        : Battle().CalcNormalDamage(row.attack == kNormal, 0);
        EXPECT_EQ(result.damage, row.damage) << "case " << &row - cases;
        EXPECT_EQ(result.isCritical, row.isCritical) << "case " << &row - cases;
    }
}

TEST_F(RulesTest, TheCollectionBonusRisesInStepsAndIsFixedWhenTheBattleBegins) {
    const std::tuple<int, int, float> cases[] = {{0, 0, 1.0f},  {1, 1, 1.05f},  {4, 1, 1.05f},
                                                 {5, 2, 1.1f},  {15, 3, 1.15f}, {25, 4, 1.2f},
                                                 {49, 4, 1.2f}, {50, 5, 1.25f}};
    for (const auto& [cards, step, rate] : cases) {
        // New cards must not change the bonus of the battle under way, so the old value is
        // compared again before Init.
        const float before = Battle().GetCardCollectionBonus();
        OwnCards(cards);
        EXPECT_EQ(Battle().GetCardCollectionBonus(), before);
        Battle().Init();
        int reached = -1;
        EXPECT_EQ(Battle().GetCardCollectionBonus(&reached), rate) << cards;
        EXPECT_EQ(reached, step) << cards;
    }
}

TEST_F(RulesTest, SpecialDamageRushTimeGradeScoreAndRankChangeAtTheirBounds) {
    for (const auto& [count, damage] : {std::pair{0, 500}, {49, 500}, {50, 501}, {150, 1502}, {999, 9999}}) {
        EXPECT_EQ(BattleMgr::CalcSpDamage(count), damage) << count;
    }
    // Each bound belongs to the longer time: exactly 2.0 left still gives 4 seconds and exactly
    // 1.0 gives 3. A negative rest gives the same 2 seconds as 0.99.
    for (const auto& [timeLeft, seconds] :
         {std::pair{2.0f, 4}, {1.99f, 3}, {1.0f, 3}, {0.99f, 2}, {-0.1f, 2}}) {
        Battle().SetNormalAttackInputResult(false, timeLeft);
        EXPECT_EQ(Battle().GetRushBonusTime(), seconds) << timeLeft;
    }
    using enum RUSH_RESULT;
    for (const auto& [damage, grade] :
         {std::pair{499, GOOD}, {500, GREAT}, {999, GREAT}, {1000, EXCELLENT}}) {
        EXPECT_EQ(BattleDefine::GetRushResult(damage), grade) << damage;
    }
    // Key 7 scores like key 0, while key 3 scores nothing.
    for (const auto& [key, points] : {std::pair{0, 1000}, {1, 3000}, {2, 5000}, {3, 0}, {7, 1000}}) {
        EXPECT_EQ(BattleMgr::GetResultDifficultScore(key), points) << key;
    }
    for (const auto& [score, rank] : {std::pair{-1, "C"},
                                      {5999, "C"},
                                      {6000, "B"},
                                      {8999, "B"},
                                      {9000, "A"},
                                      {11999, "A"},
                                      {12000, "S"}}) {
        EXPECT_EQ(engine::EnumName(BattleMgr::GetBattleRank(score)), rank) << score;
    }
}

TEST_F(RulesTest, HitPointsStopAtZeroButTheTotalCountsEverything) {
    // No character is set yet. The enemy counts as down, the total stays at 0, and the message
    // appears twice.
    Battle().SetDamage(BattleMgr::kEnemy, 10);
    EXPECT_TRUE(Battle().IsDown(BattleMgr::kEnemy));
    EXPECT_EQ(Battle().TotalDamage(), 0);
    EXPECT_EQ(m_Log.Take("キャラが未設定です。"), 2);

    NewBattle();
    Battle().GetPlayer(BattleMgr::kEnemy)->Status.Init(1600, 1000);
    // 400 of 1600 leaves 1200, a rate of 0.75. The 5000 that follow exceed the rest and stop at 0,
    // yet the total takes them in full: 400 + 5000 = 5400. The hero's 7 are not part of it.
    EXPECT_EQ(Battle().DamageEnemy(400).after, 0.75f);
    EXPECT_FALSE(Battle().IsDown(BattleMgr::kEnemy));
    EXPECT_EQ(Battle().DamageEnemy(5000).after, 0.0f);
    EXPECT_TRUE(Battle().IsDown(BattleMgr::kEnemy));
    Battle().SetDamage(BattleMgr::kHero, 7);
    EXPECT_EQ(Battle().TotalDamage(), 5400);
}

TEST_F(RulesTest, TheLotteryAvoidsTheLastButtonsAndNeverLoops) {
    Battle().SetDifficult(7);
    Script({0, 2});
    Battle().LotteryHitIdx();
    for (int attack = 0; attack < 10; ++attack) {  // With two to a half, only the other one is left.
        Battle().LotteryHitIdx();
        EXPECT_THAT(Battle().NormalHitIdx(), attack % 2 ? ElementsAre(0, 2) : ElementsAre(1, 3));
    }

    // The last round above left buttons 0 and 2, so a lottery over a single button can only draw 0
    // again. It gives up at its limit, logs that once and keeps 0.
    Battle().SetDifficult(-1);
    Battle().SetNormalAttackButtonNum(1);
    Battle().LotteryHitIdx();
    EXPECT_THAT(Battle().NormalHitIdx(), ElementsAre(0));
    EXPECT_EQ(m_Log.Take("抽選回数上限"), 1);
}

// Draw 1 stands for pair 02 and draw 2 for pair 03. The second call meets 1 twice more, passes
// over both and settles on 2.
TEST_F(RulesTest, NoRushPairComesTwiceInARow) {
    Script({1, 1, 1, 2});
    EXPECT_EQ(Battle().GetRandomRushTimelinePath(Kick).leadIn,
              "Timeline/Rush/pfb_TL_Rush_02_ATK00_02_1p_in.template");
    EXPECT_EQ(Battle().GetRandomRushTimelinePath(Kick).strike,
              "Timeline/Rush/pfb_TL_Rush_02_ATK00_03_1p_hit.template");

    // A weapon without registered paths gives an empty path and one error line.
    EXPECT_EQ(Battle().GetRandomRushTimelinePath(SYNCHRO_WEAPON_TYPE{99}).leadIn, "");
    EXPECT_EQ(m_Log.Take("BattleMgr.GetRandomRushTimelinePath：パスが登録されていません。"), 1);
}

TEST_F(RulesTest, EverySequenceThatABattleCanNameIsPacked) {
    std::set<std::string> paths;
    for (const std::string& path : Battle().FixedTimelinePaths()) paths.insert(path);
    for (const auto& weapon : engine::EnumOf<SYNCHRO_WEAPON_TYPE>().members) {
        for (const auto& path : Battle().WeaponTimelinePaths(SYNCHRO_WEAPON_TYPE(weapon.value)))
            paths.insert(path);
    }
    // Weapons may share sequences, so the set counts distinct paths. SequencesTest expects the
    // same number to be played.
    EXPECT_EQ(paths.size(), 85u);
    for (const std::string& path : paths) {
        EXPECT_TRUE(QelEngineBase::QelPackageLoader::I()->IsExists(ASSET_PATH(path, false))) << path;
    }
}

}  // namespace
