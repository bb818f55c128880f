#pragma once

#include <optional>

#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

/// The way in which a value grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// For sliders and scroll bars. A part's track is its parent; places on it run from 0 to 1.

/// Anchors `part` to a stretch of its track, and to its whole breadth.
void SpanTrack(RectTransform& part, SlideDirection direction, float from, float to);
/// The place on `part`'s track beside the pointer; not clamped.
std::optional<float> PlaceOnTrack(const RectTransform& part, SlideDirection direction,
                                  const PointerEvent& event);

}  // namespace engine
