#pragma once

#include <filesystem>
#include <vector>

// The folders of the checkout and the build that this program came from.
namespace tools {

/// assets/, then each artwork generator's output.
std::vector<std::filesystem::path> ContentRoots();
/// Where app/, server/ and print/ go.
std::filesystem::path ShareFolder();
/// Where the ASSET_IDX headers go.
std::filesystem::path IndexFolder();

}  // namespace tools
