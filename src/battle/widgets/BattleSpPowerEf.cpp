/*
 * Flies a mote along a curve and runs an action on arrival. SetStartPos turns the touched point
 * into a canvas position, bends the way with an entry of m_Tbl and starts a lerp from 0 to 1.
 * Job_Loop then reads the position off the curve until the lerp ends. One widget carries one
 * flight at a time, since a new launch replaces the stored action.
 */
#include "battle/widgets/BattleSpPowerEf.h"

#include "battle/BattleSound.h"
#include "core/QelMath.h"
#include "engine/ui/Canvas.h"
#include "ui2d/layers/QelUISetHelper.h"

using engine::Vector2;

namespace {

struct Path {
    float bulge;
    bool isToTheRight;  ///< Seen along the way.
};

constexpr Path m_Tbl[BattleSpPowerEf::kPathCount] = {{10, false}, {6, false}, {2, false}, {4, true},
                                                     {8, true},   {4, true},  {2, false}, {6, false}};

}  // namespace

void BattleSpPowerEf::Reflect(engine::Type<BattleSpPowerEf>& type) {
    type.Base<BattleWidget>();
    type.Field("m_EndPos", &BattleSpPowerEf::m_EndPos);
    type.Field("MOVE_TIME", &BattleSpPowerEf::MOVE_TIME);
    type.Field("MOVE_DISTANCE", &BattleSpPowerEf::MOVE_DISTANCE);
}

void BattleSpPowerEf::SetStartPos(Vector2 touchPos, std::function<void()> action, int idx) {
    // The helper used below is looked up in InitOriginal, so the widget has to be set up by here.
    Prepare();
    m_StartPos = engine::ScreenToLocalPoint(*m_UISetHelper->UISetCanvas->Node(), touchPos,
                                            m_UISetHelper->UISetCamera->RefCamera())
                     .value_or(m_EndPos);
    m_AddScore = std::move(action);

    // `idx` is not checked and must lie from 0 to kPathCount - 1.
    const Path& path = m_Tbl[idx];
    const float heading = std::atan2(m_EndPos.y - m_StartPos.y, m_EndPos.x - m_StartPos.x);
    // The control point lies beside the start, at a right angle to the way. From (0, 0) to (0,
    // 400) the heading is 90 degrees; path 4 turns it to 0 and puts the point 50 * 8 = 400 to the
    // right, at (400, 0).
    const float sideways = heading + glm::radians(path.isToTheRight ? -90.0f : 90.0f);
    m_ControlPos = m_StartPos + MOVE_DISTANCE * path.bulge * Vector2(std::cos(sideways), std::sin(sideways));

    m_LerpTime.SetValue(0.0f);
    m_LerpTime.Start(1.0f, MOVE_TIME, LERP_MOVE_TYPE::S_IN_F_OUT);
    Node()->SetLocalScale(engine::Vector3(1.0f));
    Node()->SetLocalPosition({m_StartPos, 0.0f});
    In();
    m_isMove = true;
    BattleSound::PlaySE(SoundNo::PLOX_SE_0027);
}

void BattleSpPowerEf::InitOriginal() {
    BattleWidget::InitOriginal();
    m_UISetHelper = Node()->GetComponentInParents<QelEngineBase::QelUISetHelper>();
}

void BattleSpPowerEf::Job_Loop() {
    // Without this check an idle mote would count as arrived, as its lerp is not active either.
    if (!m_isMove) return;
    if (m_LerpTime.IsActive()) {
        m_LerpTime.Update();
        const Vector2 point =
            QelEngineBase::QelMath::Bezier(m_StartPos, m_ControlPos, m_EndPos, m_LerpTime.Value());
        Node()->SetLocalPosition({point, 0.0f});
        return;
    }
    Out();
    // Cleared so that the action runs once for each flight.
    m_isMove = false;
    if (m_AddScore) m_AddScore();
}
