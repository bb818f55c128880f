/*
 * Fits each listed root canvas to the screen before rebuilding the layout below it, so that the
 * layout starts from the current size.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"

namespace engine {

CanvasSystem::CanvasSystem() {
    Engine::Get().AddStep(FrameStage::Layout, [this] {
        canvases.ForEach([](Canvas& canvas) {
            if (!canvas.IsRoot()) return;
            canvas.FitToScreen();
            RebuildLayout(*canvas.Node());
        });
    });
}

void CanvasSystem::RefreshControls() {
    controls.ForEach([](Selectable& control) { control.FollowState(); });
}

}  // namespace engine
