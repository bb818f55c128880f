#pragma once

#include "battle/flow/BattleFlowBase.h"
#include "battle/state/SpRating.h"

class BattleDamage;
class BattleSpAura;
class BattleSpCount;
class BattleSpPowerEf;
class BattleSpResult;
class BattleTouchInputIcon;
class Cmn2DScript;

class FlowBattleSpAttackObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER {
        SP_CUTIN,
        SP_START,
        SP_CHARGE_TEXT,
        SP_RESULT,
        SP_AURA,
        SP_COUNT,
        SP_POWER_EF,
        EF_PARENT,
        TOUCH_INPUT_ICON_00,
        TOUCH_INPUT_ICON_01,
        SP_ATTACK_START,
        SP_DAMAGE,
        NUM
    };
    FlowBattleSpAttackObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowBattleSpAttackJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    SP_ATTACK_CUTIN,
    SP_ATTACK_CUTIN_WAIT,
    SP_ATTACK_MINIGAME_READY_01,
    SP_ATTACK_MINIGAME_READY_02,
    SP_ATTACK_MINIGAME,
    SP_ATTACK_MINIGAME_WAIT,
    SP_ATTACK_MINIGAME_FINISH,
    SP_ATTACK_MINIGAME_FINISH_WAIT,
    SP_ATTACK_MINIGAME_OUT_WAIT,
    SP_ATTACK_START,
    SP_ATTACK_START_WAIT,
    SP_ATTACK_START_OUT_WAIT,
    SP_ATTACK,
    SP_ATTACK_WAIT,
    SP_ATTACK_HIT,
    SP_ATTACK_HIT_WAIT,
    END,
    END_WAIT
};

/// Ends a won battle. The player taps as fast as possible; each tap sends a particle to the counter, and the
/// count decides the damage that follows the hero's video. It leaves the screen covered.
class FlowBattleSpAttack : public BattleFlowBase<FlowBattleSpAttackJob> {
public:
    struct ST_RATING_INFO {
        static void Reflect(engine::Type<ST_RATING_INFO>& type);

        std::string Name;
        int Value = 0;  ///< The least score.
        SP_RATING_COLOR Color = SP_RATING_COLOR::ORANGE;
        SP_RATING_MOJI Moji = SP_RATING_MOJI::NONE;
    };

    static void Reflect(engine::Type<FlowBattleSpAttack>& type);

    float NowScore() const { return m_NowScore; }

private:
    void FlowStart() override;
    void FlowJob(JOBNO Jobno) override;
    void FlowDestroy() override;

    void StartCharge();
    void WaitForChargeCall();
    void OpenTapWindow();
    void UpdateTapWindow();
    void CreateTouchEf(engine::Vector2 touchPos);
    /// A particle has reached the counter.
    void AddScore();
    void CheerThresholds();
    void ShowRating();
    void StartVideo();
    void StartFall();
    void ShowDamage();

    int SP_POWER_EF_NUM = 50;
    int SP_POWER_MAX = 999;
    float ADD_SPEED = 1.8f;  ///< For each touch. Also the least that a particle scores.
    float MAX_SPEED = 8.0f;
    float REDUCE_SPEED = 0.1f;           ///< For each frame without a finger.
    float SP_ATTACK_UI_OUT_TIME = 1.4f;  ///< Seconds into the enemy's fall at which the damage shows.
    std::vector<ST_RATING_INFO> m_RatingInfoList;  ///< Highest first.

    std::array<engine::Ref<BattleTouchInputIcon>, 2> m_TouchInputIcon;
    engine::Ref<Cmn2DScript> m_SpCutin;
    engine::Ref<Cmn2DScript> m_SpChargeText;
    engine::Ref<Cmn2DScript> m_SpStart;
    engine::Ref<BattleSpResult> m_SpResult;
    engine::Ref<BattleSpAura> m_SpAura;
    engine::Ref<BattleSpCount> m_SpCount;
    std::vector<engine::Ref<BattleSpPowerEf>> m_SpPowerEfList;
    engine::Ref<Cmn2DScript> m_SpAttackStart;
    engine::Ref<BattleDamage> m_SpDamage;

    float m_OldScore = 0.0f;  ///< At the last look at the thresholds.
    float m_NowScore = 0.0f;
    float m_AddScore = 0.0f;  ///< The tap speed: what the next particle will score.
    SP_RATING_MOJI m_Moji = SP_RATING_MOJI::NONE;
    int m_SpAttackDamage = 0;
    bool m_IsPlayFirstTapVoice = false;
    bool m_IsChangeVolume = false;

    static inline int idx = 0;  ///< The path that the next particle takes.
};
