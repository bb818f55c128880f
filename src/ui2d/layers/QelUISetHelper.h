#pragma once

#include "ui2d/layers/QelCanvasCameraHelper.h"
#include "ui2d/layers/QelCanvasHelper.h"

namespace QelEngineBase {

/// A screen layer: a node whose two children are a camera and the canvas that it draws.
class QelUISetHelper : public QelProxyAgent {
public:
    static void Reflect(engine::Type<QelUISetHelper>& type) {
        type.Field("UISetCamera", &QelUISetHelper::UISetCamera);
        type.Field("UISetCanvas", &QelUISetHelper::UISetCanvas);
    }

    GROUP GetProxyGroup() const override { return GROUP::UISET; }
    void ProxyUpdate() override {}

    engine::Ref<QelCanvasCameraHelper> UISetCamera;
    engine::Ref<QelCanvasHelper> UISetCanvas;
};

}  // namespace QelEngineBase
