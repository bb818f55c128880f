#pragma once

#include "engine/animation/Animatable.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

/// A value of a volume's effect. It counts only while it is overridden, which naming it in data does.
template <class T>
struct VolumeParameter {
    T value{};
    bool overrideState = false;

    void Override(T newValue) { *this = {newValue, true}; }

    void Blend(const VolumeParameter& other, float weight) {
        if (!other.overrideState) return;
        if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(Lerp<float>(value, other.value, weight));
        } else {
            value = Lerp(value, other.value, weight);
        }
    }
    /// In place of Blend, for a value that is not interpolated.
    void Take(const VolumeParameter& other) {
        if (other.overrideState) value = other.value;
    }
};

/// Lists a parameter in its effect's Reflect, for data and for animation.
template <class Effect, class T>
void ReflectParameter(Type<Effect>& type, std::string_view name, VolumeParameter<T> Effect::*parameter) {
    type.Property(
        name, [parameter](const Effect& effect) { return (effect.*parameter).value; },
        [parameter](Effect& effect, T value) { (effect.*parameter).Override(value); });
}

/// The settings of one effect. Derive from VolumeEffectOf.
class VolumeEffect : public Object {
public:
    static void Reflect(Type<VolumeEffect>& type);

    virtual std::shared_ptr<VolumeEffect> Clone() const { return nullptr; }

    bool active = true;  ///< While false, the effect's overrides do not count.
};

/// `Self` has a `void Blend(const Self& other, float weight)` that blends each of its parameters, and its
/// Reflect starts with `type.Base<VolumeEffect>()`.
template <class Self>
class VolumeEffectOf : public VolumeEffect {
public:
    std::shared_ptr<VolumeEffect> Clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};

/// In data: `{effects: [{type: Bloom, intensity: 1}]}`.
class VolumeProfile final : public Asset {
public:
    static void Reflect(Type<VolumeProfile>& type);

    /// Null when it has none.
    template <class T>
    std::shared_ptr<T> Find() const {
        for (const auto& effect : effects) {
            if (auto found = std::dynamic_pointer_cast<T>(effect)) return found;
        }
        return nullptr;
    }
    /// With copies of the effects.
    std::shared_ptr<VolumeProfile> Clone() const;

    std::vector<std::shared_ptr<VolumeEffect>> effects;
};

/// Applies a profile to all cameras with post-processing, while it is active and enabled.
class Volume final : public Component, public Animatable {
public:
    static void Reflect(Type<Volume>& type);

    /// The effect's defaults with all volumes blended over them, lowest priority first.
    template <class T>
    static T Blended() {
        T result;
        for (const Volume* volume : ByPriority()) {
            const std::shared_ptr<T> effect = volume->m_Profile->template Find<T>();
            if (effect && effect->active) result.Blend(*effect, Clamp01(volume->m_Weight));
        }
        return result;
    }

    /// Clamped to 0..1 when it is used.
    float Weight() const { return m_Weight; }
    void SetWeight(float weight) { m_Weight = weight; }
    float Priority() const { return m_Priority; }
    void SetPriority(float priority) { m_Priority = priority; }

    /// The volume's own copy, made at the first call. Never null.
    const std::shared_ptr<VolumeProfile>& Profile();
    /// The profile as it stands; other volumes may use it too. May be null.
    const std::shared_ptr<VolumeProfile>& SharedProfile() const { return m_Profile; }
    void SetSharedProfile(std::shared_ptr<VolumeProfile> profile);

    /// "Bloom.intensity": a parameter of the volume's own profile, which the clip then overrides.
    std::optional<AnimatedValue> FindAnimatedValue(std::string_view name) override;

private:
    /// Those that have a profile and a weight.
    static std::vector<const Volume*> ByPriority();

    void OnEnable() override;
    void OnDisable() override;

    float m_Weight = 1.0f;
    float m_Priority = 0.0f;
    std::shared_ptr<VolumeProfile> m_Profile;
    bool m_OwnsProfile = false;
};

}  // namespace engine
