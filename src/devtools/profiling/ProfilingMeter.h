#pragma once

#include "engine/scene/Component.h"

/// A horizontal bar of coloured segments. They have left pivots, and the first is authored at the full width.
class ProfilingMeter : public engine::Component {
public:
    static void Reflect(engine::Type<ProfilingMeter>& type);

    /// `param` is a share of the full bar. Both ignore an index out of range.
    void SetParameter(int idx, float param);
    void SetCoverScale(int idx, float param);

private:
    void OnWake() override;
    void OnUpdate() override;

    std::vector<engine::Ref<engine::RectTransform>> meters;
    std::vector<engine::Ref<engine::RectTransform>> covers;
    int meterLength = 0;
    float meterWidth = 0.0f;
    std::vector<float> parameters;
};
