/*
 * Holds the widget slots, the job sequence and the flow class for a single attack. The binder's
 * slots feed the widget references, the layout list decides where buttons stand, and the tap
 * counters gather input until the result goes to BattleMgr. The counters and the tap time get
 * their starting values from their initialisers alone, so each attack needs a new flow object.
 */
#pragma once

#include "battle/flow/BattleFlowBase.h"

class BattleDamage;
class BattleNormalSpeedBonus;
class BattleTapTimer;
class BattleTouchInputButton;
class Cmn2DScript;

class FlowBattleNormalAttackObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER {
        TOUCH_INPUT_BUTTON_00,
        TOUCH_INPUT_BUTTON_01,
        TOUCH_INPUT_BUTTON_02,
        TOUCH_INPUT_BUTTON_03,
        TOUCH_INPUT_BUTTON_04,
        TOUCH_INPUT_BUTTON_05,
        TOUCH_INPUT_BUTTON_NUM,
        // Takes the value of the button count, 6, so the other widgets follow straight after
        // buttons 0 to 5 and NUM comes out as 12.
        NORMAL_SUCCESS = TOUCH_INPUT_BUTTON_NUM,
        NORMAL_FAILED,
        NORMAL_TAP_TIMER,
        NORMAL_TAP_TEXT,
        BATTLE_DAMAGE,
        SPEED_BONUS,
        NUM
    };
    FlowBattleNormalAttackObjectBinder() : ObjectBinder(NUM) {}
};

// Steps that must happen once are kept apart from the waits that are polled, as with
// NORMAL_ATTACK_READY and NORMAL_ATTACK_READY_WAIT.
enum class FlowBattleNormalAttackJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    NORMAL_ATTACK_READY,
    NORMAL_ATTACK_READY_WAIT,
    NORMAL_ATTACK_START,
    NORMAL_ATTACK_START_WAIT,
    NORMAL_ATTACK_INPUT_WAIT,
    NORMAL_ATTACK_INPUT_CHECK,
    NORMAL_ATTACK_SUCCESS,
    NORMAL_ATTACK_SUCCESS_WAIT,
    NORMAL_ATTACK_FAILED,
    NORMAL_ATTACK_FAILED_WAIT,
    NORMAL_ATTACK_FINISH,
    NORMAL_ATTACK_FINISH_START,
    NORMAL_ATTACK_FINISH_WAIT,
    END,
    END_WAIT
};

/// One normal attack: the hero winds up, and strikes if the player taps just the hit buttons in time.
/// Otherwise the enemy strikes back, which costs nothing but time.
class FlowBattleNormalAttack : public BattleFlowBase<FlowBattleNormalAttackJob> {
public:
    /// Where the buttons stand on one difficulty.
    struct TouchInputButtonInfo {
        static void Reflect(engine::Type<TouchInputButtonInfo>& type);
        const std::vector<engine::Vector2>& PositionList() const { return m_PositionList; }

        std::string m_Difficult = "難易度";  ///< A label.
        // Entry i is the local position of button i, and the length is the number of buttons used.
        std::vector<engine::Vector2> m_PositionList;
    };

    static void Reflect(engine::Type<FlowBattleNormalAttack>& type);

private:
    // Must not exceed the binder's six button slots, or the lookup would run on into
    // NORMAL_SUCCESS.
    static constexpr int kButtons = BattleDefine::NORMAL_ATTACK_BUTTON_NUM;

    void FlowJob(JOBNO Jobno) override;

    void TakeWidgets();
    void LayOutButtons();
    void GetReady();
    void SetClockRunning(bool isRunning);
    void OpenTapWindow();
    /// False once the window is to close.
    bool UpdateTapWindow();
    void CloseTapWindow();
    void Strike();
    void StrikeBack();
    void ShowDamage();

    // Indexed by difficulty. The default entries have no positions, and a layout without positions
    // shows no buttons.
    std::vector<TouchInputButtonInfo> TOUCH_INPUT_BUTTON_INFO_LIST{
        {"かんたん", {}}, {"ふつう", {}}, {"むずかしい", {}}};
    std::array<engine::Ref<BattleTouchInputButton>, kButtons> m_TouchInputButton;
    engine::Ref<Cmn2DScript> m_NormalAttackTapText;
    engine::Ref<BattleTapTimer> m_NormalTapTimer;
    engine::Ref<Cmn2DScript> m_NormalAttackSuccess;
    engine::Ref<Cmn2DScript> m_NormalAttackFailed;
    engine::Ref<BattleDamage> m_BattleDamage;
    engine::Ref<BattleNormalSpeedBonus> m_SpeedBonus;

    float m_NormalAttackTapTime = BattleDefine::NORMAL_ATTACK_TAP_WAIT_TIME;  ///< Seconds left to tap.
    // Different buttons tapped so far, right or wrong.
    int m_InputCount = 0;
    std::array<bool, kButtons> m_IsInput{};  ///< The button's tap has been counted.
    // Filled in by Strike and read by ShowDamage, so it means something only after a success.
    BattleMgr::Damage m_DamageResult;
    BattleMgr::HpRateChange m_HpRate;
};
