/*
 * Registers the helper types and Camera_ModelDisp by name, and three classes for each row of the
 * table.
 */
#include "ui2d/layers/UISets.h"

using namespace QelEngineBase;

void RegisterLayerTypes() {
    engine::RegisterTypes<QelCameraHelper, QelCanvasCameraHelper, QelCanvasHelper, QelUISetHelper,
                          Camera_ModelDisp>();
#define REGISTER_UI_SET(Set, ...) engine::RegisterTypes<Camera_##Set, Canvas_##Set, UISet_##Set>();
    FOR_EACH_UI_SET(REGISTER_UI_SET)
}
