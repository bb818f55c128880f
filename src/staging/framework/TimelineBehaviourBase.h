#pragma once

#include "engine/timeline/ClipBehaviour.h"

class TimelineMain;

namespace qel {

/// The logic of a family of clips. A clip holds one as its template, with the author's settings; each graph
/// gets a copy of that, so state that the template must see is held by shared pointer.
class TimelineBehaviourBase : public engine::ClipBehaviour {
protected:
    /// Null when there is no sequencer.
    static TimelineMain* _GetTimelineMain();
    /// The same, and null in a preview too.
    static TimelineMain* RunningTimelineMain();
};

/// Clips never blend, so their mixers have nothing to do.
class TimelineEmptyMixer final : public engine::ClipBehaviour {};

}  // namespace qel
