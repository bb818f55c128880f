#pragma once

#include "engine/assets/AssetSource.h"

namespace tools {

/// The template that `instance: PATH.glb` stands for. Its meshes and materials are named by asset path.
engine::Data ModelTemplate(const engine::AssetFile& model);
/// Whether a ".glb" file's description has that name in it.
bool ModelMentions(std::string_view glb, std::string_view name);

}  // namespace tools
