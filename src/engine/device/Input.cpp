/*
 * Collects reported events in queues and replays them once per frame, in a step that InputState
 * registers for FrameStage::Input. The feed functions write to the queues, and the getters read
 * the state that the last step left. An event that would overwrite something the game has not seen
 * yet stays queued, together with the later events of the same finger or key, so a quick tap
 * spreads over several frames. Both sides share one InputState, and nothing here locks it.
 */
#include "engine/device/Input.h"

#include <algorithm>
#include <bitset>
#include <utility>

#include "engine/scene/Engine.h"

namespace engine {
namespace {

using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

struct FingerEvent {
    int finger;
    TouchPhase phase;
    Vector2 position{};
};

struct KeyEvent {
    Key key;
    bool down;
};

/// Turns the events that came in between two frames into one frame's state. An event that would hide an
/// earlier one from the game waits for the next frame.
struct InputState {
    // The step captures this, so the object has to stay at its address for as long as the step can
    // run. Wheel and text are moved out of their collectors, which makes each notch and character
    // count in one frame.
    InputState() {
        Engine::Get().AddStep(FrameStage::Input, [this] {
            AdvanceTouches();
            AdvanceKeys();
            wheel = std::exchange(nextWheel, {});
            text = std::exchange(nextText, {});
        });
    }

    // Touches that ended in the previous frame go first, so an end is visible for exactly one
    // frame. For a tap, frame 1 applies Began and keeps the end waiting, frame 2 shows Ended, and
    // frame 3 erases the touch.
    void AdvanceTouches() {
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) {
            const bool isDropped = !multiTouch && &touch != &touches.front();
            touch.phase = isDropped ? TouchPhase::Canceled : TouchPhase::Stationary;
            touch.delta = {};
        }

        std::vector<FingerEvent> waiting;
        for (const FingerEvent& event : fingerEvents) {
            // Once one event of a finger waits, its later ones must wait too, or they would
            // overtake it. Other fingers are not held up.
            const bool isBehind = std::ranges::count(waiting, event.finger, &FingerEvent::finger) > 0;
            if (isBehind || !Apply(event)) waiting.push_back(event);
        }
        fingerEvents = std::move(waiting);

        if (!touches.empty()) {
            pointer = touches.front().position;
        } else if (hover) {
            // Taking the position also clears it, so it is applied once. With neither touch nor
            // hover, the pointer stays where it was.
            pointer = *std::exchange(hover, std::nullopt);
        }
    }

    /// False when the event has to wait.
    bool Apply(const FingerEvent& event) {
        const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
        if (touch == touches.end()) {
            // Moves and ends of an unknown finger count as handled, which discards what still
            // arrives for a touch that was canceled.
            if (event.phase != TouchPhase::Began) return true;
            // With multi-touch off, a further finger is discarded while the first is down. If the
            // first is ending in this very frame, the new one waits and can take its place in the
            // next.
            if (!multiTouch && !touches.empty()) return !touches.front().IsOver();
            touches.push_back({event.finger, TouchPhase::Began, event.position});
            return true;
        }
        // Began and the end phases each keep their frame to themselves, so whatever follows has to
        // wait.
        if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

        if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
            // The end waits a frame, so that the last movement and its delta are still seen. An
            // end event's own position is not used.
            if (touch->phase == TouchPhase::Moved) return false;
            touch->phase = event.phase;
        } else if (event.position != touch->position) {
            // Moves within a frame add up: from x 10 to 14 and then 20 gives one Moved with a
            // delta of 10.
            touch->phase = TouchPhase::Moved;
            touch->delta += event.position - touch->position;
            touch->position = event.position;
        }
        return true;
    }

