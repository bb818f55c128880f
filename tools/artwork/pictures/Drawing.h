#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Data.h"

namespace artwork {

/// A hand-drawn SVG file, to be placed inside other drawings.
class Drawing {
public:
    /// Markup for each "{{name}}" of a drawing.
    using Blanks = std::map<std::string, std::string, std::less<>>;

    explicit Drawing(const std::filesystem::path& path);

    float Width() const { return m_Width; }
    float Height() const { return m_Height; }
    /// The YAML in the root's data-meta attribute; an empty map without one.
    const engine::Data& Meta() const { return m_Meta; }

    /// What is inside the root element. Throws, naming the file, for a blank that is not given.
    std::string Markup(const Blanks& blanks = {}) const;

private:
    std::string m_Path;
    std::string m_Body;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    engine::Data m_Meta = engine::Data::Map();
};

/// Makes plain text safe to put into markup.
std::string Escaped(std::string_view text);

}  // namespace artwork
