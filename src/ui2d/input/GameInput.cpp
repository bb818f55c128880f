/*
 * Works out, once per update, the state of every switch and the gesture of the first touch.
 * OnUpdate moves the last states aside, gathers keys and touch into m_KeyState, and then settles
 * the switches in ascending order, so that a bundle reads members already settled. Press and
 * release are differences between state and stateBefore, so both must be shifted exactly once per
 * update. Requests made by code wait in flags that the next update consumes.
 */
#include "ui2d/input/GameInput.h"

#include <map>

#include "core/time/QelTimer.h"
#include "engine/base/Clocks.h"
#include "engine/device/Input.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

using SW = GameInput::SW;
using enum GameInput::SW;

constexpr float kFirstRepeat = 0.25f;
constexpr float kNextRepeat = 0.091f;

// A switch without an entry has no key, and ReadKeys starts it from off in each update.
const std::map<SW, Key> SWKeyTable{
    {LA, Key::S},
    {LB, Key::Z},
    {LC, Key::X},
    {RA, Key::F},
    {RB, Key::C},
    {RC, Key::V},
    {LEVER_U, Key::Up},
    {LEVER_D, Key::Down},
    {LEVER_L, Key::Left},
    {LEVER_R, Key::Right},
    {M_TEST, Key::Home},
    {M_ENTER, Key::Return},
    {M_SERVICE, Key::Delete},
    {M_UP, Key::PageUp},
    {M_DOWN, Key::PageDown},
    {D_COIN_IN, Key::Insert},
};

/// A bundle is on while any of its members is. Members have lower values, and so are updated first.
const std::map<SW, std::vector<SW>> BundleList{
    {DRUM_MAIN, {LEVER_U, LEVER_D, LA}},
    {DRUM_SIDE_L, {LEVER_L, LB}},
    {DRUM_SIDE_R, {LEVER_R, LC}},
    {DRUM_ALL, {LEVER_U, LEVER_D, LEVER_L, LEVER_R, LA, RA, LB, RB, LC, RC}},
    {A, {LA, RA}},
    {B, {LB, RB}},
    {C, {LC, RC}},
    {SELECT_L, {LEVER_L_NORBOUND, LB, RB}},
    {SELECT_R, {LEVER_R_NORBOUND, LC, RC}},
    {BUTTON_ALL, {LA, LB, LC, RA, RB, RC}},
    {BUTTON_ALL_L, {LA, LB, LC}},
    {BUTTON_ALL_R, {RA, RB, RC}},
    {LEVER_ALL, {LEVER_U, LEVER_D, LEVER_L, LEVER_R}},
};

/// The first of each pair is switched on with the second, after the bundles have been worked out.
constexpr std::pair<SW, SW> ReboundList[]{
    {LEVER_U_NORBOUND, LEVER_D}, {LEVER_D_NORBOUND, LEVER_U}, {LEVER_L_NORBOUND, LEVER_R},
    {LEVER_R_NORBOUND, LEVER_L}, {DRUM_MAIN_L, LEVER_U},      {DRUM_MAIN_R, LEVER_D},
    {DRUM_SIDE_L, LEVER_L},      {DRUM_SIDE_R, LEVER_R},
};

// An empty span tells the callers that the switch is no bundle. The span points into the constant
// table and so stays valid.
std::span<const SW> MembersOf(SW sw) {
    const auto bundle = BundleList.find(sw);
    return bundle == BundleList.end() ? std::span<const SW>() : bundle->second;
}

// With a range of 30 by 30, a move of (20, 30) is a TAP, as the limits are inclusive, and (40,
// -35) is RIGHT. On a tie such as (40, 40) the vertical axis wins.
GameInput::FlickDirection DirectionOf(Vector2 move, Vector2 tapRange) {
    using enum GameInput::FlickDirection;
    const Vector2 distance = glm::abs(move);
    if (distance.x <= tapRange.x && distance.y <= tapRange.y) return TAP;
    if (distance.x > distance.y) return move.x >= 0.0f ? RIGHT : LEFT;
    return move.y >= 0.0f ? UP : DOWN;
}

// At a width of 1000 a third is 333: x below 333 gives LB, above 667 LC, and both borders belong
// to the middle, LA.
SW ZoneOf(float x) {
    const int third = Screen::Width() / 3;
    if (x < static_cast<float>(third)) return LB;
    return x > static_cast<float>(Screen::Width() - third) ? LC : LA;
}

}  // namespace

void GameInput::SwRawInfo::SetFlag(bool Flag, float HoldTime) {
    if (Flag) {
        if (HoldTime >= 0.0f && timer == 0.0f) timer = HoldTime;
        // With a HoldTime of 0.3, a first press sets the timer to 0.3 and triggers. A new press
        // while 0.1 is left keeps the timer, fails the comparison and does not trigger.
        trigger = !state && (HoldTime < 0.0f || timer == HoldTime);
    }
    state = Flag;
}

void GameInput::SwRawInfo::ClearTrig() {
    trigger = false;
    // Clamped at 0 because SetFlag restarts the timer only when it is exactly 0.
    timer = std::max(timer - FrameClock::Delta(), 0.0f);
}

