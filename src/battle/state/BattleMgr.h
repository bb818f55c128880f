#pragma once

#include <map>
#include <vector>

#include "battle/state/BattleDefine.h"
#include "battle/state/Stage.h"
#include "cards/CardEnums.h"

class Player;

/// The state and the rules of the one battle that can run at a time. The application's root owns and steps
/// it. An operation that cannot be done logs an error and gives an empty value.
class BattleMgr {
public:
    /// The sequences that are the same for every hero.
    enum class TIMELINE_NO {
        BATTLE_ENEMY_ENTRY,
        BATTLE_TOLVAN_SELECT,
        BATTLE_APPEAR,
        BATTLE_START,
        BATTLE_ATTACK_READY,
        BATTLE_HIT,
        BATTLE_ENEMY_ATK,
        BATTLE_NORMAL_DAMAGE,
        BATTLE_SP_ATTACK,
        BATTLE_ENEMY_DOWN,
        BATTLE_WIN,
        BATTLE_LOSE,
        RESULT,
        NUM
    };

    /// The paths of one rush hit's two sequences.
    struct RushPair {
        std::string leadIn;
        std::string strike;
    };
    struct Critical {
        bool isCritical = false;
        float rate = 1.0f;
    };
    struct Damage {
        int damage = 0;
        bool isCritical = false;
    };
    struct HpRateChange {
        float before = 0.0f;
        float after = 0.0f;
    };

    // The play sides.
    static constexpr int kHero = 0;
    static constexpr int kEnemy = 1;

    static constexpr CHAR_NO kDefaultEnemy{1};
    /// Stands in for a hero, or a hero's video, that is missing.
    static constexpr CHAR_NO kFallbackHero{2};

    BattleMgr();
    ~BattleMgr();

    /// For a new battle. The participants stay.
    void Init();
    void Reset() {}
    /// Unloads the stage and releases both participants.
    void Delete();
    void Update();

    // Stage and participants

    ::Stage& Stage() { return m_Stage; }
    /// Null for an empty side.
    Player* GetPlayer(int playSide) const;
    bool SetChara(int playSide, CHAR_NO charNo, bool isHenshin);
    /// The side must hold a participant.
    bool LoadChara(int playSide);
    bool IsLoadEndAll() const;

    // Clock

    /// Seconds left.
    float Timer() const { return m_Timer; }
    void StartTimer(float time);
    void PauseTimer() { m_IsTimerUpdate = false; }
    void RestartTimer() { m_IsTimerUpdate = true; }
    bool IsTimeUp() const { return m_Timer <= 0.0f; }

    // Difficulty and outcome

    int Difficult() const { return m_Difficult; }
    /// Clamped to 0..2.
    void SetDifficult(int difficult);
    bool IsWin() const { return m_IsWin; }
    void SetIsWin(bool isWin) { m_IsWin = isWin; }
    /// The player gave up in the hero choice.
    bool IsBinderBack() const { return m_IsBinderBack; }
    void SetIsBinderBack(bool isBinderBack) { m_IsBinderBack = isBinderBack; }
    /// Also counts what went beyond the enemy's hit points.
    int TotalDamage() const { return m_TotalDamage; }

    // Hit points

    float GetHpRate(int playSide) const;
    void SetDamage(int playSide, int damage);
    bool IsDown(int playSide) const;
    /// SetDamage for the enemy, with what its gauge is to show.
    HpRateChange DamageEnemy(int damage);

    // Normal attack

    void ResetNormalAttack();
    int NormalButtonNum() const { return m_NormalButtonNum; }
    void SetNormalAttackButtonNum(int num) { m_NormalButtonNum = num; }
    /// How many of the buttons are to be tapped.
    int NormalTapNum() const { return m_NormalTapNum; }
    const std::vector<int>& NormalHitIdx() const { return m_NormalHitIdx; }
    /// Draws the buttons to tap, each from its own share of the layout, avoiding those of the last attack.
    void LotteryHitIdx();
    bool IsNormalAttackHitIndex(int tapIdx) const;
    /// The speed bonus depends on the time alone.
    void SetNormalAttackInputResult(bool isSuccess, float timeLeft);
    bool IsNormalAttackSuccess() const { return m_IsNormalAttackSuccess; }
    float NormalAttackTimeLeft() const { return m_NormalAttackTimeLeft; }
    NORMAL_SPEED_BONUS NormalSpeedBonus() const { return m_NormalSpeedBonus; }
    int NormalAttackPlayCount() const { return m_NormalAttackPlayCount; }
    void AddNormalAttackPlayCount() { ++m_NormalAttackPlayCount; }

