#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Data.h"

namespace tools {

/// A file below one of the content roots.
struct SourceFile {
    std::filesystem::path location;
    std::string name;  ///< For messages; it starts with the root's own name, wherever the checkout lies.
    std::string path;  ///< Below its area, such as resources/.

    engine::Bytes Read() const;
    engine::Data ReadYaml() const;
    [[noreturn]] void Fail(std::string_view reason) const;
};

/// The files below the folder `area` of every root. Hidden files and editors' backups are left out.
std::vector<SourceFile> ListSources(std::span<const std::filesystem::path> roots, std::string_view area);

}  // namespace tools
