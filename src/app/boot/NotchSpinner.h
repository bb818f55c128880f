#pragma once

#include "engine/base/Clocks.h"
#include "engine/scene/SceneNode.h"

/// One frame of a waiting sign that turns in notches, on unscaled time. `spinner` may be null.
inline void TurnSpinner(engine::SceneNode* spinner, float& timer) {
    constexpr float kInterval = 0.05f;
    constexpr float kNotch = -45.0f;
    if (!spinner) return;
    if (timer >= kInterval) {
        spinner->SetLocalEuler(spinner->LocalEuler() + engine::Vector3(0.0f, 0.0f, kNotch));
        timer -= kInterval;
    }
    timer += engine::FrameClock::UnscaledDelta();
}
