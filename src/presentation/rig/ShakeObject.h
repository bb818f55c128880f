#pragma once

#include <vector>

#include "engine/animation/Tween.h"

/// Adds up any number of shakes, in x and y, that fade out. They end with it.
class ShakeObject {
public:
    ShakeObject() = default;
    ShakeObject(const ShakeObject&) = delete;
    ~ShakeObject();

    void StartShake(float ShakeTime, float ShakePower = 1.0f, int ShakeCount = 10, float Randomness = 90.0f);
    void StopShake();
    bool IsShakeing() const;
    engine::Vector3 GetShakeOffset() const;

    /// Forgets all shakes.
    void Start() { m_Shakes->clear(); }
    /// Tweens step by themselves.
    void Update() {}

private:
    struct Shake {
        engine::Tween motion;
        std::shared_ptr<engine::Vector3> offset;
    };

    /// A motion that Start has forgotten may outlive this object.
    std::shared_ptr<std::vector<Shake>> m_Shakes = std::make_shared<std::vector<Shake>>();
};
