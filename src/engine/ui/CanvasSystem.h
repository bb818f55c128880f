#pragma once

#include "engine/base/LiveList.h"
#include "engine/scene/Engine.h"

namespace engine {

class Canvas;
class Selectable;

/// Knows the enabled canvases and controls, and runs the frame's layout stage.
class CanvasSystem {
public:
    static CanvasSystem& Get() { return Engine::Service<CanvasSystem>(); }
    CanvasSystem();

    /// Has the controls show what a change of a canvas group means for them.
    void RefreshControls();

    LiveList<Canvas> canvases;
    LiveList<Selectable> controls;
};

}  // namespace engine
