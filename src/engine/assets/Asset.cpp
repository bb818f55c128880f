/*
 * Cuts asset paths into name and extension, as views into the caller's string.
 */
#include "engine/assets/Asset.h"

namespace engine {

std::string_view AssetNameOf(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

std::string_view ExtensionOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1 + AssetNameOf(path).size());
}

}  // namespace engine