    // Rush attack

    void ResetRushAttack() { m_RushAttackHitCount = 0; }
    float GetRushBonusTime() const { return BattleDefine::GetRushAttackBonusTime(m_NormalSpeedBonus); }
    int RushAttackPlayCount() const { return m_RushAttackPlayCount; }
    void AddRushAttackPlayCount() { ++m_RushAttackPlayCount; }
    int RushAttackHitCount() const { return m_RushAttackHitCount; }
    int RushAttackAllHitCount() const { return m_RushAttackAllHitCount; }
    void AddRushAttackHitCount();

    // Damage and score. The attacking side must hold a participant.

    static Critical CalcNormalAttackCritical(bool isSuccess);
    Damage CalcNormalDamage(bool isSuccess, int attackPlaySide) const;
    static Critical CalcRushAttackCritical();
    /// `rushCount` is 1 to 4 for the tapped hits, and 5 for the finisher.
    Damage CalcRushDamage(int rushCount, int attackPlaySide) const;
    static int CalcSpDamage(int count);
    /// The damage factor. `idx` receives the step of CARD_COLLECTION_BONUS that has been reached.
    float GetCardCollectionBonus(int* idx = nullptr) const;
    bool IsCardScanBonus() const;
    static int GetResultDifficultScore(int idx);
    static BATTLE_RANK GetBattleRank(int score);

    // Sequences

    std::string GetTimelinePath(TIMELINE_NO timelineNo) const;
    std::string GetNormalStartTimelinePath(SYNCHRO_WEAPON_TYPE weaponType) const;
    std::string GetNormalTimelinePath(SYNCHRO_WEAPON_TYPE weaponType) const;
    std::string GetRushFinishTimelinePath(SYNCHRO_WEAPON_TYPE weaponType) const;
    std::vector<RushPair> GetRushTimelinePath(SYNCHRO_WEAPON_TYPE weaponType) const;
    /// Not the pair that it gave last.
    RushPair GetRandomRushTimelinePath(SYNCHRO_WEAPON_TYPE weaponType);
    /// All the fixed sequences, and all of one weapon, each once.
    std::vector<std::string> FixedTimelinePaths() const;
    std::vector<std::string> WeaponTimelinePaths(SYNCHRO_WEAPON_TYPE weaponType) const;

private:
    template <class Value>
    using ByWeapon = std::map<SYNCHRO_WEAPON_TYPE, Value>;

    static constexpr int kDefaultButtonNum = 4;

    void BuildTimelinePaths();

    std::map<TIMELINE_NO, std::string> TIMELINE_PATH;
    ByWeapon<std::string> NORMAL_TIMELINE_START_PATH;
    ByWeapon<std::string> NORMAL_TIMELINE_PATH;
    ByWeapon<std::vector<RushPair>> RUSH_TIMELINE_PATH;
    ByWeapon<std::string> RUSH_FINISH_TIMELINE_PATH;

    ::Stage m_Stage;
    std::array<std::shared_ptr<Player>, 2> m_PlayerList;
    int m_ScanCardCount = 0;  ///< In the binder when the battle began.
    int m_Difficult = 0;
    float m_Timer = 0.0f;
    bool m_IsTimerUpdate = false;

    int m_NormalButtonNum = kDefaultButtonNum;
    int m_NormalTapNum = 1;
    std::vector<int> m_NormalHitIdx{-1};
    bool m_IsNormalAttackSuccess = false;
    float m_NormalAttackTimeLeft = 0.0f;
    NORMAL_SPEED_BONUS m_NormalSpeedBonus = NORMAL_SPEED_BONUS::_0;
    int m_NormalAttackPlayCount = 0;

    int m_RushTimelinePlayIdx = -1;
    int m_RushAttackPlayCount = 0;
    int m_RushAttackAllHitCount = 0;
    int m_RushAttackHitCount = 0;

    bool m_IsWin = false;
    int m_TotalDamage = 0;
    bool m_IsBinderBack = false;
};
