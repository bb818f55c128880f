/*
 * Changes post effects from timeline clips, by two routes. Four kinds of clip share a base that
 * finds the TimelineMain on play and passes its effect service to Apply, where each kind sends its
 * own settings once. The volume clip instead has ObjectCreateBehaviourBase show a copy of a volume
 * node, and can set that copy's weight on each frame from ClipProgress. The first route changes
 * shared state, while the second touches only the clip's own node.
 */
#include "staging/clips/post/PostEffectClips.h"

#include "engine/scene/Template.h"
#include "staging/framework/ClipProgress.h"
#include "staging/framework/ObjectCreateBase.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/services/TimelinePostEffect.h"

using engine::ClipInstance;
using engine::Ref;

namespace qel {

/// Acts once, at its clip's start. The change lasts to the end of the sequence.
class PostEffectBehaviourBase : public TimelineBehaviourBase {
protected:
    // Called once per play, and only when a TimelineMain exists. It is const because the fields
    // are settings read from data, not state that changes during play.
    virtual void Apply(TimelinePostEffect& effects) const = 0;

private:
    // The lookup doesn't ask whether the application is running, so a preview changes the effects
    // too, provided that a TimelineMain is found.
    void OnClipPlay(ClipInstance&) override {
        if (const TimelineMain* main = _GetTimelineMain()) Apply(main->PostEffect());
    }
};

// Switches four effects independently. With m_Bloom at ON, m_DepthOfField at OFF and the rest left
// alone, Apply makes just two calls: SetBloomActive(true) and SetDepthOfFieldActive(false).
class PostEffectActiveBehaviour final : public PostEffectBehaviourBase {
public:
    enum class PostEffectStatus { NO_CHANGE, ON, OFF };

    static void Reflect(engine::Type<PostEffectActiveBehaviour>& type) {
        type.Field("m_Bloom", &PostEffectActiveBehaviour::m_Bloom);
        type.Field("m_SSAmbientOcclusion", &PostEffectActiveBehaviour::m_SSAmbientOcclusion);
        type.Field("m_ColorAdjustments", &PostEffectActiveBehaviour::m_ColorAdjustments);
        type.Field("m_DepthOfField", &PostEffectActiveBehaviour::m_DepthOfField);
    }

private:
    using enum PostEffectStatus;

    // NO_CHANGE must be ruled out before the comparison with ON, which would otherwise read it as
    // off and disable an effect that the clip doesn't mention.
    void Apply(TimelinePostEffect& effects) const override {
        if (m_Bloom != NO_CHANGE) effects.SetBloomActive(m_Bloom == ON);
        if (m_SSAmbientOcclusion != NO_CHANGE)
            effects.SetSSAmbientOcclusionActive(m_SSAmbientOcclusion == ON);
        if (m_ColorAdjustments != NO_CHANGE) effects.SetCColorAdjustmentsActive(m_ColorAdjustments == ON);
        if (m_DepthOfField != NO_CHANGE) effects.SetDepthOfFieldActive(m_DepthOfField == ON);
    }

    PostEffectStatus m_Bloom = NO_CHANGE;
    PostEffectStatus m_SSAmbientOcclusion = NO_CHANGE;
    PostEffectStatus m_ColorAdjustments = NO_CHANGE;
    PostEffectStatus m_DepthOfField = NO_CHANGE;
};

// Sends its three values together, so a field left at its default goes out as 0 and doesn't keep
// what an earlier clip set. Switching bloom on or off is the separate call made by
// PostEffectActiveBehaviour.
class PostEffectBloomBehaviour final : public PostEffectBehaviourBase {
public:
    static void Reflect(engine::Type<PostEffectBloomBehaviour>& type) {
        type.Field("m_Threshold", &PostEffectBloomBehaviour::m_Threshold);
        type.Field("m_Intensity", &PostEffectBloomBehaviour::m_Intensity);
        type.Field("m_Scatter", &PostEffectBloomBehaviour::m_Scatter);
    }

private:
    void Apply(TimelinePostEffect& effects) const override {
        effects.SetBloom(m_Threshold, m_Intensity, m_Scatter);
    }

    float m_Threshold = 0.0f;
    float m_Intensity = 0.0f;
    float m_Scatter = 0.0f;
};

// Has no NO_CHANGE for single values: a clip meant to alter only the contrast still sends
// exposure, filter, hue and saturation, at their defaults if unset.
class PostEffectColorAdjustmentsBehaviour final : public PostEffectBehaviourBase {
public:
    static void Reflect(engine::Type<PostEffectColorAdjustmentsBehaviour>& type) {
        type.Field("m_PostExposure", &PostEffectColorAdjustmentsBehaviour::m_PostExposure);
        // These strings are the keys by which settings are read, so correcting the spelling here
        // would cut off data saved under the old key.
        type.Field("m_Contrastf", &PostEffectColorAdjustmentsBehaviour::m_Contrastf);
        type.Field("m_ColorFilter", &PostEffectColorAdjustmentsBehaviour::m_ColorFilter);
        type.Field("m_HueShift", &PostEffectColorAdjustmentsBehaviour::m_HueShift);
        type.Field("m_Saturation", &PostEffectColorAdjustmentsBehaviour::m_Saturation);
    }

private:
    void Apply(TimelinePostEffect& effects) const override {
        effects.SetColorAdjustments(m_PostExposure, m_Contrastf, m_ColorFilter, m_HueShift, m_Saturation);
    }

