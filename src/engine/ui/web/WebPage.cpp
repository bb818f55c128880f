/*
 * Lets litehtml parse, lay out and draw a page with the engine's text, colours and bitmaps. The
 * library calls back into one container object, which measures words, hands over style sheets and
 * pictures from a fixed map, and passes drawing on to a painter. Whatever the map lacks is noted
 * during those callbacks, so the caller can fetch it and build a new page. Laying out comes before
 * painting or looking for links, and a painter is attached just while the document is drawn.
 */
#include "engine/ui/web/WebPage.h"

#include <litehtml/litehtml.h>

#include <numeric>
#include <utility>

#include "engine/base/Text.h"
#include "engine/device/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/ui/web/PagePainter.h"

namespace engine {
namespace {

namespace lh = litehtml;

// In ems.
constexpr float kAscent = 1.0f;
constexpr float kDescent = 0.26f;
constexpr float kXHeight = 0.52f;
constexpr float kUnderlineDrop = 0.12f;
constexpr float kLineThickness = 0.06f;

constexpr int kDefaultFontSize = 24;
constexpr int kLeastBoldWeight = 600;
constexpr int kDotsPerInch = 96;
constexpr int kMostStyleSheets = 64;  ///< Ends sheets that import one another.

// CSS makes an element inline unless a rule says otherwise, so these rules give blocks, lists and
// tables their shape, and keep the contents of `head`, `style` and `script` from showing as text.
constexpr const char* kDefaultStyles = R"(
html { display: block; width: 100%; height: 100%; position: relative; }
head, meta, title, link, style, script, template { display: none; }
body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, center, address, form, figure,
figcaption, article, aside, footer, header, main, nav, section { display: block; }
body { margin: 8px; }
p, ul, ol, dl, pre, figure, h1, h2, h3, h4, h5, h6 { margin: 0.8em 0; }
blockquote, dd { margin-left: 40px; }
h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold; }
h1 { font-size: 2em; } h2 { font-size: 1.5em; } h3 { font-size: 1.17em; }
small, sub, sup, rt { font-size: 0.8em; } sub { vertical-align: sub; } sup { vertical-align: super; }
i, em, cite { font-style: italic; }
u, ins { text-decoration: underline; } s, del { text-decoration: line-through; }
a[href] { color: #0645AD; text-decoration: underline; }
center, th { text-align: center; }
pre { white-space: pre-wrap; }
br { display: inline-block; }
img { display: inline-block; }
hr { margin: 0.5em 0; border-top: 1px solid #888888; }
ul, ol { padding-left: 1.6em; } ul { list-style-type: disc; } ol { list-style-type: decimal; }
li { display: list-item; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
caption { display: table-caption; }
thead { display: table-header-group; } tbody { display: table-row-group; } tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; vertical-align: middle; }
)";

// Kept apart from the pages because a document is given just the address of the context, which
// must therefore outlive it.
struct DefaultStyles {
    DefaultStyles() { context.load_master_stylesheet(kDefaultStyles); }

    lh::context context;
};

/// Every family is set in the engine's own font.
struct PageFont {
    float size;
    bool bold;
    bool italic;
    unsigned decoration;

    // Measuring and drawing both shape text here, so a word takes the room that was reserved for
    // it. Rich text is off, as the page's words are not the engine's markup.
    ShapedText Shape(std::string_view text) const { return {text, {.bold = bold, .richText = false}}; }
    // Advances are for a size of 1: three of 0.5 at size 24 make 36.
    float WidthOf(const ShapedText& text) const {
        return std::accumulate(text.advances.begin(), text.advances.end(), 0.0f) * size;
    }
};

const PageFont& FontOf(lh::uint_ptr handle) {
    // litehtml hands a font back as the integer it was given.
    return *reinterpret_cast<const PageFont*>(handle);  // NOLINT(performance-no-int-to-ptr)
}

Rect ToRect(const lh::position& box) {
    return Rect::FromCorners(Vector2(box.left(), box.top()), Vector2(box.right(), box.bottom()));
}

// litehtml names the corners, while the painter wants them clockwise from the top left.
PagePainter::Box ToBox(const lh::position& box, const lh::border_radiuses& radii) {
    return {ToRect(box),
            Vector4(radii.top_left_x, radii.top_right_x, radii.bottom_right_x, radii.bottom_left_x)};
}

Color32 ToColor(lh::web_color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

PagePainter::Edge ToEdge(const lh::border& edge) {
    // The styles `none` and `hidden` come first in litehtml's enum. The styles after them, dashed
    // and dotted included, are drawn as solid lines.
    if (edge.style <= lh::border_style_hidden) return {};
    return {static_cast<float>(edge.width), ToColor(edge.color)};
}

}  // namespace

/// What the layout library asks of its host.
class WebPage::Container final : public lh::document_container {
public:
    Container(std::string address, const WebResources& resources)
        : m_Base(std::move(address)), m_Resources(resources) {}
    // A document gives back its fonts as it dies, through `delete_font`, so it has to go while the
    // container is still whole.
    ~Container() { document.reset(); }

    lh::uint_ptr create_font(const char*, int size, int weight, lh::font_style style, unsigned decoration,
                             lh::font_metrics* metrics) override {
        metrics->ascent = std::lround(size * kAscent);
        metrics->descent = std::lround(size * kDescent);
        // Adds the rounded parts, so that the baseline `draw_text` works out from the bottom of
        // the box agrees with the layout. Size 24 gives 24 + 6 = 30.
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = std::lround(size * kXHeight);
        // Without this, an underline would break off at the spaces between words.
        metrics->draw_spaces = decoration != 0;
        // Each font has its own allocation because its address is the handle, and must not move
        // when the vector grows.
        m_Fonts.push_back(std::make_unique<PageFont>(PageFont{
            static_cast<float>(size), weight >= kLeastBoldWeight, style == lh::fontStyleItalic, decoration}));
        return reinterpret_cast<lh::uint_ptr>(m_Fonts.back().get());
    }
    // Fonts live as long as the container, so a handle stays good until the document is gone.
    void delete_font(lh::uint_ptr) override {}
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    // 12 points make 16 pixels; fractions are dropped, so 10 points make 13.
    int pt_to_px(int points) const override { return points * kDotsPerInch / 72; }

    int text_width(const char* text, lh::uint_ptr font) override {
        return std::lround(FontOf(font).WidthOf(FontOf(font).Shape(text)));
    }

    /// At spaces, and wherever a label would wrap.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        // Works on whole characters, since a cut inside a UTF-8 sequence would spoil both halves.
        const std::u32string characters = ToUtf32(text);
        std::u32string word;
        const auto endWord = [&] {
            if (!word.empty()) onWord(ToUtf8(std::exchange(word, {})).c_str());
        };
        for (const char32_t& character : characters) {
            // Control characters count as spaces too, and a run of spaces is handed over one by
            // one: "ab", two spaces and "c" make four calls.
            if (character <= U' ') {
                endWord();
                onSpace(ToUtf8(std::u32string_view(&character, 1)).c_str());
                continue;
            }
            if (!word.empty() && MayBreakBetween(word.back(), character)) endWord();
            word += character;
        }
        endWord();
    }

    void transform_text(lh::tstring& text, lh::text_transform transform) override {
        if (transform == lh::text_transform_uppercase) text = ToUpper(text);
        if (transform == lh::text_transform_lowercase) text = ToLower(text);
        if (transform == lh::text_transform_capitalize) text.replace(0, 1, ToUpper(text.substr(0, 1)));
    }

    void draw_text(lh::uint_ptr, const char* text, lh::uint_ptr handle, lh::web_color color,
                   const lh::position& box) override {
        const PageFont& font = FontOf(handle);
        // The pen goes on the baseline, which lies the rounded descent above the bottom of the
        // box.
        const Vector2 pen(box.left(), box.bottom() - std::round(font.size * kDescent));
        painter->Words(font.Shape(text), pen, font.size, font.italic, ToColor(color));

        const auto rule = [&](float drop) {
            const Vector2 start = pen + Vector2(0.0f, drop * font.size);
            // At least one unit thick, so that the lines of small text do not fade away.
            const Vector2 size(box.width, std::max(font.size * kLineThickness, 1.0f));
            painter->Fill({Rect::FromCorners(start, start + size)}, ToColor(color));
        };
        if (font.decoration & lh::font_decoration_underline) rule(kUnderlineDrop);
        if (font.decoration & lh::font_decoration_linethrough) rule(-kXHeight / 2);
    }

    /// Only bullets come here; numbers are drawn as text.
    void draw_list_marker(lh::uint_ptr, const lh::list_marker& marker) override {
        // A radius as wide as the marker is cut to half by the painter, which makes a disc.
        const float radius = marker.marker_type == lh::list_style_type_square ? 0.0f : marker.pos.width;
        painter->Fill({ToRect(marker.pos), Vector4(radius)}, ToColor(marker.color));
    }

    void draw_background(lh::uint_ptr, const lh::background_paint& paint) override {
        // The root's background fills the whole painted area, even where the page's own box is
        // smaller.
        const PagePainter::Box box =
            paint.is_root ? PagePainter::Box{painter->Area()} : ToBox(paint.clip_box, paint.border_radius);
        painter->Fill(box, ToColor(paint.color));
        if (paint.image.empty()) return;

        const Vector2 corner(paint.position_x, paint.position_y);
        const bool tiled = paint.repeat == lh::background_repeat_repeat;
        painter->Picture(
            box, PictureAt(paint.image.c_str(), paint.baseurl.c_str()),
            Rect::FromCorners(corner, corner + Vector2(paint.image_size.width, paint.image_size.height)),
            tiled || paint.repeat == lh::background_repeat_repeat_x,
            tiled || paint.repeat == lh::background_repeat_repeat_y);
    }

    void draw_borders(lh::uint_ptr, const lh::borders& borders, const lh::position& box, bool) override {
        painter->Border(ToBox(box, borders.radius), {ToEdge(borders.left), ToEdge(borders.top),
                                                     ToEdge(borders.right), ToEdge(borders.bottom)});
    }

    void set_clip(const lh::position& box, const lh::border_radiuses&, bool, bool) override {
        painter->PushClip(ToRect(box));
    }
    void del_clip() override { painter->PopClip(); }

    // Called for its side effect: a picture that is not at hand is entered in `missing`.
    void load_image(const char* source, const char* base, bool) override { PictureAt(source, base); }
    void get_image_size(const char* source, const char* base, lh::size& size) override {
        const Bitmap& picture = PictureAt(source, base);
        size.width = picture.Width();
        size.height = picture.Height();
    }

    void import_css(lh::tstring& text, const lh::tstring& source, lh::tstring& base) override {
        // Handing back the sheet's own address makes the relative addresses inside it count from
        // the sheet, not from the page.
        base = Resolve(source, base.c_str());
        // Past the limit the text is left as it came, and nothing more is noted as missing, which
        // ends a circle of imports.
        if (++m_StyleSheetCount <= kMostStyleSheets) text = Find(base, ResourceKind::Styles).styles;
    }

    void set_base_url(const char* base) override {
        if (base) m_Base = Resolve(base, nullptr);
    }
    void on_anchor_click(const char* target, const lh::element::ptr&) override {
        // Just remembers the link; `LinkAt` collects it after the simulated click.
        clickedLink = Resolve(target, nullptr);
    }

    void get_client_rect(lh::position& client) const override { client = {0, 0, window.x, window.y}; }
    void get_media_features(lh::media_features& media) const override {
        media.type = lh::media_type_screen;
        media.width = media.device_width = window.x;
        media.height = media.device_height = window.y;
        media.color = 8;
        media.resolution = kDotsPerInch;
    }
    void get_language(lh::tstring& language, lh::tstring&) const override { language = "en"; }

    // The view has no title bar, no cursor, and no elements of its own.
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const lh::document::ptr&, const lh::element::ptr&) override {}
    lh::element::ptr create_element(const char*, const lh::string_map&, const lh::document::ptr&) override {
        // Null tells litehtml to make its own element for the tag.
        return nullptr;
    }

