#pragma once

#include "core/agent/QelProxyAgent.h"
#include "engine/ui/Canvas.h"

namespace QelEngineBase {

class QelCanvasCameraHelper;
class QelUISetHelper;

struct QelCanvasUtill {
    static constexpr int WINDOW_W = 1280;
    static constexpr int WINDOW_H = 720;
    /// The width of a wide phone screen over that of the reference window.
    static constexpr float iPhonXScale = 1.218f;

    /// By how much the screen is wider than the reference window.
    static float Get16_9UnderScale();
    /// The scaler already fits narrow screens, so a canvas needs no change.
    static void Set16_9UnderCanvas(engine::Canvas* /*BaseCanvas*/) {}
};

/// Keeps a screen layer's canvas in front of the layer's camera, sorted by that camera's depth, and scaled
/// from the reference window.
class QelCanvasHelper : public QelProxyAgent {
public:
    static void Reflect(engine::Type<QelCanvasHelper>& type);

    GROUP GetProxyGroup() const override { return GROUP::UISET_CANVAS; }
    void ProxyUpdate() override;

    engine::Ref<engine::Canvas> RefCanvas() const;
    engine::Ref<engine::CanvasScaler> RefCanvasScaler() const;
    engine::Ref<engine::GraphicRaycaster> RefGraphicRaycaster() const;
    engine::Ref<QelUISetHelper> RefUISetHelper() const;
    engine::Ref<QelCanvasCameraHelper> RefCanvasCameraHelper() const;

    engine::Vector3 GetPositionInCanvas(const engine::SceneNode& PartsObj) const;
    engine::Vector3 CalcPositionInWorld(engine::Vector3 Pos_l) const;

    engine::CanvasMode renderMode = engine::CanvasMode::Camera;
    float referencePixelsPerUnit = 100.0f;

    // What the last step applied.
    float planeDistance = 0.0f;
    engine::CanvasScaler::ScaleMode uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    engine::Vector2 referenceResolution{QelCanvasUtill::WINDOW_W, QelCanvasUtill::WINDOW_H};
    engine::CanvasScaler::MatchMode screenMatchMode = engine::CanvasScaler::MatchMode::Expand;
    float matchWidthOrHeight = 0.0f;

protected:
    virtual void FixedSetting();
    virtual void EditableSetting();

    void FollowCamera();
    /// Without the core only the scale mode is set. `match` is 0 for the width and 1 for the height, and by
    /// default the core's choice.
    void FixScaler(engine::Vector2 resolution, std::optional<float> match = std::nullopt);

private:
    mutable engine::Ref<engine::Canvas> m_Canvas;
    mutable engine::Ref<engine::CanvasScaler> m_CanvasScaler;
    mutable engine::Ref<engine::GraphicRaycaster> m_GraphicRaycaster;
    mutable engine::Ref<QelUISetHelper> m_UISetHelper;
};

}  // namespace QelEngineBase
