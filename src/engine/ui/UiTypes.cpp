/*
 * Makes the UI known to the rest of the engine in one call: it registers the component types and a
 * builder that turns font files into Font assets.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/AssetKinds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/web/WebSurface.h"
#include "engine/ui/web/WebView.h"

namespace engine {

void RegisterUiTypes() {
    // A base is listed ahead of the types that name it in Reflect, as Selectable is before Toggle
    // and Slider.
    RegisterTypes<Canvas, CanvasScaler, GraphicRaycaster, CanvasGroup, RectMask, EventSystem>();
    RegisterTypes<Graphic, Image, RawImage, ParticleImage, Text, RichTextLabel, RubyLabel>();
    RegisterTypes<Selectable, Button, Toggle, Slider, Scrollbar, ScrollView, Dropdown, InputField,
                  EventTrigger>();
    RegisterTypes<LayoutElement, ContentSizeFitter, HorizontalLayoutGroup, VerticalLayoutGroup,
                  GridLayoutGroup>();
    RegisterTypes<WebView, WebSurface>();

    // The bytes are moved, not copied, into the font, so the file is left without them afterwards.
    // Both extensions share this builder.
    const auto buildFont = [](AssetFile& file, std::any&) -> AssetList {
        return {std::make_shared<Font>(std::move(file.bytes))};
    };
    for (const char* extension : {".otf", ".ttf"}) RegisterAssetKind(extension, {nullptr, buildFont});
}

}  // namespace engine
