#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace Misc {

/// Finishes an animated camera rig's pose. The animation keeps the field of view in the rig's scale z, and
/// must write its position in every frame, or the offset and the shake add up.
class MayaCameraConverter : public engine::Component {
public:
    void SetOffsetPos(engine::Vector3 offs) { _offsetPos = offs; }
    /// Along the rig's own axes.
    void SetShakePos(engine::Vector3 offs) { _shakePos = offs; }

    engine::Vector3 _offsetPos{0.0f};
    engine::Vector3 _shakePos{0.0f};

private:
    void OnWake() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Camera> _camera;
};

}  // namespace Misc
