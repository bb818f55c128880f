#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/PoseGraph.h"
#include "engine/base/LiveList.h"

namespace engine {

class ParentConstraint;
class SimpleAnimation;
class SpringBoneManager;

/// Steps all that animates, each kind at its place in the frame. Components enlist while they are enabled.
class AnimationSystem {
public:
    static AnimationSystem& Get();
    AnimationSystem();

    static bool IsCulled(const SceneNode& node, AnimatorCullingMode mode);

    void Add(const PoseGraph& graph) { m_Graphs.push_back(graph.m_Body); }

    LiveList<Animator> animators;
    LiveList<SimpleAnimation> simpleAnimations;
    LiveList<ParentConstraint> constraints;
    LiveList<SpringBoneManager> springBones;

private:
    template <class T>
    static void StepAll(LiveList<T>& list);
    void StepGraphs();

    std::vector<std::weak_ptr<PoseGraph::Body>> m_Graphs;  ///< The oldest first.
};

}  // namespace engine
