/*
 * Keeps text, its style and the results derived from them, and rasterises the text at a scale that
 * follows its size on screen. Text and style are first shaped, then laid out for a box, then
 * turned into a mesh; the first two results are cached and made only when asked for. A change of
 * text or style drops both, while a change of colour, effect or raster scale needs only a new
 * mesh. The texture page comes out of building the mesh, so it is null before the first build.
 */
#include "engine/ui/Label.h"

#include "engine/base/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/text/TextMesh.h"

namespace engine {
namespace {

/// A label that has kept its size for this many frames is rasterised for exactly that size.
constexpr int kFramesToSettle = 3;

// The tolerance is 0.2 percent of `b`: 100.1 is near 100, but 101 is not.
bool Near(float a, float b) {
    return std::abs(a - b) <= 0.002f * b;
}

}  // namespace

struct Label::Cache {
    /// The layout for a box, made anew only when the box is another.
    struct Slot {
        std::optional<TextLayout> layout;
        Vector2 box{0.0f};
    };

    // Shaping does not depend on the box, so a resize repeats only the layout. The reference
    // returned holds until the slot gets another box or Invalidate runs.
    const TextLayout& LayoutIn(Slot& slot, const Label& label, Vector2 box) {
        if (!shaped) shaped.emplace(label.m_Text, label.m_Style);
        if (!slot.layout || slot.box != box) slot.layout.emplace(*shaped, label.m_Style, box);
        slot.box = box;
        return *slot.layout;
    }

    std::optional<ShapedText> shaped;
    Slot placed;
    // One for each axis, because the two are measured in different boxes and would keep replacing
    // each other in a single slot.
    std::array<Slot, 2> preferred;

    std::shared_ptr<Texture> page;
    float rasterScale = 1.0f;  ///< Pixels a unit.
    float canvasScale = 0.0f;
    float lastScale = 0.0f;
    int framesAtScale = 0;
};

template <auto Member>
void Label::ReflectStyle(Type<Label>& type, std::string_view name) {
    type.Property(
        name, [](const Label& self) { return self.m_Style.*Member; },
        [](Label& self, auto value) {
            // A style member affects shaping or layout, so a change must drop the cache and not
            // just the mesh.
            if (std::exchange(self.m_Style.*Member, value) != value) self.Invalidate();
        });
}

template <auto Member>
void Label::ReflectEffect(Type<Label>& type, std::string_view name) {
    type.Property(
        name, [](const Label& self) { return self.*Member; },
        [](Label& self, auto value) { self.ChangeMesh(self.*Member, value); });
}

void Label::Reflect(Type<Label>& type) {
    type.Base<Graphic>();
    type.Property("text", &Label::GetText, &Label::SetText);
    ReflectStyle<&TextStyle::font>(type, "font");
    ReflectStyle<&TextStyle::fontSize>(type, "fontSize");
    ReflectStyle<&TextStyle::bold>(type, "bold");
    ReflectStyle<&TextStyle::alignment>(type, "alignment");
    ReflectStyle<&TextStyle::wrap>(type, "wrap");
    ReflectStyle<&TextStyle::richText>(type, "richText");
    ReflectStyle<&TextStyle::autoSize>(type, "autoSize");
    ReflectStyle<&TextStyle::minFontSize>(type, "minFontSize");
    ReflectStyle<&TextStyle::maxFontSize>(type, "maxFontSize");
    ReflectStyle<&TextStyle::widthAdjust>(type, "widthAdjust");
    ReflectStyle<&TextStyle::lineSpacingAdjust>(type, "lineSpacingAdjust");
    ReflectStyle<&TextStyle::lineSpacing>(type, "lineSpacing");
    ReflectStyle<&TextStyle::characterSpacing>(type, "characterSpacing");
    ReflectStyle<&TextStyle::wordSpacing>(type, "wordSpacing");
    ReflectEffect<&Label::m_OutlineColor>(type, "outlineColor");
    ReflectEffect<&Label::m_OutlineWidth>(type, "outlineWidth");
    ReflectEffect<&Label::m_ShadowColor>(type, "shadowColor");
    ReflectEffect<&Label::m_ShadowOffset>(type, "shadowOffset");
    type.Method("SetText", &Label::SetText);
}

Label::Label() : m_Cache(std::make_unique<Cache>()) {
    SetRaycastTarget(false);
}

// Defined here, where Cache is complete, as the unique_ptr needs that to delete it.
Label::~Label() = default;

void Label::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    Invalidate();
}

