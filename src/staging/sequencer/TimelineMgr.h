#pragma once

#include "core/agent/SingletonKeeper.h"

class TimelineMain;

/// Makes the sequencer and hands it out.
class TimelineMgr final : public SingletonKeeper<TimelineMgr> {
public:
    /// Null without the singleton, which this never creates, or without a sequencer.
    static TimelineMain* FindTimelineMain();

    /// Makes a persistent sequencer. The caller destroys its node, and then calls Release.
    void Set();
    void Load();
    void Release() { m_TimelineMain = nullptr; }

    const engine::Ref<TimelineMain>& timelineMain() const { return m_TimelineMain; }

private:
    engine::Ref<TimelineMain> m_TimelineMain;
};
