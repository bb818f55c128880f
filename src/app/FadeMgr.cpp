/*
 * Runs the screen's fades through a widget of the overlays and keeps a job number for each
 * priority in an engine service. A fade-out sets its slot to FADE_OUT, and the widget's callback
 * moves it on to ACTIVE; a fade-in goes through FADE_IN back to INACTIVE. The type of the last
 * fade-out picks the widget for both directions.
 */
#include "app/FadeMgr.h"

#include "app/GameArchive.h"
#include "ui2d/overlays/Common2DMgr.h"

using enum FadeMgr::FADE_CTRL_JOBNO;

namespace {

constexpr float kBattleFadeSeconds = 0.2f;

struct FADE_CTRL {
    FadeMgr::FADE_CTRL_JOBNO m_Jobno = INACTIVE;
};

struct Fades {
    bool m_bInitialize = false;
    bool m_bDisposed = false;
    std::array<FADE_CTRL, static_cast<size_t>(FadeMgr::PRIO::_NUM)> m_FadeCtrl;
    FadeMgr::TYPE m_Type = FadeMgr::TYPE::_NORMAL;
};

Fades& State() {
    return engine::Engine::Service<Fades>();
}

FADE_CTRL& Slot(FadeMgr::PRIO prio) {
    return State().m_FadeCtrl.at(static_cast<size_t>(prio));
}

bool IsAt(FadeMgr::PRIO prio, FadeMgr::FADE_CTRL_JOBNO job) {
    if (prio != FadeMgr::PRIO::_ALL) return Slot(prio).m_Jobno == job;
    // One match is enough: with _TOP at FADE_OUT and the rest INACTIVE, _ALL is at both jobs.
    return std::ranges::count(State().m_FadeCtrl, job, &FADE_CTRL::m_Jobno) > 0;
}

/// That of the last fade-out, or null.
CockpitFade* Widget() {
    if (!State().m_bInitialize || State().m_bDisposed || !GameArchive::IsExists()) return nullptr;
    const Common2DMgr* overlays = GameArchive::I()->Common2DMgr();
    if (!overlays) return nullptr;
    return State().m_Type == FadeMgr::TYPE::_BATTLE ? overlays->CockpitLoading_01() : overlays->CockpitFade();
}

float Seconds(float timer) {
    return State().m_Type == FadeMgr::TYPE::_BATTLE ? kBattleFadeSeconds : timer;
}

}  // namespace

void FadeMgr::Setup() {
    State().m_bInitialize = true;
}

void FadeMgr::Dispose() {
    State().m_FadeCtrl = {};
    State().m_bDisposed = true;
}

bool FadeMgr::IsProd(PRIO prio) {
    return IsAt(prio, FADE_OUT) || IsAt(prio, ACTIVE);
}

bool FadeMgr::IsFadeRun(PRIO prio) {
    return IsAt(prio, FADE_OUT) || IsAt(prio, FADE_IN);
}

void FadeMgr::FadeOutStart(PRIO prio, float timer, TYPE type) {
    if (IsFadeRun(PRIO::_ALL)) return;
    // Stored before Widget() is called, which reads it to choose between the two widgets.
    State().m_Type = type;
    CockpitFade* widget = Widget();
    // Without a widget no callback would come, so the slot is left as it is and does not stay at
    // FADE_OUT.
    if (!widget) return;
    Slot(prio).m_Jobno = FADE_OUT;
    widget->FadeOut(prio, Seconds(timer), [prio] { Slot(prio).m_Jobno = ACTIVE; });
}

void FadeMgr::FadeInStart(PRIO prio, float timer) {
    CockpitFade* widget = Widget();
    if (!widget) return;
    Slot(prio).m_Jobno = FADE_IN;

    // A fade-out that loses the widget here is never called back, so its slot ends with this one.
    std::vector<FADE_CTRL*> ending{&Slot(prio)};
    // The slot of `prio` is already at FADE_IN, so the loop cannot add it twice.
    for (FADE_CTRL& slot : State().m_FadeCtrl) {
        if (slot.m_Jobno == FADE_OUT) ending.push_back(&slot);
    }
    widget->FadeIn(prio, Seconds(timer), [ending] {
        for (FADE_CTRL* slot : ending) slot->m_Jobno = INACTIVE;
    });
}
