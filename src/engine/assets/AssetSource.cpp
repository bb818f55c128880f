/*
 * Looks paths up in a source's list: the exact test is a binary search and needs it sorted, while
 * the search by name returns the first match.
 */
#include "engine/assets/AssetSource.h"

#include <algorithm>

#include "engine/assets/Asset.h"

namespace engine {

bool AssetSource::Contains(std::string_view path) const {
    return std::binary_search(Paths().begin(), Paths().end(), path);
}

std::string AssetSource::FindByName(std::string_view name, std::string_view extension) const {
    for (const std::string& path : Paths()) {
        if (AssetNameOf(path) == name && (extension.empty() || ExtensionOf(path) == extension)) return path;
    }
    return {};
}

}  // namespace engine
