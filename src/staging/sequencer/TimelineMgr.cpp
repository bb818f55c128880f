/*
 * Creates the sequencer from its template, keeps a reference to it and passes Load on. Set must
 * come before Load, which uses the reference unchecked; a missing template throws before the
 * reference changes.
 */
#include "staging/sequencer/TimelineMgr.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Template.h"
#include "staging/sequencer/TimelineMain.h"

TimelineMain* TimelineMgr::FindTimelineMain() {
    return IsExist() ? I()->m_TimelineMain.Get() : nullptr;
}

void TimelineMgr::Set() {
    const auto source = engine::AssetLibrary::Get().LoadResource<engine::Template>("Timeline/TimelineMain");
    if (!source) throw std::runtime_error("the template Timeline/TimelineMain is missing");
    m_TimelineMain = source->Instantiate()->AddComponent<TimelineMain>();
    m_TimelineMain->Node()->MakePersistent();
}

void TimelineMgr::Load() {
    m_TimelineMain->Load();
}
