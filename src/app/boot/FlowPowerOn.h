#pragma once

#include "core/flow/FlowBase.h"

namespace engine {
class Text;
}

class FlowPowerOnObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER { PROGRESSSPINNER, TEXT, NUM };
    FlowPowerOnObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowPowerOnJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    LOCAL_RESOURCE_LOAD,
    LOCAL_RESOURCE_LOAD_WAIT,
    END,
    END_WAIT
};

/// The first scene. It has the common resources loaded, and goes on to the title.
class FlowPowerOn : public FlowBase<FlowPowerOnJob> {
private:
    void FlowStart() override;
    void FlowJob(JOBNO Jobno) override;

    float m_BarTimer = 0.0f;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::SceneNode> m_Spinner;
};
