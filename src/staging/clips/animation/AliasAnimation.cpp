/*
 * Looks up a replacement motion by the name of the authored one, in a list filled through
 * reflection.
 */
#include "staging/clips/animation/AliasAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/base/Log.h"

using engine::AnimationClip;

void AliasAnimation::Target::Reflect(engine::Type<Target>& type) {
    type.Field("m_TargetAnimName", &Target::m_TargetAnimName);
    type.Field("m_ChangeAnimationClip", &Target::m_ChangeAnimationClip);
}

void AliasAnimation::Reflect(engine::Type<AliasAnimation>& type) {
    type.Field("m_Targets", &AliasAnimation::m_Targets);
}

std::shared_ptr<AnimationClip> AliasAnimation::Find(const std::shared_ptr<AnimationClip>& clip) const {
    if (clip) return Find(clip->Name());
    engine::Log::Error("Invalid AliasAnimation:{}", Name());
    return nullptr;
}

std::shared_ptr<AnimationClip> AliasAnimation::Find(std::string_view animName) const {
    // The first entry with the name wins, so a later duplicate has no effect.
    const auto found = std::ranges::find(m_Targets, animName, &Target::m_TargetAnimName);
    if (found != m_Targets.end() && found->m_ChangeAnimationClip) return found->m_ChangeAnimationClip;
    // A name missing from a filled list is normal and gives null silently. An empty list, or an
    // entry without a motion, is logged as an error.
    if (m_Targets.empty() || found != m_Targets.end()) {
        engine::Log::Error("Invalid AliasAnimation:{} in {}", animName, Name());
    }
    return nullptr;
}
