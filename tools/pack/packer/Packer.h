#pragma once

#include <filesystem>
#include <vector>

namespace tools {

/// Turns source folders into app/, server/ and print/ below `share`, and the ASSET_IDX headers in `index`.
/// The first root also has bundles.yaml and settings.json. The same sources always give the same bytes, and a
/// file that would not change is not touched. A mistake in the content throws, naming the file.
void PackContent(const std::vector<std::filesystem::path>& roots, const std::filesystem::path& share,
                 const std::filesystem::path& index);

}  // namespace tools
