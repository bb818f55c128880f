/*
 * Sets up, steps and tears down a battle: its stage, its two sides and its countdown. Init clears
 * the clock, the attack counters and the outcome, but leaves the participants, which SetChara
 * replaces and Delete releases. Update has to run in each frame, since it moves the stage's load,
 * the participants and the clock forward.
 */
#include "battle/state/BattleMgr.h"

#include "cards/database/CardListDBMgr.h"
#include "core/time/QelTimer.h"
#include "engine/base/Log.h"
#include "presentation/character/Player.h"

BattleMgr::BattleMgr() {
    BuildTimelinePaths();
}

BattleMgr::~BattleMgr() = default;

void BattleMgr::Init() {
    m_Stage.Delete();
    m_ScanCardCount = CardListDBMgr::I()->ScanTotalCount();
    SetDifficult(0);
    m_Timer = 0.0f;
    m_IsTimerUpdate = false;

    ResetNormalAttack();
    // No button has index -1, so the first draw of a battle has nothing to avoid.
    m_NormalHitIdx = {-1};
    m_NormalAttackPlayCount = 0;

    ResetRushAttack();
    m_RushTimelinePlayIdx = -1;
    m_RushAttackPlayCount = 0;
    m_RushAttackAllHitCount = 0;

    m_TotalDamage = 0;
    m_IsWin = false;
    m_IsBinderBack = false;
}

void BattleMgr::Delete() {
    m_Stage.Delete();
    for (auto& player : m_PlayerList) {
        // The slot is emptied before the participant's Delete runs, so GetPlayer already gives
        // null by then.
        if (player) std::exchange(player, nullptr)->Delete();
    }
}

void BattleMgr::Update() {
    m_Stage.Update();
    for (const auto& player : m_PlayerList) {
        if (player) player->Update();
    }
    // Stops at exactly 0: with 0.01 left and a frame of 0.016 the clock shows 0, not a negative
    // time.
    if (m_IsTimerUpdate) m_Timer = std::max(m_Timer - QelEngineBase::QelTimer::GetDeltaTime(), 0.0f);
}

Player* BattleMgr::GetPlayer(int playSide) const {
    if (playSide != kHero && playSide != kEnemy) {
        engine::Log::Error("BattleMgr.GetPlayer：playSideが範囲外です。");
        return nullptr;
    }
    return m_PlayerList[playSide].get();
}

bool BattleMgr::SetChara(int playSide, CHAR_NO charNo, bool isHenshin) {
    auto& player = m_PlayerList.at(playSide);
    if (player) player->Delete();
    player = std::make_shared<Player>(playSide, charNo, isHenshin);
    player->Init();
    return true;
}

bool BattleMgr::LoadChara(int playSide) {
    Player* const player = GetPlayer(playSide);
    return player && player->Load();
}

bool BattleMgr::IsLoadEndAll() const {
    // An empty side counts as loaded.
    return m_Stage.IsLoadEnd() && std::ranges::all_of(m_PlayerList, [](const auto& player) {
               return !player || player->IsLoadEnd();
           });
}

void BattleMgr::StartTimer(float time) {
    m_Timer = time;
    m_IsTimerUpdate = true;
}

void BattleMgr::SetDifficult(int difficult) {
    const auto& tapNums = BattleDefine::NORMAL_ATTACK_DIFFICULT_TAP_NUM;
    // The clamp keeps the index inside the table: 5 becomes 2, which asks for two taps.
    m_Difficult = std::clamp(difficult, 0, static_cast<int>(tapNums.size()) - 1);
    m_NormalTapNum = tapNums[m_Difficult];
}

void BattleMgr::ResetNormalAttack() {
    m_IsNormalAttackSuccess = false;
    m_NormalAttackTimeLeft = 0.0f;
    m_NormalSpeedBonus = NORMAL_SPEED_BONUS::_0;
    m_NormalButtonNum = kDefaultButtonNum;
}

void BattleMgr::AddRushAttackHitCount() {
    ++m_RushAttackAllHitCount;
    ++m_RushAttackHitCount;
}
