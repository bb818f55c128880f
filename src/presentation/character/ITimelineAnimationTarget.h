#pragma once

#include <vector>

#include "engine/scene/SceneNode.h"

/// Names the nodes that a sequence's animation clips drive. `GetComponent<ITimelineAnimationTarget>` finds
/// it.
class ITimelineAnimationTarget {
public:
    virtual ~ITimelineAnimationTarget() = default;

    /// Empty when there are none.
    virtual std::vector<engine::Ref<engine::SceneNode>> AnimationTargets() const = 0;
};
