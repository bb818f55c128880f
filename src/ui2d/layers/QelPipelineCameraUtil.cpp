/*
 * Collects the cameras of the screen layers in the stack of a base camera. AddFindUISetCamera
 * passes each layer's camera to AdditionalCamera, which skips missing or repeated ones and sorts
 * after adding. CleanStack has to run before the sort, since DrawOrder reads through every pointer
 * in the stack.
 */
#include "ui2d/layers/QelPipelineCameraUtil.h"

#include "engine/scene/SceneManager.h"
#include "ui2d/layers/UISets.h"

using namespace engine;

namespace QelEngineBase {
namespace {

bool HasStack(const Camera* camera) {
    return camera && !camera->IsOverlay();
}

std::pair<int, bool> DrawOrder(const Camera* camera) {
    // False sorts before true: Camera_Fade and Camera_SceneBattleMobile share depth 65, and the
    // fade ends up last.
    return {static_cast<int>(camera->Depth()), camera->GetComponent<Camera_Fade>() != nullptr};
}

}  // namespace

void QelPipelineCameraUtil::AddFindUISetCamera(Camera* baseCamera) {
    if (!HasStack(baseCamera)) return;
    CleanStack(*baseCamera);
    for (const QelCanvasCameraHelper* layer : SceneManager::Get().FindComponents<QelCanvasCameraHelper>()) {
        AdditionalCamera(baseCamera, layer->RefCamera());
    }
}

void QelPipelineCameraUtil::AdditionalCamera(Camera* baseCamera, Camera* addCamera) {
    if (!HasStack(baseCamera)) return;
    CleanStack(*baseCamera);
    std::vector<Ref<Camera>>& stack = baseCamera->Stack();
    if (!addCamera || addCamera == baseCamera || std::ranges::count(stack, addCamera, &Ref<Camera>::Get))
        return;
    stack.emplace_back(addCamera);
    // Being stable, the sort leaves cameras of equal order as they were added.
    std::ranges::stable_sort(stack, {}, DrawOrder);
}

void QelPipelineCameraUtil::RemoveCamera(Camera* baseCamera, Camera* addCamera) {
    if (!HasStack(baseCamera)) return;
    CleanStack(*baseCamera);
    std::erase_if(baseCamera->Stack(), [addCamera](const Camera* camera) { return camera == addCamera; });
}

void QelPipelineCameraUtil::CleanStack(Camera& baseCamera) {
    std::erase_if(baseCamera.Stack(), [](const Camera* camera) { return !camera; });
}

}  // namespace QelEngineBase
