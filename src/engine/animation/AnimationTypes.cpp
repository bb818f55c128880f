/*
 * Makes the animation classes known to the type registry and ties the ".anim" and ".animator"
 * endings to the clip and controller types that are read from such documents.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/animation/SimpleAnimation.h"
#include "engine/animation/SpringBoneManager.h"
#include "engine/assets/AssetKinds.h"

namespace engine {

void RegisterAnimationTypes() {
    RegisterTypes<AnimationClip, AnimatorController, Animator, SimpleAnimation, ParentConstraint,
                  SpringBoneManager>();
    RegisterDocumentKind(".anim", TypeOf<AnimationClip>());
    RegisterDocumentKind(".animator", TypeOf<AnimatorController>());
}

}  // namespace engine
