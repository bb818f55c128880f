#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AnimationClip;
}

/// Lets an object play motions of its own in place of those that a sequence names.
class AliasAnimation : public engine::Component {
public:
    struct Target {
        static void Reflect(engine::Type<Target>& type);

        std::string m_TargetAnimName;
        std::shared_ptr<engine::AnimationClip> m_ChangeAnimationClip;
    };

    static void Reflect(engine::Type<AliasAnimation>& type);

    /// The replacement, or null.
    std::shared_ptr<engine::AnimationClip> Find(const std::shared_ptr<engine::AnimationClip>& clip) const;
    std::shared_ptr<engine::AnimationClip> Find(std::string_view animName) const;

private:
    std::vector<Target> m_Targets;
};
