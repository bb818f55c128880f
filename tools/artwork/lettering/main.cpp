// Draws the battle's big words and its digits, as assets/game/lettering.yaml lists them.

#include <fmt/core.h>

#include "common/Generator.h"
#include "engine/base/Data.h"

namespace {

using engine::Data;

// Everything is drawn in a cell of this height, and rasterised for the height at which it is shown.
constexpr float kCellHeight = 100.0f;
// Widths are in the units of the cell, whose height is 100.
constexpr float kDigitWidth = 72.0f;
constexpr float kLetterWidth = 60.0f;  ///< A generous average.
constexpr float kWordMargin = 50.0f;
// Pixels drawn for each pixel shown. A word shown 80 high gets the scale 80 * 1.25 / 100 = 1.
constexpr float kOversampling = 1.25f;

std::string Gradient(const Data& style, float width) {
    const std::vector<Data>& colors = style["face"].Items();
    std::string stops;
    for (size_t i = 0; i < colors.size(); ++i) {
        // Spreads the colours evenly: three of them land at 0, 0.5 and 1. A face needs at least
        // two, as the divisor is their number less one.
        const float offset = static_cast<float>(i) / static_cast<float>(colors.size() - 1);
        stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", offset, colors[i].Text());
    }
    // The coordinates are those of the drawing, not of a letter, so an "across" gradient runs once
    // over the whole word, from a tenth of its width to nine tenths, and slopes downwards.
    const std::string line =
        style.Find("across") ? fmt::format(R"(x1="{}" y1="20" x2="{}" y2="80")", width * 0.1f, width * 0.9f)
                             : R"(x1="0" y1="20" x2="0" y2="78")";
    return fmt::format(R"(<linearGradient id="face" gradientUnits="userSpaceOnUse" {}>{}</linearGradient>)",
                       line, stops);
}

/// Slanted heavy letters with a shadow, a dark outline and a coloured rim.
std::string Drawing(const std::string& text, const Data& style, float width, float shownHeight) {
    // The text is painted four times, back to front: a shadow 4 units lower, the dark outline, the
    // rim and the gradient face. A stroke lies half outside the letter's edge, so the outline
    // reaches 7 units out and the rim 3, which leaves 4 of the outline in view.
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" data-meta="{{scale: {2}}}">{3}
<g font-family="'M PLUS 1'" font-size="78" font-weight="900" text-anchor="middle" stroke-linejoin="round"
   transform="translate(8) skewX(-10)">
<text x="{4}" y="81" fill="#0A0D26" stroke="#0A0D26" stroke-width="14" opacity=".55">{5}</text>
<text x="{4}" y="77" stroke="#141A3C" stroke-width="14">{5}</text>
<text x="{4}" y="77" stroke="{6}" stroke-width="6">{5}</text>
<text x="{4}" y="77" fill="url(#face)">{5}</text>
</g></svg>)svg",
        width, kCellHeight, shownHeight * kOversampling / kCellHeight, Gradient(style, width), width / 2,
        text, style["rim"].Text());
}

void DrawAll(tools::Generator& generator) {
    const Data list = Data::FromYamlFile(generator.Assets() / "game/lettering.yaml");
    const Data& styles = list["styles"];
    for (const Data& word : list["words"].Members()) {
        const std::string& text = word["text"].Text();
        // The width is estimated, not measured: five ASCII letters get 60 * 5 + 50 = 350 units.
        const float width = kLetterWidth * static_cast<float>(text.size()) + kWordMargin;
        generator.Write(fmt::format("bundled/2D/Battle/word_{}.svg", word.Key()),
                        Drawing(text, styles[word["style"].Text()], width, word["height"].Float()));
    }
    for (const Data& set : list["digits"].Members()) {
        for (int digit = 0; digit < 10; ++digit) {
            // The set's key names both the files and the style, so a style with the same key must
            // exist; its value is the shown height. The digits share one width, whatever their
            // shape.
            generator.Write(fmt::format("bundled/2D/Battle/{}_{}.svg", set.Key(), digit),
                            Drawing(std::to_string(digit), styles[set.Key()], kDigitWidth, set.Float()));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return tools::Generator::Run(argc, argv, DrawAll);
}
