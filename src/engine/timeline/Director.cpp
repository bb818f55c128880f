/*
 * Plays a timeline asset by evaluating it at m_Time. The first evaluation builds a graph with an
 * instance for each mixer and clip behaviour; each evaluation then pauses the clips that were
 * left, plays those entered and runs the two frame hooks. Setting an asset tears the graph down,
 * and the next evaluation builds a new one.
 */
#include "engine/timeline/Director.h"

#include "engine/assets/AssetKinds.h"
#include "engine/base/Log.h"

namespace engine {

const TimelineAsset* ClipInstance::Timeline() const {
    return m_Director ? m_Director->GetAsset().get() : nullptr;
}

double ClipInstance::Duration() const {
    return m_Clip ? m_Clip->Duration() : 0.0;
}

void Director::SetAsset(std::shared_ptr<TimelineAsset> asset) {
    // Must come before the swap: instances point at the old asset's clips, and their last hooks
    // may still ask for that asset.
    TearDown();
    m_Asset = std::move(asset);
    m_Duration = m_Asset ? m_Asset->Duration() : 0.0;
}

void Director::Evaluate() {
    if (!m_Asset) return;
    if (!m_Built) Build();

    // All pauses precede all plays, so with clips 0 to 2 and 2 to 4, time 2 ends the first before
    // the second begins.
    for (ClipInstance& instance : m_Graph) {
        if (!instance.m_Playing || Covers(instance)) continue;
        instance.m_Playing = false;
        Run(instance, &ClipBehaviour::OnClipPause);
    }
    for (ClipInstance& instance : m_Graph) {
        if (!Covers(instance)) continue;
        const bool entered = !std::exchange(instance.m_Playing, true);
        // Taken before m_Time is overwritten. For a clip starting at 3, evaluations at 4 and 4.5
        // give times 1 and 1.5, with previous times 0 and 1.
        instance.m_PreviousTime = entered ? 0.0 : instance.m_Time;
        instance.m_Time = m_Time - instance.m_Clip->start;
        if (entered) Run(instance, &ClipBehaviour::OnClipPlay);
    }
    RunForPlaying(&ClipBehaviour::OnPrepareFrame);
    RunForPlaying(&ClipBehaviour::OnClipFrame);
}

void Director::Build() {
    m_Built = true;
    for (Track* track : m_Asset->ClipTracks()) {
        // The mixer goes in ahead of its track's clips, and hooks run in graph order.
        AddInstance(nullptr, track->CreateMixer());
        for (const auto& clip : track->Clips()) AddInstance(clip.get(), clip->asset->CreateBehaviour());
    }
    RunForAll(&ClipBehaviour::OnGraphStart);
}

void Director::AddInstance(const TimelineClip* clip, std::unique_ptr<ClipBehaviour> behaviour) {
    // A track or clip without a behaviour gets no instance, so Run can rely on there being one.
    if (!behaviour) return;
    ClipInstance& instance = m_Graph.emplace_back(this, clip);
    instance.m_Behaviour = std::move(behaviour);
    Run(instance, &ClipBehaviour::OnClipCreate);
}

void Director::TearDown() {
    if (!std::exchange(m_Built, false)) return;
    // The playing flags are cleared only afterwards, which lets the hook tell a teardown from an
    // ordinary exit.
    RunForPlaying(&ClipBehaviour::OnClipPause);
    for (ClipInstance& instance : m_Graph) instance.m_Playing = false;
    RunForAll(&ClipBehaviour::OnGraphStop);
    RunForAll(&ClipBehaviour::OnClipDestroy);
    m_Graph.clear();
}

// The end is exclusive: a clip from 1 to 3 covers 1 but not 3. A mixer has no clip and is never
// covered, so it gets only the create, start, stop and destroy hooks.
bool Director::Covers(const ClipInstance& instance) const {
    return instance.m_Clip && instance.m_Clip->start <= m_Time && m_Time < instance.m_Clip->end;
}

void Director::RunForAll(Hook hook) {
    for (ClipInstance& instance : m_Graph) Run(instance, hook);
}

void Director::RunForPlaying(Hook hook) {
    for (ClipInstance& instance : m_Graph) {
        if (instance.m_Playing) Run(instance, hook);
    }
}

// Each hook is guarded by itself, so one that throws does not keep the other instances from
// theirs.
void Director::Run(ClipInstance& instance, Hook hook) {
    Guarded("a timeline clip", [&] { (*instance.m_Behaviour.*hook)(instance); });
}

void RegisterTimelineTypes() {
    RegisterTypes<Director, TimelineAsset>();
    RegisterDocumentKind(".timeline", TypeOf<TimelineAsset>());
}

}  // namespace engine
