/*
 * Gets from a binary glTF model the template that its instances stand for, and tells whether its
 * JSON description mentions a name.
 */
#include "pack/sources/ModelSource.h"

#include <endian.h>
#include <fmt/core.h>

#include <cstring>

#include "engine/render/gltf/ModelDocument.h"

namespace tools {

engine::Data ModelTemplate(const engine::AssetFile& model) {
    return engine::ModelDocument(model.path, model.bytes);
}

bool ModelMentions(std::string_view glb, std::string_view name) {
    constexpr size_t kJsonSizeOffset = 12;
    constexpr size_t kJsonOffset = 20;
    if (glb.size() < kJsonOffset) return false;
    uint32_t size = 0;
    std::memcpy(&size, &glb[kJsonSizeOffset], sizeof size);
    // The quotes make only whole names match: "Red" is not found in "DarkRed".
    return glb.substr(kJsonOffset, le32toh(size)).find(fmt::format("\"{}\"", name)) != glb.npos;
}

}  // namespace tools