    lh::document::ptr document;
    Vector2Int window{0};
    PagePainter* painter = nullptr;  ///< While the document is drawn.
    std::map<std::string, ResourceKind> missing;
    std::string clickedLink;

private:
    std::string Resolve(const std::string& reference, const char* base) const {
        return ResolveAddress(base && *base ? base : m_Base, reference);
    }

    const WebResource& Find(const std::string& address, ResourceKind kind) {
        static const WebResource none;
        // A resource that failed to load is found here as an empty one, so it is not asked for
        // again. The reference stays valid because the map does not change after construction.
        if (const auto found = m_Resources.find(address); found != m_Resources.end()) return *found->second;
        if (IsWebAddress(address)) missing.emplace(address, kind);
        return none;
    }

    const Bitmap& PictureAt(const char* source, const char* base) {
        return Find(Resolve(source, base), ResourceKind::Picture).picture;
    }

    std::string m_Base;
    WebResources m_Resources;
    std::vector<std::unique_ptr<PageFont>> m_Fonts;
    int m_StyleSheetCount = 0;
};

WebPage::WebPage(const std::string& html, std::string address, const WebResources& resources)
    : m_Container(std::make_unique<Container>(std::move(address), resources)) {
    // The container exists first, since parsing already calls it for style sheets. The window is
    // still zero at this point, until `Lay` sets it.
    m_Container->document = lh::document::createFromUTF8(html.c_str(), m_Container.get(),
                                                         &Engine::Service<DefaultStyles>().context);
}