void GameInput::Reflect(Type<GameInput>& type) {
    type.Field("FlickMinRange", &GameInput::FlickMinRange);
    type.Field("SwipeMinRange", &GameInput::SwipeMinRange);
    type.Field("NoneCountMax", &GameInput::NoneCountMax);
}

Vector2 GameInput::GetSwipeRangeVec() const {
    return m_NowSwipe == SwipeDirection::NONE ? Vector2(0.0f) : InputMOVE - InputSTART;
}

void GameInput::ResetParameter() {
    // With the default NoneCountMax of 1 the first call already clears the gestures.
    if (++NoneCountNow < NoneCountMax) return;
    NoneCountNow = 0;
    m_NowFlick = FlickDirection::NONE;
    m_NowSwipe = SwipeDirection::NONE;
    SwipeRange = Vector2(0.0f);
}

void GameInput::SetTrig(SW sw) {
    const std::span<const SW> members = MembersOf(sw);
    // A bundle is pressed through its first member: SetTrig(A) requests LA, and A follows because
    // LA is on.
    m_SwState[members.empty() ? sw : members.front()].trigReq = true;
}

void GameInput::OnUpdate() {
    for (SwRawInfo& raw : m_SwRawState) raw.ClearTrig();
    // Must come before ReadKeys, whose rapid fire looks at stateBefore.
    for (SwInfo& info : m_SwState) info.stateBefore = std::exchange(info.state, false);
    ReadKeys();
    ReadTouch();
    for (size_t index = 0; index < kSwitchCount; ++index) UpdateSwitch(static_cast<SW>(index));
    for (const auto& [follower, leader] : ReboundList) {
        if (m_SwState[follower].reboundTime == 0.0f && m_SwState[leader].state)
            m_SwState[follower].state = true;
    }
}

void GameInput::ReadKeys() {
    const bool shift = Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift);
    for (size_t index = 0; index < kSwitchCount; ++index) {
        const SW sw = static_cast<SW>(index);
        const auto key = SWKeyTable.find(sw);
        bool& pressed = m_KeyState[sw];
        if (key == SWKeyTable.end()) {
            pressed = false;
        } else if (sw == M_TEST) {
            // Reacts to the key going down, not to its being held, or the flag would flip in every
            // frame.
            if (Input::WentDown(key->second)) ToggleFlag = !ToggleFlag;
            pressed = ToggleFlag;
        } else if (!shift) {
            pressed = Input::IsHeld(key->second);
        } else if (Input::IsHeld(key->second)) {
            // With shift held, the switch is on in every other frame, so each second frame counts
            // as a new press.
            pressed = !m_SwState[sw].stateBefore;  // Rapid fire.
        }
        if (std::exchange(m_TouchInputPool[sw], false)) pressed = true;
    }
}

void GameInput::ReadTouch() {
    if (Input::Touches().empty()) {
        if (m_NowFlick != FlickDirection::NONE || m_NowSwipe != SwipeDirection::NONE) ResetParameter();
        return;
    }
    const Touch& touch = Input::Touches().front();
    // Set after ReadKeys, which would otherwise overwrite it.
    m_KeyState[ZoneOf(touch.position.x)] = true;
    switch (touch.phase) {
        case TouchPhase::Began:
            InputSTART = touch.position;
            m_NowFlick = FlickDirection::NONE;
            break;
        case TouchPhase::Moved:
            InputMOVE = Input::PointerPosition();
            SwipeRange = glm::abs(InputMOVE - InputSTART);
            m_NowSwipe = DirectionOf(InputMOVE - InputSTART, SwipeMinRange);
            break;
        case TouchPhase::Ended:
            InputEND = touch.position;
            // With the default ranges, lifting after 40 pixels to the right is a RIGHT flick,
            // while a swipe of that length still reads as TAP.
            m_NowFlick = DirectionOf(InputEND - InputSTART, FlickMinRange);
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled: break;
    }
}

void GameInput::UpdateSwitch(SW sw) {
    SwInfo& info = m_SwState[sw];
    const std::span<const SW> members = MembersOf(sw);
    // The request stands first so that it is consumed in any case; behind another true operand it
    // would be skipped and fire in a later frame.
    info.state = std::exchange(info.trigReq, false) || m_KeyState[sw] || m_JvState[sw] ||
                 std::ranges::any_of(members, [this](SW member) { return IsSystemHold(member); });

    info.repeat = info.IsTrig();
    if (info.IsTrig()) {
        info.repeatTime = kFirstRepeat;
    } else if (info.state) {
        info.repeatTime -= QelEngineBase::QelTimer::GetDeltaTime();
        info.repeat = info.repeatTime <= 0.0f;
        // Restarts from the full interval, so time overshot in a long frame is not made up by
        // extra pulses.
        if (info.repeat) info.repeatTime = kNextRepeat;
    }

    const auto pressedMembers =
        std::ranges::count_if(members, [this](SW member) { return m_SwState[member].IsTrig(); });
    // If LA is held and RA goes down, A has no new press but a count of 1; both pressed together
    // give 2. A plain switch gives 0 or 1.
    info.trigCount = members.empty() ? info.IsTrig() : static_cast<int>(pressedMembers);
}
