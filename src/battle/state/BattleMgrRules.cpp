// The formulas. They are evaluated in single precision and in the order written, since a change of either
// moves the results of the ceilings.

#include <cmath>

#include "battle/state/BattleMgr.h"
#include "battle/state/DrawUntil.h"
#include "engine/base/Log.h"
#include "presentation/character/Player.h"

using engine::Log;

namespace {

// Seconds of the tap window that must be left for the two higher speed bonuses.
constexpr float kFastestTimeLeft = 2.0f;
constexpr float kFastTimeLeft = 1.0f;

float Draw(std::pair<float, float> range) {
    return engine::Random::Shared().Range(range.first, range.second);
}

// A draw at or below the probability is a critical. Otherwise the default Critical applies, whose
// rate of 1 leaves the damage product unchanged.
BattleMgr::Critical DrawCritical(float probability, float rate) {
    return Draw({0.0f, 1.0f}) <= probability ? BattleMgr::Critical{true, rate} : BattleMgr::Critical{};
}

int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

float BattleMgr::GetHpRate(int playSide) const {
    Player* const player = GetPlayer(playSide);
    if (!player) {
        Log::Error("BattleMgr.GetHpRate：キャラが未設定です。");
        return 0.0f;
    }
    // The hit points are whole numbers, so they are cast before the division: 250 of 1000 gives
    // 0.25, not 0.
    return static_cast<float>(player->Status.Hp) / static_cast<float>(player->Status.MaxHp);
}

void BattleMgr::SetDamage(int playSide, int damage) {
    Player* const player = GetPlayer(playSide);
    if (!player) return Log::Error("BattleMgr.SetDamage：キャラが未設定です。");
    player->Status.Hp = std::max(player->Status.Hp - damage, 0);
    // Adds the full damage although the hit points stop at 0: a hit of 300 on an enemy with 100
    // left adds 300.
    if (playSide == kEnemy) m_TotalDamage += damage;
}

bool BattleMgr::IsDown(int playSide) const {
    Player* const player = GetPlayer(playSide);
    if (!player) Log::Error("BattleMgr.IsDown：キャラが未設定です。");
    // An empty side counts as down.
    return !player || player->Status.Hp <= 0;
}

BattleMgr::HpRateChange BattleMgr::DamageEnemy(int damage) {
    // Has to be read before SetDamage changes the hit points. With 400 of 1000 left, a hit of 500
    // gives 0.4 and then 0.
    const float before = GetHpRate(kEnemy);
    SetDamage(kEnemy, damage);
    return {before, GetHpRate(kEnemy)};
}

void BattleMgr::LotteryHitIdx() {
    // Each tap gets an equal run of neighbouring buttons. Six buttons and two taps make a width of
    // 3, so the first pick comes from 0 to 2 and the second from 3 to 5.
    const int width = m_NormalButtonNum / m_NormalTapNum;
    std::vector<int> picks;
    for (int i = 0; i < m_NormalTapNum; ++i) {
        const DrawResult pick = DrawUntil(i * width, (i + 1) * width, [&](int button) {
            return !IsNormalAttackHitIndex(button) && !Contains(picks, button);
        });
        // A forced pick was never tested, so it may repeat a button of the last attack. It is used
        // all the same, so the attack still gets its number of buttons.
        if (pick.isForced) Log::Warning("BattleMgr.LotteryHitIdx:抽選回数上限まで抽選されました");
        picks.push_back(pick.value);
    }
    // Stored only after the loop, because IsNormalAttackHitIndex must still see the last attack's
    // buttons while the new ones are drawn.
    m_NormalHitIdx = std::move(picks);
}

bool BattleMgr::IsNormalAttackHitIndex(int tapIdx) const {
    return Contains(m_NormalHitIdx, tapIdx);
}

void BattleMgr::SetNormalAttackInputResult(bool isSuccess, float timeLeft) {
    m_NormalAttackTimeLeft = timeLeft;
    m_IsNormalAttackSuccess = isSuccess;
    // Both limits are inclusive: 2.0 seconds left gives _2, 1.5 gives _1 and 0.9 gives _0.
    // GetRushBonusTime later turns these into 4, 3 and 2 seconds.
    m_NormalSpeedBonus = timeLeft >= kFastestTimeLeft ? NORMAL_SPEED_BONUS::_2
                         : timeLeft >= kFastTimeLeft  ? NORMAL_SPEED_BONUS::_1
                                                      : NORMAL_SPEED_BONUS::_0;
}

BattleMgr::Critical BattleMgr::CalcNormalAttackCritical(bool isSuccess) {
    // A failed input can't be critical, and it also takes the lower minigame rate in
    // CalcNormalDamage.
    if (!isSuccess) return {};
    return DrawCritical(BattleDefine::NORMAL_ATTACK_CRITICAL_PROBABILITY,
                        BattleDefine::NORMAL_ATTACK_CRITICAL_RATE);
}

BattleMgr::Damage BattleMgr::CalcNormalDamage(bool isSuccess, int attackPlaySide) const {
    Player& attacker = *GetPlayer(attackPlaySide);
    const Critical critical = CalcNormalAttackCritical(isSuccess);
    const float spread = Draw(BattleDefine::NORMAL_ATTACK_RANDOM_RATE);
    // With an attack of 1000, a successful input, a spread of 1 and no critical or bonus, this is
    // 1000 * 0.4 * 0.75 = 300. A critical makes it 450, and a failed input 210.
    const float damage = static_cast<float>(attacker.Status.Attack) * BattleDefine::NORMAL_ATTACK_RATE *
                         critical.rate * BattleDefine::GetNormalAttackMinigameRate(isSuccess) * spread *
                         BattleDefine::NORMAL_ATTACK_DAMAGE_RATE *
                         BattleDefine::GetCardScanBonus(attacker.IsHenshin) * GetCardCollectionBonus();
    return {CeilToInt(damage), critical.isCritical};
}

BattleMgr::Critical BattleMgr::CalcRushAttackCritical() {
    return DrawCritical(BattleDefine::RUSH_ATTACK_CRITICAL_PROBABILITY,
                        BattleDefine::RUSH_ATTACK_CRITICAL_RATE);
}

BattleMgr::Damage BattleMgr::CalcRushDamage(int rushCount, int attackPlaySide) const {
    Player& attacker = *GetPlayer(attackPlaySide);
    const Critical critical = CalcRushAttackCritical();
    const float spread = Draw(BattleDefine::RUSH_ATTACK_RANDOM_RATE);
    // With an attack of 1000, a spread of 1 and no critical or bonus, the first hit gives 1000 *
    // 0.3 * 0.75 = 225. The finisher, count 5, has a hit rate of 1.05, so 236.25 is rounded up to
    // 237.
    const float damage = static_cast<float>(attacker.Status.Attack) * BattleDefine::RUSH_ATTACK_RATE *
                         BattleDefine::GetRushAttackHitRate(rushCount) * critical.rate * spread *
                         BattleDefine::RUSH_ATTACK_DAMAGE_RATE *
                         BattleDefine::GetCardScanBonus(attacker.IsHenshin) * GetCardCollectionBonus();
    return {CeilToInt(damage), critical.isCritical};
}

int BattleMgr::CalcSpDamage(int count) {
    // Rounded up first, then clamped: a count of 10 gives 101 and is raised to 500, 60 gives 601,
    // and 1000 gives 10010 and is cut to 9999.
    return std::clamp(CeilToInt(static_cast<float>(count) * BattleDefine::SP_ATTACK_DAMAGE_RATE),
                      BattleDefine::SP_ATTACK_MINIMUM, BattleDefine::kSpAttackMaximum);
}

float BattleMgr::GetCardCollectionBonus(int* idx) const {
    const auto& steps = BattleDefine::CARD_COLLECTION_BONUS;
    // Climbs while the next step's card count is reached, which needs the table in ascending
    // order. With 20 cards it passes 1, 5 and 15 and stops before 25, so the step is 3 and the
    // factor 1.15.
    size_t step = 0;
    while (step + 1 < steps.size() && steps[step + 1].first <= m_ScanCardCount) ++step;
    if (idx) *idx = static_cast<int>(step);
    return steps[step].second;
}

bool BattleMgr::IsCardScanBonus() const {
    const Player* const hero = GetPlayer(kHero);
    return hero && hero->IsHenshin;
}

int BattleMgr::GetResultDifficultScore(int idx) {
    for (const auto& [difficult, score] : BattleDefine::RESULT_DIFFICULT_SCORE) {
        if (difficult == idx) return score;
    }
    // An index that isn't in the table scores like difficulty 0, that is 1000 points.
    return BattleDefine::RESULT_DIFFICULT_SCORE.front().second;
}

BATTLE_RANK BattleMgr::GetBattleRank(int score) {
    BATTLE_RANK reached = BattleDefine::TOTAL_SCORE.front().first;
    for (const auto& [rank, least] : BattleDefine::TOTAL_SCORE) {
        // The table ascends, so the last limit reached wins: 9500 passes C, B and A and stays at
        // A. A negative score passes none and keeps the C set above.
        if (score >= least) reached = rank;
    }
    return reached;
}
