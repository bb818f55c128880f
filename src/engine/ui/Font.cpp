/*
 * Loads the built-in fonts on first use, and finds the characters of a text that no font at hand
 * can show. The fonts live in one engine service, so all callers share them.
 */
#include "engine/ui/Font.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Engine.h"
#include "engine/ui/text/FontFace.h"

namespace engine {
namespace {

struct BuiltInFonts {
    std::shared_ptr<Font> regular, bold, fallback;
};

const std::shared_ptr<Font>& LoadOnce(std::shared_ptr<Font>& font, std::string_view path) {
    if (font) return font;
    font = AssetLibrary::Get().Load<Font>(path);
    if (!font) {
        Log::Error("The font {} could not be loaded", path);
        // The empty font stays in the slot, so a failed load is reported once and not tried again
        // at each call.
        font = std::make_shared<Font>();
    }
    return font;
}

}  // namespace

const std::shared_ptr<Font>& Font::Default() {
    return LoadOnce(Engine::Service<BuiltInFonts>().regular, "Fonts/MPlus.otf");
}

const std::shared_ptr<Font>& Font::DefaultBold() {
    return LoadOnce(Engine::Service<BuiltInFonts>().bold, "Fonts/MPlusBold.otf");
}

const std::shared_ptr<Font>& Font::Fallback() {
    return LoadOnce(Engine::Service<BuiltInFonts>().fallback, "Fonts/VLGothic.ttf");
}

Font::Font() : m_Face(std::make_unique<FontFace>()) {}

Font::Font(Bytes file) : m_Face(std::make_unique<FontFace>(std::move(file))) {}

// Defined here because the unique_ptr needs the complete FontFace to delete it, and the header
// only declares that class.
Font::~Font() = default;

std::vector<std::string> Font::MissingCharacters(std::string_view text) const {
    std::vector<std::string> missing;
    for (const char32_t character : ToUtf32(text)) {
        // Control characters below the space, such as line breaks, do not count as missing.
        if (character < U' ' || m_Face->Has(character) || Fallback()->Face().Has(character)) continue;
        std::string encoded = ToUtf8(std::u32string_view(&character, 1));
        if (std::ranges::find(missing, encoded) == missing.end()) missing.push_back(std::move(encoded));
    }
    return missing;
}

}  // namespace engine
