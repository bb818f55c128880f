/*
 * Registers the component types of the 2D interface with the engine, the layers through a function
 * of their own and the rest in lists grouped by use. The lists are written by hand: a new
 * component is registered only once it is named in one of them, with the header that declares it
 * included above.
 */
#include "ui2d/Ui2dTypes.h"

#include "ui2d/controls/ButtonEx.h"
#include "ui2d/controls/CmnButtonScript.h"
#include "ui2d/controls/DropdownScroll.h"
#include "ui2d/controls/GroupButton.h"
#include "ui2d/controls/LongPressButton.h"
#include "ui2d/controls/RectRayCastTarget.h"
#include "ui2d/controls/SliderEx.h"
#include "ui2d/display/Cmn2DAnim.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/input/GameInput.h"
#include "ui2d/layers/UISets.h"
#include "ui2d/mesh/CropImage.h"
#include "ui2d/mesh/DynamicVertexImage.h"
#include "ui2d/mesh/SymmetricImage.h"
#include "ui2d/numbers/CommonNumberScript.h"
#include "ui2d/numbers/NumberGroup.h"
#include "ui2d/overlays/CmnScreenRotationScript.h"
#include "ui2d/overlays/Common2DMgr.h"
#include "ui2d/overlays/TapReaction_002D.h"
#include "ui2d/text/CmnTextRubi2D.h"
#include "ui2d/text/LocalizationManager.h"
#include "ui2d/text/ShapedLabels.h"
#include "ui2d/text/TelopTextMgr.h"
#include "ui2d/widget/Base2DButton.h"

void RegisterUi2dTypes() {
    RegisterLayerTypes();
    engine::RegisterTypes<Base2DButton, GameInput, Cmn2DAnim, Cmn2DScript>();
    engine::RegisterTypes<Common2DMgr, CockpitFade, CameraFade, CockpitLoading, CockpitConnecting,
                          TapReaction_002D, CmnScreenRotationScript>();
    engine::RegisterTypes<CommonNumberScript, UIImageNumber, NumberGroup>();
    // One header may declare several components, and each has its own entry: CmnSortButtonScript
    // comes with CmnButtonScript, and DropdownScrollBarAdjuster with DropdownScroll.
    engine::RegisterTypes<ButtonEx, CmnButtonScript, CmnSortButtonScript, DropdownScroll,
                          DropdownScrollBarAdjuster, GroupButton, LongPressButton, RectRayCastTarget,
                          SliderEx>();
    engine::RegisterTypes<CmnTextRubi2D, LocalizationManager, LocalizationReplace, LocalizationTable,
                          ShapeRubyRichTextLabel, UIAbilityText, UISpAttackNameLabel, TelopTextMgr>();
    engine::RegisterTypes<CropImage, DynamicVertexImage, HalfImage, QuadImage>();
}
