#include "ui2d/Ui2dTypes.h"

#include "ui2d/display/Cmn2DAnim.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/input/GameInput.h"
#include "ui2d/layers/UISets.h"
#include "ui2d/overlays/CmnScreenRotationScript.h"
#include "ui2d/overlays/Common2DMgr.h"
#include "ui2d/overlays/TapReaction_002D.h"
#include "ui2d/widget/Base2DButton.h"

void RegisterUi2dTypes() {
    RegisterLayerTypes();
    engine::RegisterTypes<Base2DButton, GameInput, Cmn2DAnim, Cmn2DScript>();
    engine::RegisterTypes<Common2DMgr, CockpitFade, CameraFade, CockpitLoading, CockpitConnecting,
                          TapReaction_002D, CmnScreenRotationScript>();
}
