/*
 * Recognises the two swipes from the raw touches. In each frame TrackFingers must run before
 * Measure, since it drops indices that no longer fit the touch list, which Measure then reads
 * without a check. Start points, done flags and the timer carry over between frames.
 */
#include "cards/scan/BeltSwipe.h"

#include <cmath>

#include "engine/base/Clocks.h"
#include "engine/device/Input.h"
#include "engine/render/Screen.h"

using namespace engine;

bool BeltSwipe::Update(float movePow, float playTime) {
    TrackFingers();
    // With a movePow of 100, a screen 2560 wide asks for 200 pixels: a left swipe from x 900 to
    // 690 travels 210 and is done.
    const float distance = movePow * static_cast<float>(Screen::Width()) / Screen::kDefaultSize.x;
    Measure(m_tapIdxL, 1, distance, m_tapStartPosL, m_isSwipeL);
    Measure(m_tapIdxR, -1, distance, m_tapStartPosR, m_isSwipeR);
    // Measure zeroes the timer whenever it follows a finger, so it adds up only the time since
    // then.
    if (m_PlayTimer >= playTime) Clear();
    m_PlayTimer += FrameClock::Delta();
    return m_isSwipeL && m_isSwipeR;
}

void BeltSwipe::TrackFingers() {
    const std::span<const Touch> touches = Input::Touches();
    const int count = static_cast<int>(touches.size());
    if (m_tapIdxL >= count) m_tapIdxL = kNoFinger;
    if (m_tapIdxR >= count) m_tapIdxR = kNoFinger;

    const int middle = Screen::Width() / 2;
    for (int i = 0; i < count; ++i) {
        const bool isLeft = touches[i].position.x <= static_cast<float>(middle);
        if (touches[i].phase != TouchPhase::Moved) {
            if (m_tapIdxL == i) m_tapIdxL = kNoFinger;
            if (m_tapIdxR == i) m_tapIdxR = kNoFinger;
        } else if (isLeft && m_tapIdxL == kNoFinger) {
            m_tapIdxL = i;
        } else if ((!isLeft || m_RightFinger == RightFinger::Anywhere) && m_tapIdxR == kNoFinger) {
            m_tapIdxR = i;
        }
    }
}

void BeltSwipe::Measure(int touchIndex, int direction, float distance, Vector2& start, bool& isDone) {
    if (touchIndex == kNoFinger || isDone) {
        start = {};
        return;
    }
    const Vector2 position = Input::Touches()[touchIndex].position;
    if (start == Vector2{}) start = position;
    const float travelled = static_cast<float>(direction) * std::floor(start.x - position.x);
    isDone = travelled > 0 && travelled >= distance;
    m_PlayTimer = 0.0f;
}
