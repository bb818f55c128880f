#pragma once

#include "engine/base/Math.h"

namespace engine {
class Camera;
}

/// The first touch, as it is.
struct TouchInput {
    /// None, and then the members of engine::TouchPhase.
    enum class TouchInfo { None = -1, Began, Moved, Stationary, Ended, Canceled };

    static TouchInfo GetTouch();
    /// In screen pixels; zero without a touch.
    static engine::Vector3 GetRawTouchPosition();
    /// On a screen of 1920 x 1080; on an upright one, half the height is 1140.
    static engine::Vector3 GetTouchPosition();
    /// Of that scaled position; zero without a camera.
    static engine::Vector3 GetTouchWorldPosition(const engine::Camera* camera);
    /// Whether any finger is over a graphic that takes touches.
    static bool IsPointerOverSceneNode();
    static void SetMultiTouch(bool canMultiTouch);

    /// What GetRawTouchPosition last found.
    static inline engine::Vector3 TouchPosition{0.0f};
};
