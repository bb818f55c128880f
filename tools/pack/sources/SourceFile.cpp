/*
 * Lists the source files of an area root by root, and reads them as bytes or, through a cache, as
 * YAML.
 */
#include "pack/sources/SourceFile.h"

#include <fmt/core.h>

#include "common/BuildTools.h"

namespace tools {

using engine::Data;

Bytes SourceFile::Read() const {
    return ReadSource(location);
}

Data SourceFile::ReadYaml() const {
    // Parsing is slow. The sample stands for the parser and the binary form, should either change.
    static const Bytes sample = Data::FromYaml("{<<: {a: ~}, b: [c]}", "sample").ToBinary();
    const Bytes text = Read();
    const auto parse = [&] { return Data::FromYaml(text, name).ToBinary(); };
    // The name belongs to the key because the parser gets it too, so a renamed file is parsed
    // afresh.
    return Data::FromBinary(Cached({sample, name, text}, parse));
}

void SourceFile::Fail(std::string_view reason) const {
    throw engine::DataError(fmt::format("{}: {}", name, reason));
}

std::vector<SourceFile> ListSources(std::span<const std::filesystem::path> roots, std::string_view area) {
    std::vector<SourceFile> sources;
    for (const std::filesystem::path& root : roots) {
        for (const std::string& path : ListFiles(root / area)) {
            // The paths are relative: the first test finds a hidden entry at the top, the second
            // one further down.
            if (path.starts_with('.') || path.find("/.") != path.npos || path.ends_with('~')) continue;
            sources.push_back({root / area / path, root.filename() / area / path, path});
        }
    }
    return sources;
}

}  // namespace tools
