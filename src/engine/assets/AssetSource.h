#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Data.h"

namespace engine {

/// One packed file. For a document (see docs/content.md) the bytes are Data::ToBinary.
struct AssetFile {
    std::string path;
    Bytes bytes;
    Data meta;                              ///< Import options, such as a picture's nine-slice border.
    std::vector<std::string> dependencies;  ///< The assets it names, so that they can be decoded ahead.
};

/// Where asset files come from: a bundle, or in tools and tests something like one.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Sorted.
    virtual const std::vector<std::string>& Paths() const = 0;
    /// Any thread may call it. Throws when the file is missing or damaged.
    virtual AssetFile Read(const std::string& path) const = 0;
    /// A file's dependencies without reading it. Those left out are loaded when they are needed.
    virtual std::vector<std::string> Dependencies(const std::string& /*path*/) const { return {}; }

    bool Contains(std::string_view path) const;
    /// The path of the file with that name (no folder, no extension), and that extension if one is given.
    /// Empty when there is none.
    std::string FindByName(std::string_view name, std::string_view extension = {}) const;
};

}  // namespace engine
