#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

// clang-format off
/// Keys go by their place on a US keyboard.
enum class Key : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Return, Escape, Space, Tab, Backspace, Delete, Insert,
    Comma, Period, Slash, Minus, Equals, LeftBracket, RightBracket, Backslash,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;  ///< The same from Began to the end, while the place in the list may change.
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    Vector2 delta{};  ///< Since the previous frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does in this frame. Positions are screen pixels from the bottom left.
class Input {
public:
    /// In the order in which the fingers came down; the left mouse button is one of them. Every touch has a
    /// frame of its own for Began and another for its end, however short it was.
    static std::span<const Touch> Touches();
    /// While off, only the first finger is reported. It starts on.
    static void SetMultiTouch(bool enabled);
    static bool IsMultiTouch();

    // The pointer is the first touch, and between touches the mouse.

    static Vector2 PointerPosition();
    static bool PointerWentDown();
    static bool IsPointerHeld();
    static bool PointerWentUp();
    /// Notches in this frame; y is positive away from the player.
    static Vector2 Wheel();

    /// A key is held for at least the frame in which it went down.
    static bool IsHeld(Key key);
    static bool WentDown(Key key);
    /// As WentDown, and again each time the keyboard repeats the key. For editing text.
    static bool WasTyped(Key key);
    static const std::string& TypedText();
};

/// Where the window, the walks and the tests report events. They show in Input from the next frame on.
class InputFeed {
public:
    static void FingerDown(int finger, Vector2 position);
    static void FingerMove(int finger, Vector2 position);
    static void FingerUp(int finger);
    /// Began in the next frame, Ended in the one after.
    static void Tap(Vector2 position, int finger = 0);

    /// The mouse moved with no button held.
    static void Hover(Vector2 position);
    static void Scroll(Vector2 notches);

    /// For a key that is already held, this is a repeat.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    /// Held in the next frame, released in the one after.
    static void PressKey(Key key);
    static void Type(std::string_view text);

    /// Cancels all touches and releases all keys, as when the window loses the focus.
    static void ReleaseAll();
};

}  // namespace engine