    // Lets each key change at most once per frame. If a key that was up gets down, up, down, the
    // first step applies the down, the second the up and the third the last down.
    void AdvanceKeys() {
        const KeySet before = held;
        KeySet waitingKeys;
        std::vector<KeyEvent> waiting;
        typed.reset();
        for (const KeyEvent& event : keyEvents) {
            const size_t bit = Bit(event.key);
            if (waitingKeys[bit] || (held[bit] != before[bit] && held[bit] != event.down)) {
                waitingKeys.set(bit);
                waiting.push_back(event);
                continue;
            }
            held[bit] = event.down;
            // A repeat leaves held as it is but still marks the key as typed, which is how
            // WasTyped differs from WentDown.
            if (event.down) typed.set(bit);
        }
        keyEvents = std::move(waiting);
        wentDown = held & ~before;
    }

    std::vector<FingerEvent> fingerEvents;
    std::vector<KeyEvent> keyEvents;
    std::optional<Vector2> hover;
    Vector2 nextWheel{};
    std::string nextText;

    bool multiTouch = true;
    std::vector<Touch> touches;
    Vector2 pointer{};
    Vector2 wheel{};
    KeySet held, wentDown, typed;
    std::string text;
};

InputState& State() {
    return Engine::Service<InputState>();
}

}  // namespace

std::span<const Touch> Input::Touches() {
    const std::span<const Touch> all = State().touches;
    // Hides the other fingers as soon as multi-touch is off, although they stay stored until the
    // following steps cancel and erase them.
    return IsMultiTouch() || all.empty() ? all : all.first(1);
}

void Input::SetMultiTouch(bool enabled) {
    if (Engine::Exists()) State().multiTouch = enabled;
}

bool Input::IsMultiTouch() {
    return State().multiTouch;
}

Vector2 Input::PointerPosition() {
    return State().pointer;
}

bool Input::PointerWentDown() {
    return !Touches().empty() && Touches().front().phase == TouchPhase::Began;
}

bool Input::IsPointerHeld() {
    return !Touches().empty() && !Touches().front().IsOver();
}

bool Input::PointerWentUp() {
    return !Touches().empty() && Touches().front().IsOver();
}

Vector2 Input::Wheel() {
    return State().wheel;
}

bool Input::IsHeld(Key key) {
    return State().held[Bit(key)];
}

bool Input::WentDown(Key key) {
    return State().wentDown[Bit(key)];
}

bool Input::WasTyped(Key key) {
    return State().typed[Bit(key)];
}

const std::string& Input::TypedText() {
    return State().text;
}

void InputFeed::FingerDown(int finger, Vector2 position) {
    State().fingerEvents.push_back({finger, TouchPhase::Began, position});
    // Forgets an earlier hover, which would otherwise pull the pointer away from the touch's last
    // position once it ends.
    State().hover.reset();
}

void InputFeed::FingerMove(int finger, Vector2 position) {
    State().fingerEvents.push_back({finger, TouchPhase::Moved, position});
}

void InputFeed::FingerUp(int finger) {
    State().fingerEvents.push_back({finger, TouchPhase::Ended});
}

void InputFeed::Tap(Vector2 position, int finger) {
    FingerDown(finger, position);
    FingerUp(finger);
}

void InputFeed::Hover(Vector2 position) {
    State().hover = position;
}

void InputFeed::Scroll(Vector2 notches) {
    State().nextWheel += notches;
}

void InputFeed::KeyDown(Key key) {
    if (key != Key::None) State().keyEvents.push_back({key, true});
}

void InputFeed::KeyUp(Key key) {
    if (key != Key::None) State().keyEvents.push_back({key, false});
}

void InputFeed::PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void InputFeed::Type(std::string_view text) {
    State().nextText += text;
}

// Drops the queued events first, so nothing unseen shows up later. The cancels and key releases
// then go through the queues themselves and take effect in the next step. Wheel and text that are
// still pending stay.
void InputFeed::ReleaseAll() {
    InputState& state = State();
    state.fingerEvents.clear();
    for (const Touch& touch : state.touches) {
        if (!touch.IsOver()) state.fingerEvents.push_back({touch.finger, TouchPhase::Canceled});
    }
    state.keyEvents.clear();
    for (size_t bit = 0; bit < state.held.size(); ++bit) {
        if (state.held[bit]) KeyUp(static_cast<Key>(bit));
    }
}

}  // namespace engine
