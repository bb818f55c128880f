/*
 * Draws a knight's eight faces as one SVG, in two columns of four tiles. FaceAtlas defines the
 * gradients for skin, iris and blush, which the tiles refer to by id, and places a Tile for each
 * expression. Tile draws one half of the face with Eye, repeats it mirrored, and adds nose, mouth
 * and highlights. The look supplies the colours, and its lashes also alter the shape of eyes and
 * brows and the strength of the blush.
 */
#include <fmt/core.h>

#include "figures/Knight.h"

// A tile is 360 units wide, one to the millimetre. Eyes and brows are drawn for the picture's right, about
// the middle of the eye, and mirrored.
namespace models {
namespace {

// The order counts: Tile takes everything after Wide to be shut and gives it no highlights.
enum class Eyes { Open, Narrow, Wide, Squeezed, Laughing, Closed };

struct Expression {
    Eyes eyes;
    int frown;  ///< Degrees that the brows slant towards the nose.
    const char* mouth;
};

// Mouths are drawn about their own centre. Position, stroke colour and stroke width come from the
// group in Tile.
constexpr const char* kSmile = R"(<path d="M-17 -2Q0 11 17 -2" fill="none"/>)";
constexpr const char* kGrin = R"(<path d="M-20 -5Q0 -1 20 -5Q16 19 0 19Q-16 19 -20 -5Z" fill="#C8485A"/>)";
constexpr const char* kFirm = R"(<path d="M-14 4Q0 -2 14 4" fill="none"/>)";
constexpr const char* kShout = R"(<path d="M-17 -6Q0 -13 17 -6Q24 22 0 22Q-24 22 -17 -6Z" fill="#A83048"/>)";
constexpr const char* kClenched = R"(<rect x="-20" y="-5" width="40" height="15" rx="7" fill="#FFF"/>)";
constexpr const char* kRound = R"(<ellipse cy="5" rx="9" ry="12" fill="#A83048"/>)";

/// In the order of the face numbers: down the left column, then down the right.
constexpr Expression kExpressions[] = {
    {Eyes::Open, 8, kSmile},     {Eyes::Open, 0, kGrin},           {Eyes::Narrow, 18, kFirm},
    {Eyes::Narrow, 22, kShout},  {Eyes::Squeezed, -14, kClenched}, {Eyes::Wide, -8, kRound},
    {Eyes::Laughing, -4, kGrin}, {Eyes::Closed, 6, kSmile},
};

std::string Hex(const Paint& paint) {
    // Components must lie between 0 and 1, since a larger one would print more than two digits.
    // 0.5 becomes 127.5, rounds to 128 and prints as 80.
    const glm::ivec3 bytes(glm::round(paint.color * 255.0f));
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

std::string Eye(const Look& look, Eyes eyes) {
    const auto line = [](const char* path) {
        return fmt::format(R"(<path d="{}" fill="none" stroke="#2A1C38" stroke-width="8"/>)", path);
    };
    // The shut eyes are a single stroke, without iris or the look's eye colour.
    if (eyes == Eyes::Squeezed) return line("M30 -16L-26 6L30 20");
    if (eyes == Eyes::Laughing) return line("M-30 14Q2 -26 34 14");
    if (eyes == Eyes::Closed) return line("M-32 10Q2 32 36 6");
    // Open eyes share one drawing, squashed or stretched in height. A narrow eye without lashes
    // gets 0.78 * 0.86, about 0.67.
    const float height = (eyes == Eyes::Narrow ? 0.78f
                          : eyes == Eyes::Wide ? 1.1f
                                               : 1.0f) *
                         (look.lashes ? 1.0f : 0.86f);
    // Painted back to front: white, iris, pupil, upper lid. The lid comes last to cover the top of
    // the iris, so that it seems to go under it.
    return fmt::format(
        R"svg(<g transform="scale(1 {})">
<path d="M-33 -8Q-24 -36 6 -36Q32 -35 38 -14Q40 22 22 36Q0 41 -22 36Q-35 20 -33 -8Z" fill="#FFF"/>
<ellipse cx="-2" cy="2" rx="26" ry="36" fill="url(#iris)" stroke="{}" stroke-width="3"/>
<ellipse cx="-2" cy="0" rx="12" ry="19" fill="#1C1430"/>
<path d="M-37 -4Q-28 -44 8 -43Q36 -41 46 -12L39 0Q32 -29 6 -30Q-22 -30 -37 -4Z" fill="#2A1C38"/>{}</g>)svg",
        height, Hex(look.eyes.Darker(0.6f)),
        look.lashes ? R"(<path d="M30 -34L54 -36L42 -20L56 -17L40 -6Z" fill="#2A1C38"/>)" : "");
}

std::string Tile(const Look& look, const Expression& expression) {
    // SVG turns clockwise for positive angles, hence the minus: a frown of 8 lowers the brow's
    // inner end, and a negative one raises it. The larger number for looks without lashes arches
    // the brow's upper edge higher and makes it thicker.
    const std::string half = fmt::format(R"svg(<ellipse cx="100" cy="246" rx="36" ry="20" fill="url(#blush)"/>
<g transform="translate(74 190)">{}
<path transform="translate(0 -57) rotate({})" d="M-32 3Q0 -{} 36 3Q0 -1 -32 7Z" fill="{}"/></g>)svg",
                                         Eye(look, expression.eyes), -expression.frown, look.lashes ? 10 : 16,
                                         Hex(look.hair.Darker(0.55f)));
    // The tile runs from -180 to 180 across, so that scaling by -1 mirrors the half about the
    // middle of the face.
    std::string tile = fmt::format(R"svg(<rect x="-180" width="360" height="360" fill="url(#skin)"/>
{0}<g transform="scale(-1 1)">{0}</g>
<path d="M-4 244Q0 249 5 244" fill="none" stroke="{1}" stroke-width="4"/>
<g transform="translate(0 276)" stroke="#7A2E38" stroke-width="4.5">{2}</g>)svg",
                                   half, Hex(look.skin.Mixed(Paint::Hex(0x8A4030), 0.45f)), expression.mouth);
    if (expression.eyes > Eyes::Wide) return tile;
    // Added after the mirroring, so that the light falls from the same side in both eyes: the
    // large spot is left of the centre at -82 and 62, the small one right of it at -62 and 82.
    for (const int x : {-72, 72}) {
        tile += fmt::format(
            R"(<circle cx="{}" cy="179" r="9" fill="#FFF"/><circle cx="{}" cy="204" r="4.5" fill="#FFF"/>)",
            x - 10, x + 10);
    }
    return tile;
}

}  // namespace

std::string FaceAtlas(const Look& look) {
    // The view box has 360 units to a tile and the picture 320 pixels. The skin is darker at the
    // top of each tile and reaches its own colour at 44 percent, about 158 units down.
    std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="1280" viewBox="0 0 720 1440" data-meta="{{wrap: Repeat, filter: Mipmaps}}"
     stroke-linecap="round" stroke-linejoin="round">
<linearGradient id="skin" x2="0" y2="1"><stop offset=".26" stop-color="{}"/><stop offset=".44" stop-color="{}"/></linearGradient>
<linearGradient id="iris" x2="0" y2="1"><stop offset=".15" stop-color="{}"/><stop offset=".6" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>
<radialGradient id="blush"><stop stop-color="#FF6A70" stop-opacity="{}"/><stop offset="1" stop-color="#FF6A70" stop-opacity="0"/></radialGradient>
)svg",
        Hex(look.skin.Mixed(Paint::Hex(0xB05850), 0.3f)), Hex(look.skin), Hex(look.eyes.Darker(0.6f)),
        Hex(look.eyes), Hex(look.eyes.Lighter(0.6f)), look.lashes ? 0.5f : 0.25f);
    for (int face = 0; face < 8; ++face) {
        // Face 5 goes to column 1, row 1, at (540, 360). The extra 180 is there because a tile's
        // origin is the middle of its top edge.
        svg += fmt::format("<g transform=\"translate({} {})\">{}</g>\n", 180 + face / 4 * 360, face % 4 * 360,
                           Tile(look, kExpressions[face]));
    }
    return svg + "</svg>\n";
}

}  // namespace models
