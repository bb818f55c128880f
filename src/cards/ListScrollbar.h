#pragma once

#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"

/// Gives a list's bar a small knob, and lets the list bounce only while the bar shows. The view sizes the
/// handle whenever it scrolls, so call this after each change. The lengths are along the bar.
inline void FitListScrollbar(engine::Scrollbar& bar, engine::ScrollView& view, float contentLength,
                             float cellLength) {
    constexpr float kLargestHandle = 0.03f;  // Of the track.
    bar.SetSize(std::min(bar.Size(), kLargestHandle));
    // So many steps that the bar moves smoothly.
    bar.SetNumberOfSteps(static_cast<int>(std::ceil(contentLength * cellLength)));
    using enum engine::ScrollView::Movement;
    view.SetMovementType(bar.Node()->ActiveSelf() ? Elastic : Clamped);
}
