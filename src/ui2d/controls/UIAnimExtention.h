#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace UIAnimExtention {

/// Activates the node, calls `action`, and restarts the state on the first animator on or below the node.
/// Without a node or an animator it does nothing.
void PlayUIAnim(engine::SceneNode* obj, std::string_view name, const std::function<void()>& action = {});
/// Waits, plays, and deactivates the node after `invisibleTime` if that is positive. Times are engine
/// seconds.
engine::Routine PlayUIAnimSeq(engine::Ref<engine::SceneNode> obj, std::string name, float invisibleTime,
                              float startWaitTime = 0.0f, std::function<void()> action = {});

}  // namespace UIAnimExtention
