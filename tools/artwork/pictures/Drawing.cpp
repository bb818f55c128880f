/*
 * Reads an SVG file into its size, metadata and inner markup, by text search instead of an XML
 * parser. The constructor cuts out the body once, and Markup fills its blanks anew on each call.
 */
#include "artwork/pictures/Drawing.h"

#include <fmt/core.h>

#include "common/BuildTools.h"
#include "engine/base/Text.h"

namespace artwork {
namespace {

std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The leading space stops "width" from matching inside "stroke-width". The name must follow a
    // space and the value stand in double quotes.
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t found = tag.find(opening);
    if (found == std::string_view::npos) return {};
    tag.remove_prefix(found + opening.size());
    return tag.substr(0, tag.find('"'));
}

}  // namespace

Drawing::Drawing(const std::filesystem::path& path) : m_Path(path.string()) {
    const std::string text = tools::ReadSource(path);
    // The first ">" ends the tag, so no attribute may contain one. A missing "<svg" leaves tagEnd
    // at npos, which the check below catches.
    const size_t tagEnd = text.find('>', text.find("<svg"));
    const size_t bodyEnd = text.rfind("</svg>");
    const std::string_view tag = std::string_view(text).substr(0, tagEnd);
    const auto width = engine::ParseNumber<float>(Attribute(tag, "width"));
    const auto height = engine::ParseNumber<float>(Attribute(tag, "height"));
    if (bodyEnd == std::string::npos || tagEnd >= bodyEnd || !width || !height) {
        throw engine::DataError(m_Path + ":1: expected an svg element with a width and a height");
    }
    m_Width = *width;
    m_Height = *height;
    m_Body = text.substr(tagEnd + 1, bodyEnd - tagEnd - 1);
    if (const auto meta = Attribute(tag, "data-meta"); !meta.empty())
        m_Meta = engine::Data::FromYaml(meta, m_Path);
}

std::string Drawing::Markup(const Blanks& blanks) const {
    std::string markup;
    std::string_view rest = m_Body;
    for (size_t start; (start = rest.find("{{")) != std::string_view::npos;) {
        const size_t end = rest.find("}}", start);
        const std::string_view name = rest.substr(start + 2, end - start - 2);
        const auto blank = blanks.find(name);
        if (blank == blanks.end())
            throw engine::DataError(fmt::format("{}: unknown blank \"{}\"", m_Path, name));
        // Inserted text is not searched again, so braces in a value come out as they are.
        markup.append(rest.substr(0, start)).append(blank->second);
        rest.remove_prefix(end + 2);
    }
    return markup.append(rest);
}

std::string Escaped(std::string_view text) {
    // The ampersand goes first, or the one in "&lt;" would be escaped again.
    return engine::ReplaceAll(engine::ReplaceAll(text, "&", "&amp;"), "<", "&lt;");
}

}  // namespace artwork
