/*
 * Turns the frame clock's delta into game time by multiplying it with the WorldSpeed factor of a
 * layer. The 2D and 3D animation speeds and the error stop flag are a separate matter: they are
 * kept in one shared state, and the delta times do not depend on them.
 */
#include "core/time/QelTimer.h"

#include "core/QelMath.h"
#include "core/time/WorldSpeed.h"
#include "engine/base/Clocks.h"

using engine::FrameClock;

namespace QelEngineBase {
namespace {

struct TimerState {
    float m_3DTimeSpeed = 1.0f;
    float m_2DTimeSpeed = 1.0f;
    bool m_bIsErrorStop = false;
};

TimerState& State() {
    return engine::Engine::Service<TimerState>();
}

}  // namespace

float QelTimer::GetDeltaTime() {
    return FrameClock::Delta() * WorldSpeed::I()->GetComponentSpeed(WorldSpeed::COMPONENT_LAYER::FLOW);
}

float QelTimer::GetDeltaTimeUI() {
    return FrameClock::Delta() * WorldSpeed::I()->GetComponentSpeed(WorldSpeed::COMPONENT_LAYER::UI);
}

float QelTimer::GetTimeScale() {
    // A frame of 1/30 second at flow speed 1 counts as 2. With a target rate of 0 each frame
    // counts as 1, whatever its length.
    const float frames = FrameClock::TargetRate() != 0 ? GetDeltaTime() / (1.0f / DEFAULT_FRAME_RATE) : 1.0f;
    return frames * FrameClock::TimeScale();
}

float QelTimer::Get2DSpeed() {
    return State().m_2DTimeSpeed;
}

float QelTimer::Get3DSpeed() {
    return State().m_3DTimeSpeed;
}

void QelTimer::Set2DSpeed(float Speed) {
    State().m_2DTimeSpeed = QelMath::ClampCs(Speed, 0.0f, MAX_ANIME_SPEED);
}

void QelTimer::Set3DSpeed(float Speed) {
    State().m_3DTimeSpeed = QelMath::ClampCs(Speed, 0.0f, MAX_ANIME_SPEED);
}

void QelTimer::SetErrorStop(bool flg) {
    State().m_bIsErrorStop = flg;
}

bool QelTimer::GetErrorStop() {
    return State().m_bIsErrorStop;
}

}  // namespace QelEngineBase
