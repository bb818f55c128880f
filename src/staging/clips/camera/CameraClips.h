#pragma once

namespace qel {

/// CameraSetting, CameraSettingSelect, CameraAnimation and CameraShake.
void RegisterCameraClips();

}  // namespace qel
