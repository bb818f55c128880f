#include "presentation/camera/MayaCameraConverter.h"

#include "engine/render/Camera.h"

namespace Misc {

void MayaCameraConverter::OnWake() {
    _camera = Node()->GetComponentInChildren<engine::Camera>();
}

void MayaCameraConverter::OnLateUpdate() {
    if (!_camera) return;
    engine::SceneNode& rig = *Node();
    if (rig.LocalScale().z > 1.0f) _camera->SetFieldOfView(rig.LocalScale().z);
    rig.SetLocalPosition(rig.LocalPosition() + _offsetPos + rig.Rotation() * _shakePos);
}

}  // namespace Misc
