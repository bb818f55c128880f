/*
 * Converts between places from 0 to 1 along a track and anchors or pointer positions. SpanTrack
 * writes places as anchors and PlaceOnTrack reads one back from the pointer; both mirror the
 * reversed directions.
 */
#include "engine/ui/Track.h"

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

int AxisOf(SlideDirection direction) {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

bool IsReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

}  // namespace

void SpanTrack(RectTransform& part, SlideDirection direction, float from, float to) {
    Vector2 min(0.0f), max(1.0f);
    // Mirroring also swaps the ends, so that min stays below max: 0 to 0.25 from right to left
    // becomes 0.75 to 1.
    min[AxisOf(direction)] = IsReversed(direction) ? 1.0f - to : from;
    max[AxisOf(direction)] = IsReversed(direction) ? 1.0f - from : to;
    part.SetAnchorMin(min);
    part.SetAnchorMax(max);
}

std::optional<float> PlaceOnTrack(const RectTransform& part, SlideDirection direction,
                                  const PointerEvent& event) {
    SceneNode& track = *part.Node()->Parent();
    const Rect rect = track.RequireRect().LocalRect();
    const int axis = AxisOf(direction);
    const std::optional<Vector2> point = ScreenToLocalPoint(track, event.position, event.pressCamera);
    // A track without length would divide by zero.
    if (!point || rect.Size()[axis] <= 0.0f) return std::nullopt;
    const float place = (*point - rect.Min())[axis] / rect.Size()[axis];
    return IsReversed(direction) ? 1.0f - place : place;
}

}  // namespace engine
