/*
 * Declares the scan scene: its jobs, the slots of its bound objects and the references that its
 * flow fills in before the jobs use them.
 */
#pragma once

#include "core/flow/FlowBase.h"

class Cmn2DScript;
class CmnCardScanScript;

namespace engine {
class Camera;
class RichTextLabel;
}  // namespace engine

class FlowScanTestObjectBinder : public ObjectBinder {
public:
    // NUM stands last, so it equals the count of slots, here 2, that goes to the base constructor.
    // A new slot belongs before it.
    enum OBJECT_BINDER { SCAN, TEXT, NUM };
    FlowScanTestObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowScanTestJob { INIT, LOAD, LOAD_WAIT, UPDATE, END, END_WAIT };

/// Runs the card reader on one card after another, and registers none.
class FlowScanTest : public FlowBase<FlowScanTestJob> {
public:
    static void Reflect(engine::Type<FlowScanTest>& type);

private:
    void FlowAwake() override;
    void FlowStart() override;
    void FlowJob(JOBNO Jobno) override;

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<FlowScanTestObjectBinder> m_Binder;
    engine::Ref<CmnCardScanScript> m_CmnCardScanScript;
    engine::Ref<Cmn2DScript> m_CmnCardScan;
    engine::Ref<engine::RichTextLabel> m_text;
};
