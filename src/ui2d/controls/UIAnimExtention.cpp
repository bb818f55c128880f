/*
 * Plays an animator state on a UI node, either at once or as a routine with a wait before it and
 * an optional hiding after it.
 */
#include "ui2d/controls/UIAnimExtention.h"

#include "engine/animation/Animator.h"
#include "util/scene/CommonUtil.h"

namespace UIAnimExtention {

void PlayUIAnim(engine::SceneNode* obj, std::string_view name, const std::function<void()>& action) {
    constexpr float kPresentSpeed = -1.0f;
    CommonUtil::PlayAnim(obj, name, engine::Animator::kAnyLayer, 0.0f, kPresentSpeed, action);
}

// Node, name and callback are taken by value because the routine still needs them after its waits.
engine::Routine PlayUIAnimSeq(engine::Ref<engine::SceneNode> obj, std::string name, float invisibleTime,
                              float startWaitTime, std::function<void()> action) {
    if (startWaitTime > 0.0f) co_yield engine::WaitSeconds(startWaitTime);
    PlayUIAnim(obj, name, action);
    if (invisibleTime <= 0.0f) co_return;
    co_yield engine::WaitSeconds(invisibleTime);
    CommonUtil::SetVisible(obj, false);
}

}  // namespace UIAnimExtention
