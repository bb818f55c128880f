/*
 * Gives user interface tests a canvas of their own and a tolerant matcher for rectangles. The
 * constructor registers the engine's types before it makes the canvas, and what Show spawns there
 * can be measured with CenterOf or IsRect.
 */
#pragma once

#include "engine/EngineTypes.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/Touches.h"

namespace test {

class UiTest : public EngineTest {
protected:
    UiTest() {
        engine::RegisterEngineTypes();
        m_Canvas = MakeCanvas();
    }

    /// Spawns into the canvas, and lets a frame lay it out.
    engine::Ref<engine::SceneNode> Show(std::string_view yaml) {
        const engine::Ref<engine::SceneNode> node = Spawn(yaml, m_Canvas);
        Step();
        return node;
    }

    static engine::Vector2 CenterOf(const engine::SceneNode& node) {
        return engine::ScreenRectOf(node).Center();
    }

    engine::Ref<engine::SceneNode> m_Canvas;
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    // The four differences count together: being 0.06 off in x, y, width and height makes a
    // distance of 0.12, which fails.
    return glm::distance(engine::Vector4(arg.x, arg.y, arg.width, arg.height),
                         engine::Vector4(x, y, width, height)) < 0.1f;
}

}  // namespace test
