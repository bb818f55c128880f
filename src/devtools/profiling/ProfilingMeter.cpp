/*
 * Lays segments end to end along a bar. SetParameter only stores a share, and the next update
 * turns the shares into sizes and offsets; OnWake must run first, as until then no index is in
 * range. Cover scales take effect at once.
 */
#include "devtools/profiling/ProfilingMeter.h"

#include "engine/scene/RectTransform.h"

using namespace engine;

void ProfilingMeter::Reflect(Type<ProfilingMeter>& type) {
    type.Field("meters", &ProfilingMeter::meters);
    type.Field("covers", &ProfilingMeter::covers);
}

void ProfilingMeter::SetParameter(int idx, float param) {
    if (idx >= 0 && idx < meterLength) parameters[idx] = param;
}

void ProfilingMeter::SetCoverScale(int idx, float param) {
    if (idx < 0 || idx >= std::ssize(covers) || !covers[idx]) return;
    covers[idx]->Node()->SetLocalScale({param, 1.0f, 1.0f});
}

void ProfilingMeter::OnWake() {
    meterLength = static_cast<int>(meters.size());
    parameters.assign(meters.size(), 0.0f);
    // Measured once here, because OnUpdate overwrites the first segment's size.
    if (!meters.empty() && meters.front()) meterWidth = meters.front()->Size().x;
}

void ProfilingMeter::OnUpdate() {
    float sum = 0.0f;
    for (int i = 0; i < meterLength; ++i) {
        if (RectTransform* segment = meters[i]) {
            segment->SetSize({meterWidth * parameters[i], segment->Size().y});
            // With a width of 200 and shares 0.25 and 0.5, the second segment is 100 wide and
            // starts at 50.
            segment->SetAnchoredPosition({meterWidth * sum, segment->AnchoredPosition().y});
        }
        // A null segment still uses up its share, which leaves a gap.
        sum += parameters[i];
    }
}
