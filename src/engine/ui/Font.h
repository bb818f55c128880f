#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Files.h"

namespace engine {

class FontFace;

/// A ".otf" or ".ttf" file. Characters that it lacks are taken from the fallback font.
class Font : public Asset {
public:
    /// The fonts of the resource folder; never null. One that is missing or damaged is reported, and shows
    /// boxes.
    static const std::shared_ptr<Font>& Default();
    static const std::shared_ptr<Font>& DefaultBold();
    static const std::shared_ptr<Font>& Fallback();

    /// A font without characters.
    Font();
    /// Throws std::runtime_error when `file` is no font.
    explicit Font(Bytes file);
    ~Font() override;

    /// Those of `text`'s characters that neither it nor the fallback has: each once, in order, as UTF-8.
    std::vector<std::string> MissingCharacters(std::string_view text) const;

    FontFace& Face() const { return *m_Face; }

private:
    std::unique_ptr<FontFace> m_Face;
};

}  // namespace engine
