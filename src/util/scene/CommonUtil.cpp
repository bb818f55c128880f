/*
 * Drives nodes, labels, digit images and animators for screens, and packs text into 16-bit arrays.
 * Both PlayAnim forms go through Prepare, which finds the animator and readies the node; StopAnim
 * is a PlayAnim at speed 0. PlayAnimSeq is a coroutine that chains WaitSeconds, PlayAnim and
 * SetVisible over several frames.
 */
#include "util/scene/CommonUtil.h"

#include "core/time/QelTimer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "util/text/Encoding.h"

namespace CommonUtil {
namespace {

using engine::Animator;
using engine::Ref;
using engine::SceneNode;

Ref<Animator> FindAnimator(SceneNode* obj) {
    return obj ? obj->GetComponentInChildren<Animator>(engine::Inactive::Include) : nullptr;
}

/// The animator, made ready to play.
Ref<Animator> Prepare(SceneNode* obj, float speed, const Action& action) {
    Ref<Animator> animator = FindAnimator(obj);
    // Checked before anything is changed: without an animator the node is not activated and
    // `action` is not called.
    if (!animator) return nullptr;
    obj->SetActive(true);
    if (action) action();
    if (speed >= 0.0f) animator->SetSpeed(speed);
    return animator;
}

}  // namespace

void SetVisible(SceneNode* obj, bool isVisible) {
    if (obj) obj->SetActive(isVisible);
}

void SetVisible(const engine::Component* behaviour, bool isVisible) {
    if (behaviour) behaviour->Node()->SetActive(isVisible);
}

void SetText(engine::Label* target, std::string str) {
    if (target) target->SetText(std::move(str));
}

int GetDigit(int64_t num) {
    int digits = 1;
    // 305 goes to 30 and then 3, giving 3 digits; a negative number never enters the loop.
    for (; num >= 10; num /= 10) ++digits;
    return digits;
}

void SetNumberSprites(int64_t num, std::span<const Ref<engine::Image>> targetImages,
                      std::span<const std::shared_ptr<engine::Sprite>> srcSprites, bool fillZero,
                      bool alwaysActivate) {
    const int digits = GetDigit(num);
    // Dividing in the loop header means a null image still uses up its decimal place.
    for (int i = 0; i < std::ssize(targetImages); ++i, num /= 10) {
        engine::Image* image = targetImages[i];
        if (!image) continue;
        // For 305 the images get 5, 0 and 3; a fourth gets 0 with `fillZero` and is hidden without
        // it. A negative number can give a negative remainder, which is logged as an error below.
        const int64_t digit = num % 10;
        if (i >= digits && !fillZero) {
            SetVisible(image, false);
        } else if (digit < 0 || digit >= std::ssize(srcSprites)) {
            // The image keeps its present sprite and visibility.
            engine::Log::Error("Invalid NumberSprites count:{}", srcSprites.size());
        } else {
            image->SetSprite(srcSprites[digit]);
            if (alwaysActivate) SetVisible(image, true);
        }
    }
}

void PlayAnim(SceneNode* obj, std::string_view name, const Action& action) {
    if (const auto animator = Prepare(obj, 1.0f, action)) animator->Play(name);
}

void PlayAnim(SceneNode* obj, std::string_view name, int layer, float animRate, float speed,
              const Action& action) {
    if (const auto animator = Prepare(obj, speed, action)) animator->PlayAtSeconds(name, layer, animRate);
}

void StopAnim(SceneNode* obj, std::string_view name, int layer) {
    // Speed 0 passes the non-negative test in Prepare and so is applied. The node is activated
    // here too.
    PlayAnim(obj, name, layer, 0.0f, 0.0f);
}

void SetAnimRate(Animator* anim, float animRate, int layer, float speed) {
    if (!anim) return;
    if (speed >= 0.0f) anim->SetSpeed(speed);
    anim->Play(anim->CurrentState(layer).shortNameHash, layer, animRate);
}

void SetAnimRate(SceneNode* obj, float animRate, int layer, float speed) {
    // A null animator is handled by the overload called.
    SetAnimRate(FindAnimator(obj), animRate, layer, speed);
}

void SetAnimRate(SceneNode* obj, float animRate, std::string_view layerName, float speed) {
    // Checked here because the layer's index is asked of the animator itself.
    if (const auto animator = FindAnimator(obj))
        SetAnimRate(animator, animRate, animator->LayerIndex(layerName), speed);
}

void SetAnimatorUnscaledUpdateMode(SceneNode* obj) {
    if (!obj) return;
    for (const auto& animator : obj->GetComponentsInChildren<Animator>(engine::Inactive::Include)) {
        animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    }
}

// The parameters are taken by value so that the coroutine keeps its own across the waits.
engine::Routine PlayAnimSeq(Ref<SceneNode> obj, std::string name, float invisibleTime, float startWaitTime,
                            Action action) {
    co_yield WaitSeconds(startWaitTime);
    PlayAnim(obj, name, action);
    if (invisibleTime <= 0.0f) co_return;
    // Counted from the start of play: with a start wait of 1 and an `invisibleTime` of 2, the node
    // is hidden after about 3 seconds.
    co_yield WaitSeconds(invisibleTime);
    SetVisible(obj, false);
}

engine::Routine WaitSeconds(float time, bool) {
    while (time > 0.0f) {
        // The current frame's delta is taken off before yielding: 0.05 with deltas of 0.02 yields
        // three times. Zero or less ends at once, without yielding a frame.
        time -= QelEngineBase::QelTimer::GetDeltaTime();
        co_yield engine::NextFrame{};
    }
}

std::optional<std::vector<uint16_t>> ConvStringToUshorts(std::string_view str) {
    if (str.empty()) return std::nullopt;
    // Sized by UTF-16 units. Shift_JIS needs at most two bytes for a character, so the bytes fit,
    // and single-byte text leaves zeros at the end: "AB" gives 0x4142, 0.
    std::vector<uint16_t> codes(engine::ToUtf16(str).size());
    const engine::Bytes bytes = Encoding::ShiftJIS.GetBytes(str);
    // Even positions fill the high half. The cast to unsigned stops bytes from 0x80 up from being
    // sign-extended over the other half.
    for (size_t i = 0; i < bytes.size(); ++i)
        codes[i / 2] |= static_cast<uint8_t>(bytes[i]) << (i % 2 ? 0 : 8);
    return codes;
}

std::string ConvUshortsToString(std::span<const uint16_t> codes) {
    engine::Bytes bytes;
    for (const uint16_t code : codes) {
        // Zero elements are the padding that ConvStringToUshorts leaves after short text.
        if (code == 0) break;
        bytes += {static_cast<char>(code >> 8), static_cast<char>(code)};
    }
    return Encoding::ShiftJIS.GetString(bytes);
}

}  // namespace CommonUtil
