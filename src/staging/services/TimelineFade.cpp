/*
 * Passes fade clips on to FadeMgr and remembers whether the latest fade may outlast its clip,
 * which FadeClear respects unless forced.
 */
#include "staging/services/TimelineFade.h"

namespace {

constexpr float kClearSeconds = 0.5f;

}

void TimelineFade::FadeIn(float fadeTime, engine::Color, const Curve&, FadeMgr::PRIO layer,
                          bool fadeContinue) {
    m_FadeContinue = fadeContinue;
    FadeMgr::FadeInStart(layer, fadeTime);
}

void TimelineFade::FadeOut(float fadeTime, engine::Color, const Curve&, FadeMgr::PRIO layer,
                           bool fadeContinue) {
    m_FadeContinue = fadeContinue;
    FadeMgr::FadeOutStart(layer, fadeTime, FadeMgr::TYPE::_NORMAL);
}

void TimelineFade::FadeClear(bool forceClear, FadeMgr::PRIO layer) {
    if (forceClear) {
        // Dropping the flag lets later unforced calls clear fades again.
        m_FadeContinue = false;
        // Zero seconds lifts the fade without a transition.
        FadeMgr::FadeInStart(layer, 0.0f);
    } else if (!m_FadeContinue && FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL)) {
        FadeMgr::FadeInStart(layer, kClearSeconds);
    }
}
