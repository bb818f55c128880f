#pragma once

#include "ui2d/layers/QelUISetHelper.h"

// The cameras and canvases from which UISets.h makes the named layers.

/// Layers are drawn from the lowest depth to the highest.
enum class CAMERA_DEPTH {
    DEFAULT_3D = 0,
    BACKBUFF_CLEAR = 20,
    RENDER_3D = 21,
    DEFAULT_2D_BOTTOM = 45,
    DEFAULT_2D = 50,
    DEFAULT_2D_INPUT = 51,
    DEFAULT_2D_TITLE = 60,
    DEFAULT_2D_TOP = 65,
    ERROR_MSG = 75,
    GAME_VIEW_MASK = 89
};

/// Keeps its camera at the layer's depth.
class LayerCamera : public QelEngineBase::QelCanvasCameraHelper {
public:
    explicit LayerCamera(CAMERA_DEPTH layerDepth) : depth(layerDepth), m_LayerDepth(layerDepth) {}

    void ProxyUpdate() override;

    CAMERA_DEPTH depth;  ///< Each step sets it back to the layer's own before applying it.

protected:
    virtual void FixedSettingLocal();
    virtual void EditableSettingLocal() {}

private:
    CAMERA_DEPTH m_LayerDepth;
};

class ClearingCamera : public LayerCamera {
public:
    using LayerCamera::LayerCamera;

    /// False clears the colour too.
    static inline bool UIClearDepthOnly = true;

    void ProxyUpdate() override;
};

/// Looks at a model: from its second step on it may be moved, and comes close.
class ModelCamera : public LayerCamera {
public:
    using LayerCamera::LayerCamera;

protected:
    void FixedSettingLocal() override;
};

/// Keeps its node in the scene layer of the UI.
class LayerCanvas : public QelEngineBase::QelCanvasHelper {
public:
    static constexpr int kUiLayer = 5;

    void ProxyUpdate() override;

    int canvasLayer = kUiLayer;

protected:
    virtual void FixedSettingLocal();
    virtual void EditableSettingLocal() {}
};

/// Is drawn by its camera, whatever the scene says.
class CameraBoundCanvas : public LayerCanvas {
protected:
    void FixedSettingLocal() override;
};

/// Is drawn by its camera, and laid out for the widest screen.
class WideCanvas : public LayerCanvas {
protected:
    void FixedSetting() override;
};

/// Is drawn by its camera, and scaled as the scene says.
class MaskCanvas : public LayerCanvas {
protected:
    void FixedSetting() override;
};
