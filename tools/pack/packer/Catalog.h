#pragma once

#include <set>

#include "pack/packer/BundleRules.h"
#include "pack/sources/ContentSources.h"

namespace tools {

/// The numbers of all assets and bundles. Entry 0 of either list is a dummy, since 0 means "none".
struct Catalog {
    struct Asset {
        std::string path;
        size_t bundle = 0;  ///< 0 for the resource folder.
    };
    struct Bundle {
        std::string name;
        std::vector<size_t> assets;     ///< The dummy has those of the resource folder.
        std::set<size_t> dependencies;  ///< Direct and indirect, without itself.
    };

    /// Each bundle costs the download a request, and so a tenth of a second.
    static constexpr size_t kMaxBundles = 60;

    /// Refuses, naming the file, names that the loaders would mix up.
    Catalog(const ContentSources& sources, const BundleRules& rules);
    /// `named` has the paths that each asset depends on.
    void LinkBundles(const ContentSources& sources, const std::vector<std::vector<std::string>>& named);

    std::vector<std::string> AssetPaths() const;
    /// The document of the application's QelAssetBundleTable.
    engine::Data BundleTable() const;

    std::vector<Asset> assets;
    std::vector<Bundle> bundles;
};

}  // namespace tools
