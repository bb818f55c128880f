#pragma once

#include <any>
#include <functional>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetSource.h"
#include "engine/scene/Reflect.h"

namespace engine {

/// How files of one extension become assets. Either step may throw; the load is then reported and fails.
struct AssetKind {
    /// Optional. The slow part; it usually runs on a worker, so it touches nothing but the file.
    std::function<std::any(AssetFile& file)> decode;
    /// On the main thread. It may load other assets. Assets left without a name get the file's.
    std::function<AssetList(AssetFile& file, std::any& decoded)> build;
};

void RegisterAssetKind(std::string_view extension, AssetKind kind);
const AssetKind* FindAssetKind(std::string_view extension);

/// Files NAME.EXT.yaml that hold the fields of one Asset. A key "type" names another registered class
/// instead;
/// ".asset" is the extension for classes that need none of their own.
void RegisterDocumentKind(std::string_view extension, const TypeInfo& type);

/// Files whose bytes are a TextAsset.
void RegisterTextKind(std::string_view extension);

}  // namespace engine
