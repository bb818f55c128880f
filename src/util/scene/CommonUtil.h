#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <span>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class Label;
class Sprite;
}  // namespace engine

/// Helpers for screens. Each does nothing for a null target, and the list forms skip null elements.
namespace CommonUtil {

using Action = std::function<void()>;

void SetVisible(engine::SceneNode* obj, bool isVisible);
/// Acts on the component's node.
void SetVisible(const engine::Component* behaviour, bool isVisible);
template <class List>
void SetVisible(bool isVisible, const List& objs) requires std::ranges::range<List> {
    for (const auto& obj : objs) SetVisible(obj, isVisible);
}

void SetText(engine::Label* target, std::string str);
template <std::integral Number>
void SetNumberText(engine::Label* target, Number num) {
    SetText(target, std::to_string(num));
}

/// The number of decimal digits; 1 for zero and negative numbers.
int GetDigit(int64_t num);
/// One digit for each image, units first. Images beyond the number are deactivated unless `fillZero`, and
/// only `alwaysActivate` ever activates one.
void SetNumberSprites(int64_t num, std::span<const engine::Ref<engine::Image>> targetImages,
                      std::span<const std::shared_ptr<engine::Sprite>> srcSprites, bool fillZero = false,
                      bool alwaysActivate = false);

// These use the first animator on or below the node, active or not. A negative speed keeps the present one.

/// Activates the node, calls `action`, and plays the state at speed 1 unless it is playing already.
void PlayAnim(engine::SceneNode* obj, std::string_view name, const Action& action = {});
/// `animRate` is in seconds.
void PlayAnim(engine::SceneNode* obj, std::string_view name, int layer, float animRate = 0.0f,
              float speed = 1.0f, const Action& action = {});
/// Holds the state's first frame.
void StopAnim(engine::SceneNode* obj, std::string_view name, int layer);
/// Replays the current state from the normalised time `animRate`.
void SetAnimRate(engine::Animator* anim, float animRate, int layer, float speed = -1.0f);
void SetAnimRate(engine::SceneNode* obj, float animRate, int layer, float speed = -1.0f);
void SetAnimRate(engine::SceneNode* obj, float animRate, std::string_view layerName, float speed = -1.0f);
/// For all animators on and below the node.
void SetAnimatorUnscaledUpdateMode(engine::SceneNode* obj);

/// Waits, plays, and deactivates the node after `invisibleTime` if that is positive.
engine::Routine PlayAnimSeq(engine::Ref<engine::SceneNode> obj, std::string name, float invisibleTime,
                            float startWaitTime = 0.0f, Action action = {});
/// Counts the flow layer's game time; `unscaled` has no effect.
engine::Routine WaitSeconds(float time, bool unscaled = false);

/// Shift_JIS bytes, two to an element with the first in the high half, in as many elements as the text has
/// characters. Nothing for an empty text.
std::optional<std::vector<uint16_t>> ConvStringToUshorts(std::string_view str);
/// Reads up to the first zero element.
std::string ConvUshortsToString(std::span<const uint16_t> codes);

/// Nothing when there are too few bytes.
template <class T>
std::optional<T> BytesToStruct(std::span<const uint8_t> bytes, int offs = 0) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (offs < 0 || bytes.size() < offs + sizeof(T)) return std::nullopt;
    T record;
    std::memcpy(&record, bytes.data() + offs, sizeof(T));
    return record;
}

template <class T>
std::vector<uint8_t> StructToBytes(const T& input) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&input);
    return {bytes, bytes + sizeof(T)};
}

}  // namespace CommonUtil
