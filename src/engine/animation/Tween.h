#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"

namespace engine {

class Object;
class SceneNode;

/// A handle to a change over time, which runs to its end whether or not the handle is kept:
///
///     Tween::To(source->Volume(), 0.0f, 0.5f, [source](float v) { source->SetVolume(v); }).OnComplete(stop);
///
/// Tweens step in the order of their creation, on scaled time, and by default with Ease::OutQuad. One whose
/// setter follows a Ref that has gone null ends silently, as if killed.
class Tween {
public:
    struct ShakeSettings {
        Vector3 strength{1.0f};    ///< The largest offset along each axis.
        int vibrato = 10;          ///< Swings a second.
        float randomness = 90.0f;  ///< Degrees by which a swing may miss the opposite direction.
        bool fadeOut = true;
    };

    /// No tween: it is not playing, and every call does nothing.
    Tween() = default;

    /// `step` gets the eased progress, and exactly 1 the last time.
    static Tween Run(float seconds, std::function<void(float)> step);
    /// For numbers, vectors and colours.
    template <class V>
    static Tween To(V from, V to, float seconds, std::type_identity_t<std::function<void(V)>> set) {
        return Run(seconds, [from, to, set = std::move(set)](float t) {
            set(t == 1.0f ? to : LerpUnclamped(from, to, t));
        });
    }
    /// In world space.
    static Tween Move(SceneNode& node, Vector3 to, float seconds);
    /// `set` gets an offset, which starts and ends at zero.
    static Tween Shake(float seconds, const ShakeSettings& settings, std::function<void(Vector3)> set);
    /// Shakes the local position, and leaves it where it was.
    static Tween ShakePosition(SceneNode& node, float seconds, const ShakeSettings& settings);

    Tween SetEase(Ease ease) const;
    /// The tween is killed when `owner` is destroyed.
    Tween SetOwner(Object* owner) const;
    /// The tween no longer plays when this is called.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsPlaying() const;
    /// Jumps to the end and calls the completion callback, inside this call.
    void Complete() const;
    /// Ends it where it is, without the callback.
    void Kill() const;

    bool operator==(const Tween&) const = default;

private:
    struct State;
    class Runner;

    std::shared_ptr<State> m_State;
};

}  // namespace engine
