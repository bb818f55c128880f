// Brings the fonts of the system's packages into the resource folder, under the names that engine::Font
// loads.

#include <fmt/core.h>

#include "common/Generator.h"

namespace {

struct FontFile {
    const char* asset;
    const char* package;
    const char* path;
};

// The medium weight serves as the regular one: it stays legible when small and light on dark.
constexpr FontFile kFonts[] = {
    {"MPlus.otf", "fonts-mplus", "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf"},
    {"MPlusBold.otf", "fonts-mplus", "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf"},
    {"VLGothic.ttf", "fonts-vlgothic", "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf"},
};

}  // namespace

int main(int argc, char** argv) {
    return tools::Generator::Run(argc, argv, [](tools::Generator& generator) {
        for (const FontFile& font : kFonts) {
            const std::optional<engine::Bytes> bytes = engine::ReadFile(font.path);
            if (!bytes)
                throw std::runtime_error(fmt::format("{} is missing: install {}", font.path, font.package));
            generator.Write(fmt::format("resources/Fonts/{}", font.asset), *bytes);
        }
    });
}
