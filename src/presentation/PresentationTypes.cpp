/*
 * Hands the presentation layer's types to the engine, in one call for each related group. The
 * types travel as template arguments and no objects are made here, so the includes above must
 * declare each of them. A new type needs its header above and its name in one of the lists.
 */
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
#include "presentation/effect/EffectObjectMgr.h"
#include "presentation/layers/LayeredRendererFeatures.h"
#include "presentation/layers/QelDebugCameraMonitorRendererFeature.h"
#include "presentation/light/DefaultLightSetReciever.h"
#include "presentation/light/LightMapController.h"
#include "presentation/model/CharacterFaceController.h"
#include "presentation/model/Entity_ModelControllerSetting.h"
#include "presentation/model/GradientMap.h"
#include "presentation/model/ModelController.h"
#include "presentation/model/ModelRootNode.h"
#include "presentation/model/ModelTimeLineHelper.h"
#include "presentation/playback/AnimationPlayer.h"
#include "presentation/post/ControlSSAO.h"
#include "presentation/post/PostEffectMgr.h"
#include "presentation/post/PostEffectPartialGlow.h"
#include "presentation/rig/CameraListMgr.h"
#include "presentation/rig/CameraMgr.h"
#include "presentation/screen/NegaPosi.h"
#include "presentation/screen/RadialBlur.h"
#include "presentation/screen/SaveRendringTexture.h"
#include "presentation/screen/Shimmer.h"

void RegisterPresentationTypes() {
    // These six come from the model folder, one header for each.
    engine::RegisterTypes<ModelRootNode, Entity_ModelControllerSetting, GradientMap, ModelController,
                          CharacterFaceController, ModelTimeLineHelper>();
    // The five from the character folder.
    engine::RegisterTypes<PlayerNull, CircleShadowBillboard, TolvanModel, EquipmentSetting, ExtraModel>();
    // These work on each other: the manager looks for a MasterCamera beside its camera, and
    // ScriptCameraAdditionalData switches off the cameras that GameCameraAdditionalData has
    // listed.
    engine::RegisterTypes<MasterCameraManager, MasterCamera, ScriptCameraAdditionalData,
                          GameCameraAdditionalData, Misc::ShakeParam, Misc::MayaCameraConverter>();
    // Beff, CloseUp and Distant each have an opaque and a transparent feature. The two are
    // separate types, so both have to be named.
    engine::RegisterTypes<QelForwardBeffOpaqueRendererFeature, QelForwardBeffTransparentRendererFeature,
                          QelForwardCloseUpOpaqueRendererFeature, QelForwardCloseUpTransparentRendererFeature,
                          QelForwardDistantOpaqueRendererFeature, QelForwardDistantTransparentRendererFeature,
                          PositionPrintOverdrawRendererFeature, PositionPrintTransparentRendererFeature,
                          QelDebugCameraMonitorRendererFeature>();
    // Each screen effect is followed by its renderer feature, which is a type of its own: four
    // pairs in all.
    engine::RegisterTypes<RadialBlurVolume, RadialBlurRendererFeature, NegaPosi, NegaPosiRenderFeature,
                          Shimmer, ShimmerRenderFeature, SaveRendringTexture,
                          SaveRendringTextureRenderFeature>();
    // Post effects and lighting share this call. One of them lives in the qel namespace, as the
    // two Misc types above live in theirs.
    engine::RegisterTypes<qel::PostEffectPartialGlow, ControlSSAO, PostEffectMgr, DefaultLightSetReciever,
                          LightMapController>();
    // The effect objects, the animation players and the cameras of the rig folder, which are
    // separate from the master camera's types.
    engine::RegisterTypes<EffectObject, EffectObjectMgr, AnimationPlayer, AnimationPlayerSimple, CameraMgr,
                          CameraListMgr>();
}
