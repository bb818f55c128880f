/*
 * Checks how screen layers are stacked on the base camera and how each layer looks after its own
 * camera and canvas. A test spawns layers, lets the camera utility gather them, and then reads the
 * stack or the drawn pixels. The stack runs from the bottom layer to the top one. Tests of
 * per-frame upkeep change a value and look at it again after one Step.
 */
#include "support/Pictures.h"
#include "ui2d/ScreenTest.h"

using namespace engine;
using namespace QelEngineBase;
using testing::ElementsAre;

namespace {

class LayersTest : public test::ScreenTest {
protected:
    Ref<QelUISetHelper> Layer(std::string_view set) {
        return Spawn(fmt::format("instance: Layers/UISet_{}", set))->GetComponent<QelUISetHelper>();
    }
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const Ref<Camera>& camera : m_Camera->Stack()) {
            // Cuts off the seven characters of "Camera_", which leaves the names used in the
            // expectations.
            names.push_back(camera->GetComponent<QelCanvasCameraHelper>()->TypeName().substr(7));
        }
        return names;
    }
};

TEST_F(LayersTest, AreStackedByDepthBeforeTheirFirstStepWithTheFadeOverItsEquals) {
    for (const char* set : {"GameViewMask", "SceneBattleMobile", "Render3D", "2DBG", "DepthClear"})
        Layer(set);
    const auto scan = Layer("SceneScan");
    Spawn("Camera_SceneLogo: {}");  // It has no camera.
    // The second call finds the same cameras again and must not stack them twice. No Step has run
    // since the layers were spawned, so their order cannot depend on one.
    for (int call = 0; call < 2; ++call) QelPipelineCameraUtil::AddFindUISetCamera(m_Camera);
    EXPECT_THAT(Stack(), ElementsAre("2DBG", "DepthClear", "Render3D", "SceneTitle", "SceneScan",
                                     "SceneBattleMobile", "Fade", "GameViewMask"));

    // A destroyed layer drops out of the stack without being removed by hand, while 2DBG at the
    // front is taken out explicitly.
    scan->Node()->DestroyNow();
    QelPipelineCameraUtil::RemoveCamera(m_Camera, m_Camera->Stack().front());
    EXPECT_THAT(Stack(), ElementsAre("DepthClear", "Render3D", "SceneTitle", "SceneBattleMobile", "Fade",
                                     "GameViewMask"));
}

TEST_F(LayersTest, TheDeeperLayerIsDrawnOverTheOther) {
    // Green is spawned before red, so it can only win in the middle through its layer's place in
    // the stack.
    Spawn("{rect: {}, Image: {color: '#00FF00'}}", Layer("SceneScan")->UISetCanvas->Node());
    Spawn("{rect: {size: [200, 200]}, Image: {color: '#FF0000'}}", m_Canvas);
    QelPipelineCameraUtil::AddFindUISetCamera(m_Camera);
    Step();
    const Bitmap picture = Screen::Capture();
    EXPECT_THAT(picture.At(640, 360), test::IsColor({0, 255, 0}));
    // The red square reaches 100 from the centre at 640: 738 still lies inside its edge at 740,
    // and 742 shows the base camera's blue.
    EXPECT_THAT(picture.At(738, 360), test::IsColor({255, 0, 0}));
    EXPECT_THAT(picture.At(742, 360), test::IsColor({0, 0, 255}));
}

TEST_F(LayersTest, PutTheirSettingsBackWithinOneFrame) {
    const auto layer = Layer("Render3D");
    Camera& camera = *layer->UISetCamera->RefCamera();
    Canvas& canvas = *layer->UISetCanvas->RefCanvas();
    camera.SetDepth(3);
    camera.SetClearMode(ClearMode::Sky);
    camera.Node()->SetLocalPosition({1, 2, -3});
    canvas.SetRenderMode(CanvasMode::Overlay);
    canvas.SetSortingOrder(0);
    canvas.SetPlaneDistance(1);
    Step();
    EXPECT_EQ(camera.GetClearMode(), ClearMode::Nothing);
    EXPECT_EQ(canvas.WorldCamera(), &camera);
    EXPECT_EQ(canvas.SortingOrder(), 21);
    EXPECT_EQ(canvas.PlaneDistance(), 100.0f);
    EXPECT_EQ(layer->UISetCanvas->RefCanvasScaler()->referenceResolution, Vector2(1560, 720));
}

TEST_F(LayersTest, TheModelCameraIsPlacedOnlyInItsFirstStep) {
    const auto node = Spawn("{Camera: {type: Overlay}, Camera_ModelDisp: {}}");
    Step();
    EXPECT_EQ(node->LocalPosition().z, -100.0f);
    // The first Step set z to -100. A later move has to survive, so the second Step must leave -4
    // alone.
    node->SetLocalPosition({0, 1, -4});
    Step();
    EXPECT_EQ(node->LocalPosition().z, -4.0f);
    EXPECT_EQ(node->GetComponent<Camera>()->NearPlane(), 0.1f);
}

TEST_F(LayersTest, ANarrowScreenWidensTheTargetCamerasView) {
    Layer("2DBG")->UISetCamera->targetCamera = m_Camera;
    // The view keeps the width that 60 degrees give at 16:9. For 4:3 that is 2 * atan(tan(30) *
    // (16/9) / (4/3)) = 75.18 degrees. Wider screens stay at 60, and each result starts from 60
    // again, not from the widened view before it.
    for (const auto& [aspect, degrees] : {std::pair(4.0f / 3, 75.18f), {1.6f, 65.36f}, {19.5f / 9, 60.0f}}) {
        m_Camera->SetAspect(aspect);
        Step();
        EXPECT_NEAR(m_Camera->FieldOfView(), degrees, 0.01f);
    }
}

}  // namespace
