/*
 * Brings up the scene that overlay and layer tests share, and keeps handles to the parts they
 * change. The order matters: the archive has to finish loading before its overlay manager is
 * fetched, and the layer has to exist before its camera is gathered onto the base camera.
 */
#pragma once

#include "app/GameArchive.h"
#include "support/framework/ApplicationTest.h"
#include "ui2d/layers/QelPipelineCameraUtil.h"
#include "ui2d/layers/UISets.h"
#include "ui2d/overlays/Common2DMgr.h"

namespace test {

/// The application with its overlays loaded, a blue base camera and one screen layer.
class ScreenTest : public ApplicationTest {
protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        GameArchive::I()->LoadSystemAll();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with the
        // members below unset.
        ASSERT_TRUE(StepUntil([] { return GameArchive::I()->IsLoadEnd(); }));
        m_Overlays = GameArchive::I()->Common2DMgr();
        m_Camera =
            Spawn("{name: Base, Camera: {depth: 99, clearMode: SolidColor, backgroundColor: '#0000FF'}}")
                ->GetComponent<engine::Camera>();
        m_Canvas = Spawn("instance: Layers/UISet_SceneTitle")->Find("Canvas");
        QelEngineBase::QelPipelineCameraUtil::AddFindUISetCamera(m_Camera);
        Step();
    }

    template <class Widget>
    engine::Ref<Widget> SpawnWidget(std::string_view yaml) {
        return Spawn(yaml, m_Canvas)->GetComponent<Widget>();
    }

    engine::Ref<Common2DMgr> m_Overlays;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::SceneNode> m_Canvas;
};

}  // namespace test
