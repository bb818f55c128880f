/*
 * Holds what clip families share: finding the TimelineMain, preparing a track's clips, and reading
 * a behaviour's settings. Tracks use the making of their mixer as the moment to name and label
 * clips, so the hooks called from CreateMixer matter more than the mixer it returns.
 */
#include "staging/framework/ClipFamily.h"

#include "engine/base/Log.h"
#include "staging/framework/TimelinePreviewEnv.h"
#include "staging/sequencer/TimelineMgr.h"

namespace qel {

TimelineMain* TimelineBehaviourBase::_GetTimelineMain() {
    return TimelineMgr::FindTimelineMain();
}

TimelineMain* TimelineBehaviourBase::RunningTimelineMain() {
    return TimelinePreviewEnv::IsApplicationRunning() ? _GetTimelineMain() : nullptr;
}

std::unique_ptr<engine::ClipBehaviour> TimelineTrackBase::CreateMixer() {
    OnCreateTrackMixer();
    return std::make_unique<TimelineEmptyMixer>();
}

std::unique_ptr<engine::ClipBehaviour> TimelineGroupNameDependedTrackBase::CreateMixer() {
    // Names are given out first, so that a subclass's OnCreateTrackMixer finds them in place.
    OnCreateTrackMixerCommon();
    return TimelineTrackBase::CreateMixer();
}

void TimelineGroupNameDependedTrackBase::OnCreateTrackMixerCommon() {
    // A track directly under the timeline belongs to no group, so its group name is empty.
    const std::string group = ParentName() == Timeline().Name() ? "" : ParentName();
    for (size_t i = 0; i < Clips().size(); ++i) {
        engine::TimelineClip& clip = *Clips()[i];
        if (auto* const asset = clip.AssetAs<TimelineGroupNameDependedClipBase>()) {
            // With unique names, three clips under Lamp become Lamp, Lamp_1 and Lamp_2; otherwise
            // all three are Lamp. The index counts invalid clips too, so one of those leaves a
            // gap.
            asset->SetName(i > 0 && IsUniqueNameForMultipleClips() ? fmt::format("{}_{}", group, i) : group);
            if (std::string label = asset->DisplayName(); !label.empty()) clip.displayName = std::move(label);
        } else if (IsErrorOnInvalidClip()) {
            engine::Log::Error("Invalid TimelineGroupNameDependedClipBase:{} in {}", clip.asset->Name(),
                               ParentName());
        }
    }
}

std::string detail::FamilyNameOf(const std::type_info& behaviour) {
    const std::string name = engine::ShortNameOf(behaviour);
    // ObjectLoadBehaviour gives ObjectLoad. A name without "Behaviour" is kept whole, as rfind
    // then gives npos.
    return name.substr(0, name.rfind("Behaviour"));
}

void detail::ReadTemplate(const engine::TypeInfo& type, void* behaviour, const engine::Data& settings,
                          engine::LoadContext& context) {
    // Settings may be nested under "template" or stand directly in the data. When nested, no other
    // key may stand beside it.
    const engine::Data* const nested = settings.Find("template");
    if (nested) settings.AllowOnly({"template"});
    type.Read(behaviour, nested ? *nested : settings, context);
}

}  // namespace qel
