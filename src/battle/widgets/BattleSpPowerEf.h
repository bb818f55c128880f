#pragma once

#include "battle/widgets/BattleWidget.h"
#include "core/time/LerpBase.h"

namespace QelEngineBase {
class QelUISetHelper;
}

/// A mote of power that flies in a curve from a finger to the special attack's counter. Its parent stands at
/// the middle of the canvas.
class BattleSpPowerEf : public BattleWidget {
public:
    static constexpr int kPathCount = 8;

    static void Reflect(engine::Type<BattleSpPowerEf>& type);

    /// Launches it from a screen point on the path `idx`. `action` runs when it arrives.
    void SetStartPos(engine::Vector2 touchPos, std::function<void()> action, int idx);

private:
    void InitOriginal() override;
    void Job_Loop() override;

    engine::Vector2 m_EndPos{0.0f};
    float MOVE_TIME = 0.5f;
    float MOVE_DISTANCE = 50.0f;  ///< The unit of a path's bulge.
    LerpFloat m_LerpTime;         ///< How much of the way it has come.
    engine::Vector2 m_ControlPos{0.0f};
    engine::Vector2 m_StartPos{0.0f};
    bool m_isMove = false;
    engine::Ref<QelEngineBase::QelUISetHelper> m_UISetHelper;
    std::function<void()> m_AddScore;
};
