#pragma once

#include <map>

#include "engine/animation/Animatable.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneNode.h"

namespace engine {

/// Binds clips to the properties below one node, and blends them. One evaluation is, for each layer from the
/// bottom up, some calls of Add and one of EndLayer, and then Apply.
class PoseBlender {
public:
    /// With `rootMotion`, position keys of `root` itself are relative.
    explicit PoseBlender(Ref<SceneNode> root, bool rootMotion = false)
        : m_Root(std::move(root)), m_RootMotion(rootMotion) {}

    /// A clip is bound when it is first added. A written track that fits nothing is reported then.
    void Add(const AnimationClip& clip, double seconds, float weight);
    /// What the weights lack of 1 comes from the layers below, or else from the value before the animation.
    void EndLayer(float weight = 1.0f);
    /// Writes what was added, and then calls the events.
    void Apply(const std::vector<AnimationEvent>& events);

private:
    enum class Blend { Numbers, Rotation, Discrete, Written };

    /// One property.
    struct Slot {
        Ref<Object> owner;
        Blend blend = Blend::Numbers;
        AnimatedValue access;
        const FieldInfo* field = nullptr;
        Ref<SceneNode> node;

        Vector4 rest{0.0f};    ///< When it was bound.
        Vector4 before{0.0f};  ///< When it last began to be driven.
        Vector4 under{0.0f};   ///< What the layer being added lies on.
        Vector4 value{0.0f};
        Vector4 sum{0.0f};
        Vector4 weights{0.0f};
        const Data* key = nullptr;
        const Data* appliedKey = nullptr;
        uint64_t drivenIn = 0;
    };
    struct BoundClip {
        Ref<const AnimationClip> clip;
        std::vector<Slot*> slots;  ///< For each track; null for one that fits nothing.
    };

    const std::vector<Slot*>& SlotsOf(const AnimationClip& clip);
    Slot* Bind(const AnimationTrack& track);
    static bool Connect(Slot& slot, const AnimationTrack& track);
    void Drive(Slot& slot);
    void Accumulate(Slot& slot, const AnimationTrack& track, float time, float weight) const;
    void Send(const AnimationEvent& event) const;

    Ref<SceneNode> m_Root;
    bool m_RootMotion;
    std::map<std::pair<uint64_t, std::string>, Slot> m_Slots;  ///< By owner and property.
    std::vector<BoundClip> m_Clips;
    std::vector<Slot*> m_Driven;
    uint64_t m_Evaluation = 2;
};

}  // namespace engine
