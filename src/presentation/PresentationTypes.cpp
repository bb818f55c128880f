#include "presentation/PresentationTypes.h"

#include "presentation/camera/CameraAdditionalData.h"
#include "presentation/camera/MasterCameraManager.h"
#include "presentation/camera/MayaCameraConverter.h"
#include "presentation/camera/ShakeParam.h"
#include "presentation/character/CircleShadowBillboard.h"
#include "presentation/character/EquipmentSetting.h"
#include "presentation/character/ExtraModel.h"
#include "presentation/character/PlayerNull.h"
#include "presentation/character/TolvanModel.h"
#include "presentation/model/CharacterFaceController.h"
#include "presentation/model/Entity_ModelControllerSetting.h"
#include "presentation/model/GradientMap.h"
#include "presentation/model/ModelController.h"
#include "presentation/model/ModelRootNode.h"
#include "presentation/model/ModelTimeLineHelper.h"

void RegisterPresentationTypes() {
    engine::RegisterTypes<ModelRootNode, Entity_ModelControllerSetting, GradientMap, ModelController,
                          CharacterFaceController, ModelTimeLineHelper>();
    engine::RegisterTypes<PlayerNull, CircleShadowBillboard, TolvanModel, EquipmentSetting, ExtraModel>();
    engine::RegisterTypes<MasterCameraManager, MasterCamera, ScriptCameraAdditionalData,
                          GameCameraAdditionalData, Misc::ShakeParam, Misc::MayaCameraConverter>();
}
