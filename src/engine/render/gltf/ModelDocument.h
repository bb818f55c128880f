#pragma once

#include "engine/base/Data.h"

namespace engine {

/// The nodes of a ".glb" file as a template document, for `instance: PATH.glb`. Its root stands for the whole
/// file. A glTF material named N is the asset "N.material" in the model's folder. Throws for a damaged file.
Data ModelDocument(const std::string& assetPath, std::string_view glb);

}  // namespace engine