// Defined here, where `Container` is a complete type that the pointer can delete.
WebPage::~WebPage() = default;

const std::map<std::string, WebPage::ResourceKind>& WebPage::Missing() const {
    return m_Container->missing;
}

float WebPage::Lay(Vector2 window) {
    m_Container->window = glm::ceil(window);
    // Media rules may depend on the window, so they are weighed again before the layout.
    m_Container->document->media_changed();
    m_Container->document->render(m_Container->window.x);
    return static_cast<float>(m_Container->document->height());
}

Bitmap WebPage::Paint(Rect area, float scale) {
    PagePainter painter(area, scale);
    // litehtml clips in whole units, so the box grows to cover the area: 10.6 to 20.4 becomes 10
    // to 21. The painter makes the exact cut.
    const Vector2Int corner = glm::floor(area.Min()), size = glm::ceil(area.Size()) + 1.0f;
    const lh::position clip(corner.x, corner.y, size.x, size.y);
    m_Container->painter = &painter;
    m_Container->document->draw(0, 0, 0, &clip);
    // The painter is a local, so the container must not keep its address.
    m_Container->painter = nullptr;
    return painter.TakePixels();
}

std::string WebPage::LinkAt(Vector2 point) {
    const Vector2Int at = point;
    lh::position::vector changed;
    // Presses and releases at one point, which makes litehtml report the link under it. Leaving
    // afterwards clears the hover state, and the boxes to redraw are ignored.
    m_Container->document->on_lbutton_down(at.x, at.y, at.x, at.y, changed);
    m_Container->document->on_lbutton_up(at.x, at.y, at.x, at.y, changed);
    m_Container->document->on_mouse_leave(changed);
    // Emptied on reading, so that a later click beside any link does not return this one.
    return std::exchange(m_Container->clickedLink, {});
}

}  // namespace engine
