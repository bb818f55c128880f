// A label's text with its tags, as the web view, the information pages and the servers' texts give it.
// The first two bytes choose the style and the room; the rest is the text. It is shaped and set in the
// application's own fonts.

#include "Sandbox.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/text/TextLayout.h"

using namespace engine;

namespace {

/// The fonts of the resource folder, from the system's packages that they are made from.
class SystemFonts : public AssetSource {
public:
    const std::vector<std::string>& Paths() const override { return m_Paths; }
    AssetFile Read(const std::string& path) const override {
        static const std::map<std::string, std::string> kFiles = {
            {"Fonts/MPlus.otf", "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf"},
            {"Fonts/MPlusBold.otf", "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf"},
            {"Fonts/VLGothic.ttf", "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf"}};
        const std::optional<Bytes> bytes = ReadFile(kFiles.at(path));
        if (!bytes) throw std::runtime_error("cannot read " + kFiles.at(path));
        return {path, *bytes};
    }

private:
    std::vector<std::string> m_Paths = {"Fonts/MPlus.otf", "Fonts/MPlusBold.otf", "Fonts/VLGothic.ttf"};
};

struct Running {
    Running() {
        RegisterUiTypes();
        AssetLibrary::Get().AddResources(std::make_shared<SystemFonts>());
    }

    fuzz::Sandbox sandbox;
    Engine engine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Running running;
    if (size < 2) return 0;
    const uint8_t flags = data[0], sizes = data[1];
    const std::string_view text = fuzz::AsBytes(data + 2, size - 2);

    TextStyle style;
    style.ruby = flags & 1;
    style.bold = flags & 2;
    style.wrap = flags & 4;
    style.autoSize = flags & 8;
    style.alignment = static_cast<Alignment>((flags >> 4) % 9);
    style.fontSize = std::array{28.0f, 12.0f, 1.0f, 200.0f}[sizes >> 2 & 3];
    style.lineSpacingAdjust = sizes & 0x10 ? -20.0f : 0.0f;
    style.characterSpacing = sizes & 0x20 ? -50.0f : 0.0f;
    style.wordSpacing = sizes & 0x40 ? 100.0f : 0.0f;
    if (sizes & 0x80) {
        style.widthAdjust = 30.0f;
        style.minFontSize = 4.0f;
    }
    const Vector2 box = std::array{Vector2(160.0f, 90.0f), Vector2(1.0f), Vector2(0.0f),
                                   Vector2(TextLayout::kUnbounded)}[sizes & 3];

    const ShapedText shaped(text, style);
    const TextLayout layout(shaped, style, box);
    layout.PenAfter(shaped.markup.characters.size() / 2);
    return 0;
}
