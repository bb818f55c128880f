#pragma once

#include <optional>

#include "app/FadeMgr.h"
#include "engine/animation/Curve.h"
#include "engine/base/Math.h"

/// Lets clips drive the application's screen fades. The fades have a colour and a curve of their own, so
/// those of the clips go unused.
class TimelineFade {
public:
    using Curve = std::optional<engine::Curve>;

    void Init() { m_FadeContinue = false; }
    void Update(float /*delta*/) {}

    /// With `fadeContinue` the fade outlasts its clip and its chain.
    void FadeIn(float fadeTime, engine::Color fadeColor, const Curve& animationCurve, FadeMgr::PRIO layer,
                bool fadeContinue);
    void FadeOut(float fadeTime, engine::Color fadeColor, const Curve& animationCurve, FadeMgr::PRIO layer,
                 bool fadeContinue);
    /// With force it lifts any fade at once. Without, it lifts one that is still moving and is not to
    /// continue; one that already covers the screen stays.
    void FadeClear(bool forceClear, FadeMgr::PRIO layer);

    void SetFadeContinue(bool fadeContinue) { m_FadeContinue = fadeContinue; }
    bool CheckFadeContinue() const { return m_FadeContinue; }

private:
    bool m_FadeContinue = false;
};
