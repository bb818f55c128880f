#pragma once

#include "ui2d/widget/CockpitBase.h"

/// Shows one looping state, and vanishes at once. It then rests in its Out job, so IsProdEnd2D stays false.
class BusyIndicator : public CockpitBase {
protected:
    explicit BusyIndicator(std::string_view loopState) : m_LoopState(loopState) {}

private:
    void InitOriginal() override { AddAnimatorState("IN", m_LoopState); }
    void InOriginal() override;
    void OutOriginal() override;
    void Job_In() override { ChangeJob(m_Job_Loop); }
    void Job_Out() override {}

    std::string_view m_LoopState;
};

class CockpitLoading final : public BusyIndicator {
public:
    CockpitLoading() : BusyIndicator("Base Layer.Loading_Loop") {}
};

class CockpitConnecting final : public BusyIndicator {
public:
    CockpitConnecting() : BusyIndicator("Base Layer.Loop") {}
};