std::string Label::PlainText() const {
    return ToUtf8(Markup(m_Text, m_Style).characters);
}

void Label::SetStyle(const TextStyle& style) {
    if (style == m_Style) return;
    m_Style = style;
    Invalidate();
}

std::shared_ptr<Font> Label::GetFont() const {
    // A font set in the style wins even when bold is on; bold only chooses between the two
    // defaults.
    return m_Style.font ? m_Style.font : m_Style.bold ? Font::DefaultBold() : Font::Default();
}

void Label::SetFontSize(float size) {
    if (std::exchange(m_Style.fontSize, size) != size) Invalidate();
}

void Label::SetOutline(Color color, float width) {
    ChangeMesh(m_OutlineColor, color);
    ChangeMesh(m_OutlineWidth, width);
}

Vector2 Label::Measure(std::string_view text) const {
    // Nothing is cached: each call shapes and lays out the text afresh.
    return TextLayout(ShapedText(text, m_Style), m_Style, Vector2(TextLayout::kUnbounded)).Size();
}

float Label::PreferredSize(int axis) const {
    // The height depends on the present width, so the width has to be settled before axis 1 is
    // asked for.
    const Vector2 box(axis == 0 ? TextLayout::kUnbounded : GetRect().Size().x, TextLayout::kUnbounded);
    return m_Cache->LayoutIn(m_Cache->preferred[axis], *this, box).Size()[axis];
}

const TextLayout& Label::Layout() const {
    return m_Cache->LayoutIn(m_Cache->placed, *this, GetRect().Size());
}

std::shared_ptr<Texture> Label::MainTexture() const {
    return m_Cache->page;
}

void Label::PopulateMesh(MeshBuilder& mesh) {
    const Rect rect = GetRect().LocalRect();
    const TextPaint paint{GetColor(), m_OutlineColor, m_OutlineWidth, m_ShadowColor, m_ShadowOffset};
    // The mesh's uvs belong to the page returned with it, so the two are replaced together. The
    // text is set from the rectangle's top left corner.
    m_Cache->page = BuildTextMesh(mesh, Layout(), {rect.x, rect.Max().y}, paint, m_Cache->rasterScale);
}

void Label::PrepareToDraw(float pixelsPerUnit, float canvasScale) {
    Cache& cache = *m_Cache;
    // Counts the frames in a row whose scale stayed near that of the frame before; any real change
    // starts again from 0.
    cache.framesAtScale =
        Near(std::exchange(cache.lastScale, pixelsPerUnit), pixelsPerUnit) ? cache.framesAtScale + 1 : 0;
    // A new canvas scale discards the old raster scale, which also happens on the first call.
    float scale =
        std::exchange(cache.canvasScale, canvasScale) == canvasScale ? cache.rasterScale : canvasScale;
    // Once settled, the scale becomes exact. Before that it changes only when the text would be
    // enlarged more than 1.3 times, and then to the canvas scale times a power of two: with a
    // canvas scale of 1, 3 pixels a unit gives 3 / 1.3 = 2.3 and so a raster scale of 4.
    if (cache.framesAtScale >= kFramesToSettle && !Near(scale, pixelsPerUnit) && pixelsPerUnit > 0.1f) {
        scale = Near(canvasScale, pixelsPerUnit) ? canvasScale : pixelsPerUnit;
    } else if (pixelsPerUnit > scale * 1.3f) {
        // While it grows or shrinks, only a few sizes are rasterised.
        scale =
            canvasScale * std::exp2(std::max(std::ceil(std::log2(pixelsPerUnit / canvasScale / 1.3f)), 0.0f));
    }
    ChangeMesh(cache.rasterScale, scale);
}

void Label::Invalidate() {
    m_Cache->shaped.reset();
    m_Cache->placed = {};
    m_Cache->preferred = {};
    SetVerticesDirty();
}

Text::Text() {
    TextStyle style;
    style.wrap = false;
    // SetStyle replaces the whole style, so a later call with a fresh TextStyle also replaces this
    // choice of wrap. Copy Style() and alter the copy to keep it.
    SetStyle(style);
}

RubyLabel::RubyLabel() {
    TextStyle style;
    style.ruby = true;
    SetStyle(style);
}

}  // namespace engine
