#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RenderFeature;
}

/// The switch of the pipeline's ambient occlusion. Without a feature it reads as off and ignores switching.
class ControlSSAO : public engine::Component {
public:
    static void Reflect(engine::Type<ControlSSAO>& type);

    bool IsActiveSSAO() const;
    void SetActiveSSAO(bool active);

private:
    std::shared_ptr<engine::RenderFeature> m_SSAO;  ///< The asset that the renderer settings list too.
};
