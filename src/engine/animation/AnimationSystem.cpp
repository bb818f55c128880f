/*
 * Hooks animation into the engine's frame: animators, simple animations and pose graphs step in
 * that order in the animation stage, while constraints and spring bones have stages of their own.
 * Constructing the service adds these steps.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/animation/SimpleAnimation.h"
#include "engine/animation/SpringBoneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

AnimationSystem& AnimationSystem::Get() {
    return Engine::Service<AnimationSystem>();
}

template <class T>
void AnimationSystem::StepAll(LiveList<T>& list) {
    list.ForEach([](T& item) { Guarded("animation", [&item] { item.StepFrame(); }); });
}

AnimationSystem::AnimationSystem() {
    Engine::Get().AddStep(FrameStage::Animation, [this] {
        StepAll(animators);
        StepAll(simpleAnimations);
        StepGraphs();
    });
    Engine::Get().AddStep(FrameStage::Constraints, [this] { StepAll(constraints); });
    Engine::Get().AddStep(FrameStage::Simulation, [this] { StepAll(springBones); });
}

void AnimationSystem::StepGraphs() {
    // The list holds graphs weakly, so it keeps none alive and drops here those whose owners are
    // gone.
    std::erase_if(m_Graphs, [](const auto& graph) { return graph.expired(); });
    // An index, unlike an iterator, stays valid if a step adds a graph; the new one is then
    // stepped in the same pass.
    for (size_t i = 0; i < m_Graphs.size(); ++i) {
        PoseGraph graph;
        graph.m_Body = m_Graphs[i].lock();
        Guarded("animation", [&graph] { graph.StepFrame(); });
    }
}

bool AnimationSystem::IsCulled(const SceneNode& node, AnimatorCullingMode mode) {
    if (mode == AnimatorCullingMode::AlwaysAnimate) return false;
    // By name, because rendering builds on animation and not the other way round.
    return std::ranges::none_of(node.GetComponentsInChildren<Component>(), [](const Ref<Component>& c) {
        return c->IsActiveAndEnabled() && c->GetType().IsNamed("Renderer");
    });
}

}  // namespace engine
