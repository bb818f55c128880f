#pragma once

namespace engine {
class Camera;
}

namespace QelEngineBase {

/// Keeps the layers' cameras in a base camera's stack, each once and ordered by the whole part of its depth.
/// Every call drops destroyed cameras. A missing camera, or an overlay, has no stack and is left alone.
struct QelPipelineCameraUtil {
    /// Adds the camera of every active screen layer, the persistent ones included.
    static void AddFindUISetCamera(engine::Camera* baseCamera);
    /// Sorts the stack, unless the camera is there already. The fade layer comes last among its equals.
    static void AdditionalCamera(engine::Camera* baseCamera, engine::Camera* addCamera);
    static void RemoveCamera(engine::Camera* baseCamera, engine::Camera* addCamera);
    static void CleanStack(engine::Camera& baseCamera);
};

}  // namespace QelEngineBase
