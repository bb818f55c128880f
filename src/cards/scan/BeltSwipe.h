#pragma once

#include "engine/base/Math.h"

/// The belt's gesture: one finger swipes to the left and one to the right, together or one after the other.
/// A finger that pauses is measured afresh.
class BeltSwipe {
public:
    /// Where the finger of the right swipe may be. That of the left one must be in the left half.
    enum class RightFinger { InRightHalf, Anywhere };

    explicit BeltSwipe(RightFinger rightFinger) : m_RightFinger(rightFinger) {}

    void Clear() { *this = BeltSwipe(m_RightFinger); }
    /// Call it once a frame; true once both swipes are done. `movePow` is a swipe's length on a screen 1280
    /// pixels wide. A done swipe is forgotten after `playTime` seconds without progress on the other.
    bool Update(float movePow, float playTime);

private:
    static constexpr int kNoFinger = -1;

    void TrackFingers();
    /// `direction` is 1 for the left swipe and -1 for the right one.
    void Measure(int touchIndex, int direction, float distance, engine::Vector2& start, bool& isDone);

    RightFinger m_RightFinger;
    float m_PlayTimer = 0.0f;
    bool m_isSwipeL = false;
    bool m_isSwipeR = false;
    engine::Vector2 m_tapStartPosL{};  ///< Zero until it has started.
    engine::Vector2 m_tapStartPosR{};
    int m_tapIdxL = kNoFinger;  ///< A place in the list of touches.
    int m_tapIdxR = kNoFinger;
};