    float m_PostExposure = 0.0f;
    float m_Contrastf = 0.0f;
    // White is the neutral filter; a black default would darken the picture whenever the field was
    // left unset.
    engine::Color m_ColorFilter = engine::Color::White();
    float m_HueShift = 0.0f;
    float m_Saturation = 0.0f;
};

// Start, end and radius go out in one call, so a clip has to carry all three even to change one.
class PostEffectDepthOfFieldBehaviour final : public PostEffectBehaviourBase {
public:
    static void Reflect(engine::Type<PostEffectDepthOfFieldBehaviour>& type) {
        type.Field("m_GaussianStart", &PostEffectDepthOfFieldBehaviour::m_GaussianStart);
        type.Field("m_GaussianEnd", &PostEffectDepthOfFieldBehaviour::m_GaussianEnd);
        type.Field("m_GaussianMaxRadius", &PostEffectDepthOfFieldBehaviour::m_GaussianMaxRadius);
    }

private:
    void Apply(TimelinePostEffect& effects) const override {
        effects.SetDepthOfField(m_GaussianStart, m_GaussianEnd, m_GaussianMaxRadius);
    }

    float m_GaussianStart = 0.0f;
    float m_GaussianEnd = 0.0f;
    float m_GaussianMaxRadius = 0.837f;
};

/// Shows a clone of a volume as its group's object, and may weigh it along a curve.
class PostEffectVolumeCreateBehaviour final : public ObjectCreateBehaviourBase, public ClipProgress {
public:
    static void Reflect(engine::Type<PostEffectVolumeCreateBehaviour>& type) {
        type.Base<ClipProgress>();
        type.Field("m_Volume", &PostEffectVolumeCreateBehaviour::m_Volume);
        type.Field("m_UseAnimationSetting", &PostEffectVolumeCreateBehaviour::m_UseAnimationSetting);
    }

    // Inactive children are searched too, so a volume that is switched off in the template is
    // still found. The source is the volume's own node, not the template's root, which is why
    // OnClipCreate can look for the volume directly on the copy. Gives null if there is no
    // template or no volume in it.
    Ref<engine::SceneNode> SrcObject() const override {
        const Ref<engine::Volume> volume =
            m_Volume ? m_Volume->Root()->GetComponentInChildren<engine::Volume>(engine::Inactive::Include)
                     : nullptr;
        return volume ? volume->Node() : nullptr;
    }

private:
    // The base goes first, because m_MySceneNode is expected from it. Without
    // m_UseAnimationSetting the target stays null, and that alone turns OnClipFrame off.
    void OnClipCreate(ClipInstance& instance) override {
        ObjectCreateBehaviourBase::OnClipCreate(instance);
        if (m_UseAnimationSetting && m_MySceneNode)
            m_TargetVolume = m_MySceneNode->GetComponent<engine::Volume>();
    }

    // With no target the weight is never written, and the copy keeps the one it came with.
    void OnClipFrame(ClipInstance& instance) override {
        if (m_TargetVolume) m_TargetVolume->SetWeight(GetRate(instance));
    }

    std::shared_ptr<engine::Template> m_Volume;  ///< Its first volume is the source.
    bool m_UseAnimationSetting = false;
    // Belongs to the copy, so animating the weight leaves the shared template as it was.
    Ref<engine::Volume> m_TargetVolume;
};

class PostEffectClipBase : public engine::ClipAsset {};

using PostEffectActiveClip = ClipOf<PostEffectActiveBehaviour, PostEffectClipBase>;
using PostEffectBloomClip = ClipOf<PostEffectBloomBehaviour, PostEffectClipBase>;
using PostEffectColorAdjustmentsClip = ClipOf<PostEffectColorAdjustmentsBehaviour, PostEffectClipBase>;
using PostEffectDepthOfFieldClip = ClipOf<PostEffectDepthOfFieldBehaviour, PostEffectClipBase>;
using PostEffectVolumeCreateClip = ClipOf<PostEffectVolumeCreateBehaviour, ObjectCreateClipBase>;

namespace PostEffectTrack {
// Common base of the four effect tracks. The volume track builds on
// TimelineGroupNameDependedTrackBase instead, because its clips need the group's name for their
// object.
class PostEffectTrackBase : public TimelineTrackBase {};

using PostEffectActiveTrack = TrackOf<PostEffectActiveClip, PostEffectTrackBase>;
using PostEffectBloomTrack = TrackOf<PostEffectBloomClip, PostEffectTrackBase>;
using PostEffectColorAdjustmentsTrack = TrackOf<PostEffectColorAdjustmentsClip, PostEffectTrackBase>;
using PostEffectDepthOfFieldTrack = TrackOf<PostEffectDepthOfFieldClip, PostEffectTrackBase>;
using PostEffectVolumeCreateTrack =
    TrackOf<PostEffectVolumeCreateClip, UniqueNames<TimelineGroupNameDependedTrackBase>>;
}  // namespace PostEffectTrack

void RegisterPostEffectClips() {
    using namespace PostEffectTrack;
    // A new track has to be added to this list as well; its alias alone registers nothing.
    RegisterFamilies<PostEffectActiveTrack, PostEffectBloomTrack, PostEffectColorAdjustmentsTrack,
                     PostEffectDepthOfFieldTrack, PostEffectVolumeCreateTrack>();
}

}  // namespace qel
