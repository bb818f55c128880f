#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// One to four numbers that a clip can drive. The functions are called only while their component lives.
struct AnimatedValue {
    int channels = 1;
    std::function<Vector4()> get;
    std::function<void(Vector4)> set;
};

/// For a component that offers clips more than its reflected fields, such as a material's properties.
class Animatable {
public:
    /// `name` is what follows the class in a track's name, without the channel: "material._BaseColor".
    virtual std::optional<AnimatedValue> FindAnimatedValue(std::string_view name) = 0;

protected:
    ~Animatable() = default;
};

}  // namespace engine
