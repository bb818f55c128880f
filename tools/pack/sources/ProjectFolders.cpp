/*
 * Returns the source and output folders that the build sets through CONTENT_ROOTS, SHARE_DIR and
 * INDEX_DIR.
 */
#include "pack/sources/ProjectFolders.h"

#include "engine/base/Text.h"

namespace tools {

std::vector<std::filesystem::path> ContentRoots() {
    std::vector<std::filesystem::path> roots;
    for (const std::string_view root : engine::Split(CONTENT_ROOTS, ':')) {
        // Skips the empty part of a list such as "a::b".
        if (!root.empty()) roots.emplace_back(root);
    }
    return roots;
}

std::filesystem::path ShareFolder() {
    return SHARE_DIR;
}

std::filesystem::path IndexFolder() {
    return INDEX_DIR;
}

}  // namespace tools
