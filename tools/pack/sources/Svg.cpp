/*
 * Draws SVG files as PNG with librsvg and cairo, and reads the options that a drawing carries in
 * its root element. RasteriseSvg takes the scale from those options and calls Render only when the
 * cache has no picture for the same input.
 */
#include "pack/sources/Svg.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>

#include "common/BuildTools.h"
#include "engine/base/Data.h"
#include "engine/base/Text.h"

namespace tools {
namespace {

constexpr double kDotsPerInch = 96.0;
constexpr double kMaxSide = 8192.0;

// Ties a C object to the function that releases it, so that it is also released when Render
// throws.
template <class T, class Free>
auto Own(T* object, Free* free) {
    return std::unique_ptr<T, Free*>(object, free);
}

// Cairo hands over the PNG piece by piece, so each call adds to the end.
cairo_status_t Append(void* bytes, const unsigned char* data, unsigned size) {
    static_cast<Bytes*>(bytes)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
}

Bytes Render(std::string_view svg, std::string_view name, double scale) {
    GError* error = nullptr;
    // Prefers the library's own message to the given reason, and frees it once it has been copied.
    const auto failure = [&](std::string_view reason) {
        const std::string message = fmt::format("{}: {}", name, error ? error->message : reason);
        g_clear_error(&error);
        return engine::DataError(message);
    };

    const auto* text = reinterpret_cast<const guint8*>(svg.data());
    const auto drawing = Own(rsvg_handle_new_from_data(text, svg.size(), &error), g_object_unref);
    if (!drawing) throw failure("this is not SVG");
    rsvg_handle_set_dpi(drawing.get(), kDotsPerInch);

    RsvgRectangle area{};
    const bool sized = rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &area.width, &area.height);
    area.width *= scale;
    area.height *= scale;
    // The limits apply after scaling: 100 by 50 at scale 2 is drawn as 200 by 100, but 5000 by 50
    // would be 10000 wide and is refused.
    if (!sized || std::min(area.width, area.height) < 1.0 || std::max(area.width, area.height) > kMaxSide) {
        throw failure(fmt::format("the root needs a width and a height of 1 to {} pixels", kMaxSide));
    }
    const auto surface = Own(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::lround(area.width), std::lround(area.height)),
        cairo_surface_destroy);
    const auto canvas = Own(cairo_create(surface.get()), cairo_destroy);

    Bytes png;
    if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &area, &error) ||
        cairo_surface_write_to_png_stream(surface.get(), Append, &png) != CAIRO_STATUS_SUCCESS) {
        throw failure("cannot be drawn");
    }
    return png;
}

}  // namespace

Bytes RasteriseSvg(std::string_view svg, std::string_view name) {
    const engine::Data options = engine::Data::FromYaml(SvgOptions(svg), name);
    const double scale = options.Optional("scale").IsNull() ? 1.0 : options["scale"].Double();
    // The name is not in the key, as it serves only for messages.
    return Cached({"librsvg " LIBRSVG_VERSION, svg, std::to_string(scale)},
                  [&] { return Render(svg, name, scale); });
}

std::string SvgOptions(std::string_view svg) {
    constexpr std::string_view attribute = "data-meta=";
    const size_t root = svg.find("<svg");
    if (root == svg.npos) return {};
    // No "<" can stand inside a tag, not even in quotes.
    std::string_view tag = svg.substr(root, svg.find('<', root + 1) - root);
    const size_t start = tag.find(attribute);
    if (start == tag.npos) return {};
    tag.remove_prefix(start + attribute.size());
    if (tag.empty()) return {};

    // The first character is the quote, single or double, and the value runs up to the next one of
    // its kind.
    std::string options(tag.substr(1, tag.find(tag.front(), 1) - 1));
    // The ampersand comes last. Otherwise "&amp;lt;" would first become "&lt;" and then "<",
    // instead of staying "&lt;".
    for (const auto& [entity, character] :
         {std::pair{"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        options = engine::ReplaceAll(options, entity, character);
    }
    return options;
}

}  // namespace tools
