#pragma once

#include <array>

#include "core/agent/QelSingletonAgent.h"

/// Turns the first touch into taps, flicks and swipes, and keeps a table of switches that the keyboard, the
/// thirds of the screen and code can press.
class GameInput : public QelEngineBase::QelSingletonAgent<GameInput> {
public:
    // clang-format off
    enum class SW {
        LA, LB, LC, RA, RB, RC,
        LEVER_U, LEVER_D, LEVER_L, LEVER_R,
        LEVER_U_NORBOUND, LEVER_D_NORBOUND, LEVER_L_NORBOUND, LEVER_R_NORBOUND,
        DRUM_MAIN, DRUM_SIDE,
        M_TEST, M_ENTER, M_SERVICE, M_UP, M_DOWN, D_COIN_IN,
        A, B, C, SELECT_L, SELECT_R,
        BUTTON_ALL, BUTTON_ALL_L, BUTTON_ALL_R, LEVER_ALL,
        DRUM_ALL, DRUM_MAIN_L, DRUM_MAIN_R, DRUM_SIDE_L, DRUM_SIDE_R
    };
    // clang-format on
    enum class FlickDirection { NONE, TAP, UP, RIGHT, DOWN, LEFT };
    using SwipeDirection = FlickDirection;

    struct SwInfo {
        bool IsTrig() const { return state && !stateBefore; }
        bool IsRelease() const { return !state && stateBefore; }

        bool state = false;
        bool stateBefore = false;
        bool repeat = false;
        float repeatTime = 0.0f;  ///< Seconds to the next pulse.
        int trigCount = 0;
        bool trigReq = false;
        float reboundTime = 0.0f;  ///< A rebound is followed only while this is 0, which it stays.
    };

    struct SwRawInfo {
        bool IsTrig() const { return state && trigger; }
        /// After a press, further ones within `HoldTime` seconds do not trigger. Negative: all do.
        void SetFlag(bool Flag, float HoldTime);
        void ClearTrig();

        bool state = false;
        bool trigger = false;
        float timer = 0.0f;
    };

    static void Reflect(engine::Type<GameInput>& type);
    static void OnBeforeSceneLoadRuntimeMethod() {
        InitializeOnBeforeSceneLoad("System/Templates/GameInput");
    }

    /// Decided when the finger lifts, and NONE again in the next frame.
    FlickDirection NowFlick() const { return m_NowFlick; }
    FlickDirection GetNowFlick() const { return m_NowFlick; }
    void SetNowFlick(FlickDirection flick) { m_NowFlick = flick; }
    /// Follows the finger while it moves.
    SwipeDirection NowSwipe() const { return m_NowSwipe; }
    SwipeDirection GetNowSwipe() const { return m_NowSwipe; }
    void SetNowSwipe(SwipeDirection swipe) { m_NowSwipe = swipe; }
    /// Pixels along the axis on which the finger has come farther.
    float GetSwipeRange() const { return std::max(SwipeRange.x, SwipeRange.y); }
    engine::Vector2 GetSwipeRangeVec() const;
    /// Counts a frame without touches; after NoneCountMax of them the gestures are forgotten.
    void ResetParameter();

    // While the game is paused, only the System forms see a switch.

    bool IsTrig(SW sw) const { return !PauseGame && IsSystemTrig(sw); }
    bool IsTrigRaw(SW sw) const { return IsTrig(sw); }
    bool IsHold(SW sw) const { return !PauseGame && IsSystemHold(sw); }
    bool IsHoldRaw(SW sw) const { return IsHold(sw); }
    bool IsRelease(SW sw) const { return !PauseGame && m_SwState[sw].IsRelease(); }
    /// Pulses at the press, a quarter of a second later, and then about eleven times a second.
    bool IsRepeat(SW sw) const { return !PauseGame && m_SwState[sw].repeat; }
    /// For a bundle, how many of its members were pressed in this frame.
    int GetTrigCount(SW sw) const { return PauseGame ? 0 : m_SwState[sw].trigCount; }
    bool IsSystemTrig(SW sw) const { return m_SwState[sw].IsTrig(); }
    bool IsSystemHold(SW sw) const { return m_SwState[sw].state; }
    void SetPauseGame(bool pause) { PauseGame = pause; }

    /// Turns the switch, or a bundle's first member, on for the next frame.
    void SetTrig(SW sw);
    /// Presses the switch's key for the next frame.
    void SetKeyState(SW sw) { m_TouchInputPool[sw] = true; }

private:
    static constexpr size_t kSwitchCount = static_cast<size_t>(SW::DRUM_SIDE_R) + 1;

    template <class T>
    struct PerSwitch : std::array<T, kSwitchCount> {
        T& operator[](SW sw) { return this->at(static_cast<size_t>(sw)); }
        const T& operator[](SW sw) const { return this->at(static_cast<size_t>(sw)); }
    };

    void OnUpdate() override;
    /// Before all who ask.
    int UpdateOrder() const override { return -1; }

    void ReadKeys();
    void ReadTouch();
    void UpdateSwitch(SW sw);

    engine::Vector2 FlickMinRange{30.0f};  ///< Pixels within which a touch is a tap.
    engine::Vector2 SwipeMinRange{50.0f};
    int NoneCountMax = 1;

    int NoneCountNow = 0;
    engine::Vector2 SwipeRange{0.0f};
    engine::Vector2 InputSTART{0.0f};
    engine::Vector2 InputMOVE{0.0f};
    engine::Vector2 InputEND{0.0f};
    FlickDirection m_NowFlick = FlickDirection::NONE;
    SwipeDirection m_NowSwipe = SwipeDirection::NONE;

    PerSwitch<SwInfo> m_SwState{};
    PerSwitch<SwRawInfo> m_SwRawState{};
    PerSwitch<bool> m_KeyState{};
    PerSwitch<bool> m_JvState{};  ///< A second source of presses, which nothing feeds yet.
    PerSwitch<bool> m_TouchInputPool{};
    bool ToggleFlag = false;  ///< M_TEST, which its key switches on and off.
    bool PauseGame = false;
};
