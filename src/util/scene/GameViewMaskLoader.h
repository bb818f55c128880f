#pragma once

#include "core/agent/QelSingletonAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace QelEngineBase {

/// Holds the images that mask a screen's unsafe edges. It has no behaviour and is not made at start-up.
class GameViewMaskLoader : public QelSingletonAgent<GameViewMaskLoader> {
public:
    static void Reflect(engine::Type<GameViewMaskLoader>& type) {
        type.Field("m_TargetCamera", &GameViewMaskLoader::m_TargetCamera);
        type.Field("m_TargetCanvas", &GameViewMaskLoader::m_TargetCanvas);
        type.Field("m_TargetSafeArea", &GameViewMaskLoader::m_TargetSafeArea);
        type.Field("m_OldResolution", &GameViewMaskLoader::m_OldResolution);
    }

private:
    engine::Ref<engine::Camera> m_TargetCamera;
    engine::Ref<engine::Canvas> m_TargetCanvas;
    std::vector<engine::Ref<engine::Image>> m_TargetSafeArea;
    std::string m_OldResolution;
};

}  // namespace QelEngineBase
