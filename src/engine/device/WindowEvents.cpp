/*
 * Empties SDL's event queue and turns each event into calls on InputFeed or the Engine. One
 * EventReader lives on as an engine service, because focus, the mouse press and the Ctrl key must
 * be remembered from one frame to the next. Mouse and touch positions both go through
 * Window::ToScreen, so Input sees a single coordinate system and a single kind of finger.
 */
#include "engine/device/WindowEvents.h"

#include <SDL.h>

#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Fixed numbers for the mouse and its mirror; touches start above them, so that both can be down
// at once without clashing.
constexpr int kMouseFinger = 0;
constexpr int kMirrorFinger = 1;
constexpr int kFirstScreenFinger = 2;

/// Keys that follow one another in both numberings.
struct KeyRun {
    SDL_Scancode firstCode;
    Key firstKey;
    int count = 1;
};

// A run relies on Key listing its members in SDL's order, so reordering Key breaks it. Digit0
// stands alone because SDL puts 0 after 9. The run from Comma also covers period and slash; the
// one from Minus covers equals, both brackets and backslash.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_COMMA, Key::Comma, 3},
    {SDL_SCANCODE_MINUS, Key::Minus, 5},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

Key KeyOf(SDL_Scancode code) {
    for (const KeyRun& run : kKeyRuns) {
        // For SDL_SCANCODE_C the offset from A is 2, giving the key two after Key::A. A code below
        // the run gives a negative offset and is passed over.
        const int offset = code - run.firstCode;
        if (offset >= 0 && offset < run.count)
            return static_cast<Key>(static_cast<int>(run.firstKey) + offset);
    }
    return Key::None;
}

// On a screen 1280 wide, x = 300 becomes 980; the height stays.
Vector2 Mirrored(Vector2 point) {
    return {static_cast<float>(Screen::Width()) - point.x, point.y};
}

class EventReader {
public:
    void Read(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Engine::Get().Terminate();
            case SDL_WINDOWEVENT: return ReadFocus(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return ReadButton(event.button);
            case SDL_MOUSEMOTION: return ReadMotion(event.motion);
            case SDL_MOUSEWHEEL: return InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return ReadFinger(event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return ReadKey(event.key);
            case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        }
    }

private:
    void ReadFocus(const SDL_WindowEvent& event) {
        // Waits only for the opposite of the present state, so repeated focus events and other
        // window events change nothing.
        if (event.event != (m_HasFocus ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED)) return;
        m_HasFocus = !m_HasFocus;
        if (!m_HasFocus) {
            // The releases may go to another window while focus is away. Without this, keys and
            // fingers would stay down, and the next motion would count as a drag.
            InputFeed::ReleaseAll();
            m_IsPressed = false;
        }
        Engine::Get().NotifyFocus(m_HasFocus);
    }

    void ReadKey(const SDL_KeyboardEvent& event) {
        m_IsControlHeld = (event.keysym.mod & KMOD_CTRL) != 0;
        (event.state == SDL_PRESSED ? InputFeed::KeyDown : InputFeed::KeyUp)(KeyOf(event.keysym.scancode));
    }

    void ReadButton(const SDL_MouseButtonEvent& event) {
        // SDL also makes mouse events out of touches. ReadFinger handles those touches, so taking
        // them here would count each one twice.
        if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
        m_IsPressed = event.state == SDL_PRESSED;
        if (m_IsPressed) {
            const Vector2 point = Window::ToScreen({event.x, event.y});
            InputFeed::FingerDown(kMouseFinger, point);
            // Ctrl matters only at the moment of the press: letting go of it during a drag keeps
            // the mirror, and pressing it later adds none.
            if (m_IsControlHeld) InputFeed::FingerDown(kMirrorFinger, Mirrored(point));
        } else {
            InputFeed::FingerUp(kMouseFinger);
            InputFeed::FingerUp(kMirrorFinger);
        }
    }

    // Input ignores the events of a finger that is not down, so the mirror needs no state here.
    void ReadMotion(const SDL_MouseMotionEvent& event) const {
        if (event.which == SDL_TOUCH_MOUSEID) return;
        const Vector2 point = Window::ToScreen({event.x, event.y});
        if (!m_IsPressed) return InputFeed::Hover(point);
        InputFeed::FingerMove(kMouseFinger, point);
        InputFeed::FingerMove(kMirrorFinger, Mirrored(point));
    }

    static void ReadFinger(const SDL_TouchFingerEvent& event) {
        // The counterpart of the check in ReadButton: touches that SDL makes out of the mouse are
        // dropped.
        if (event.touchId == SDL_MOUSE_TOUCHID) return;
        // Only touch screens pass. A touchpad's fingers have no place on the screen.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL's 64-bit id is cut to 16 bits, so the sum stays positive and clear of the mouse's
        // numbers: id 3 becomes finger 5.
        const int finger = kFirstScreenFinger + static_cast<uint16_t>(event.fingerId);
        if (event.type == SDL_FINGERUP) return InputFeed::FingerUp(finger);
        // Touch positions run from 0 to 1 across the window, while ToScreen takes mouse units:
        // (0.5, 0.25) in a 1280 x 720 window is (640, 180).
        const Vector2 point = Window::ToScreen(Vector2(event.x, event.y) * Window::Size());
        (event.type == SDL_FINGERDOWN ? InputFeed::FingerDown : InputFeed::FingerMove)(finger, point);
    }

    // Starts as true, so a first "gained" event is no change and goes unreported.
    bool m_HasFocus = true;
    bool m_IsPressed = false;
    bool m_IsControlHeld = false;
};

}  // namespace

void PumpWindowEvents() {
    EventReader& reader = Engine::Service<EventReader>();
    for (SDL_Event event; SDL_PollEvent(&event);) reader.Read(event);
}

}  // namespace engine
