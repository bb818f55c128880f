/*
 * Gives render tests their colours, a scene of cameras and shapes described in short strings, and
 * a way to read back pixels. Tests spawn cameras and shapes, hold Sketch objects for flat
 * painting, and then call Pixel, which draws the scene and samples it.
 */
#pragma once

#include "engine/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace test {

inline constexpr engine::Color32 kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0},
    kBlue{0, 0, 255}, kMagenta{255, 0, 255};

/// Paints with a function, for one camera or over the whole screen.
class Sketch final : public engine::Painter {
public:
    // Painting is switched on last, once the members are set. Whatever the function captures by
    // reference must outlive the sketch.
    Sketch(const engine::Camera* camera, std::function<void(engine::Batch&)> paint, int order = 0)
        : m_Camera(camera), m_Paint(std::move(paint)), m_Order(order) {
        SetPainting(true);
    }

    // A null camera matches the call for the whole screen, which passes null too.
    bool PaintsFor(const engine::Camera* camera) const override { return camera == m_Camera; }
    int PaintOrder() const override { return m_Order; }
    void Paint(engine::Batch& batch, const engine::Camera*) override { m_Paint(batch); }

private:
    const engine::Camera* m_Camera;
    std::function<void(engine::Batch&)> m_Paint;
    int m_Order;
};

/// A screen of 200 x 100.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        // The types are registered before a test spawns nodes that name them.
        engine::RegisterEngineTypes();
        engine::Screen::SetSize({200, 100});
    }

    engine::Ref<engine::Camera> AddCamera(std::string_view fields) {
        return Spawn(fmt::format("{{name: Camera, position: [0, 0, -10], Camera: {{{}}}}}", fields))
            ->GetComponent<engine::Camera>();
    }
    /// One unit is ten pixels, and the origin is at (100, 50).
    engine::Ref<engine::Camera> AddFlatCamera(std::string_view fields = "") {
        return AddCamera(fmt::format("orthographic: true, antialiasing: false, {}", fields));
    }
    /// A shape of size 4, with the material's fields after its shader.
    engine::Ref<engine::SceneNode> AddShape(std::string_view shape, std::string_view shader,
                                            std::string_view material = "", std::string_view node = "") {
        return Spawn(
            fmt::format("{{name: Shape, MeshRenderer: {{mesh: {{shape: {}, size: 4}}, "
                        "materials: [{{shader: Shaders/{}.shader, {}}}]}}, {}}}",
                        shape, shader, material, node));
    }
    // Captures the whole screen anew on every call, so it shows the latest changes. To compare
    // several places in one picture, capture once instead.
    static engine::Color32 Pixel(int x = 100, int y = 50) { return engine::Screen::Capture().At(x, y); }
};

}  // namespace test
