#include "ui2d/Ui2dTypes.h"

#include "ui2d/input/GameInput.h"
#include "ui2d/layers/UISets.h"
#include "ui2d/widget/Base2DButton.h"

void RegisterUi2dTypes() {
    RegisterLayerTypes();
    engine::RegisterTypes<Base2DButton, GameInput>();
}
