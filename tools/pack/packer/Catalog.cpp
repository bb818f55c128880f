/*
 * Numbers all assets and bundles and works out which bundles need which others. Entry 0 of both
 * lists is a dummy, and bundle 0 also collects the assets that are not bundled, so 0 stands for no
 * bundle. The constructor assigns the numbers, LinkBundles then adds the dependencies, and
 * BundleTable writes both out, so it should run last.
 */
#include "pack/packer/Catalog.h"

#include <fmt/core.h>

#include <algorithm>

#include "devtools/build/QelPartialStringPackerGenerator.h"
#include "engine/assets/Asset.h"

namespace tools {
namespace {

using engine::Data;
using TableWriter = QelEngineBaseEditor::QelPartialStringPackerGenerator;

constexpr const char* kDummyAsset = "Dummy.asset";
constexpr const char* kDummyBundle = "dummy.engine3d";
constexpr std::string_view kIdentifierCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

// Asset names must differ from each other and from the bundles' names, and the constants must
// differ among the assets. The dummy's entries are taken from the start.
void CheckNames(const ContentSources& sources, const std::vector<Catalog::Bundle>& bundles) {
    using Owners = std::map<std::string, std::string>;
    Owners names{{std::string(engine::AssetNameOf(kDummyAsset)), kDummyAsset}};
    Owners constants{{TableWriter::DefaultStrToKeyword(kDummyAsset), kDummyAsset}};
    for (const Catalog::Bundle& bundle : bundles) {
        names.emplace(engine::AssetNameOf(bundle.name), "the bundle " + bundle.name);
    }

    for (const std::string& path : sources.Paths()) {
        const SourceFile& file = sources.FileOf(path);
        const auto claim = [&](Owners& owners, std::string_view what, std::string_view key) {
            // emplace leaves an existing entry alone, so `owner` still tells who had the key
            // first.
            const auto [owner, isNew] = owners.emplace(key, file.name);
            if (!isNew) file.Fail(fmt::format("the {} {} is taken by {}", what, key, owner->second));
        };
        if (path.size() > TableWriter::kMaxStringBytes) file.Fail("its asset path is over 255 bytes long");
        const std::string constant = TableWriter::DefaultStrToKeyword(path);
        if (constant.find_first_not_of(kIdentifierCharacters) != constant.npos) {
            file.Fail("an asset path may only have ASCII letters, digits and _ - . /");
        }
        claim(constants, "constant", constant);
        claim(names, "name", engine::AssetNameOf(path));
    }
}

Data Number(size_t number) {
    return Data::Scalar(std::to_string(number));
}

}  // namespace

Catalog::Catalog(const ContentSources& sources, const BundleRules& rules)
    : assets{{kDummyAsset}}, bundles{{kDummyBundle}} {
    // The map sorts by name, so bundle numbers follow the names and not the order of the rules.
    std::map<std::string, std::vector<size_t>> members;
    for (const std::string& path : sources.Paths()) {
        (sources.IsBundled(path) ? members[rules.BundleOf(path)] : bundles[0].assets)
            .push_back(assets.size());
        assets.push_back({path});
    }
    // The dummy bundle is not counted here.
    if (members.size() > kMaxBundles) {
        throw engine::DataError(fmt::format("bundles.yaml: the rules give {} bundles, and {} is the limit",
                                            members.size(), kMaxBundles));
    }
    for (const auto& [name, indexes] : members) {
        // The size before the append is the number that this bundle is about to get, from 1 up.
        for (const size_t index : indexes) assets[index].bundle = bundles.size();
        bundles.push_back({name, indexes});
    }
    CheckNames(sources, bundles);
}

void Catalog::LinkBundles(const ContentSources& sources, const std::vector<std::vector<std::string>>& named) {
    for (size_t index = 0; index < assets.size(); ++index) {
        const Asset& user = assets[index];
        // `named` runs parallel to `assets`, dummy included. The binary search skips the dummy and
        // relies on sorted paths, and each named path must be an asset.
        for (const std::string& path : named[index]) {
            const Asset& used =
                *std::ranges::lower_bound(assets.begin() + 1, assets.end(), path, {}, &Asset::path);
            // An unbundled asset or one in the same bundle adds no dependency.
            if (used.bundle == 0 || used.bundle == user.bundle) continue;
            if (user.path.ends_with(".anim")) {
                sources.FileOf(user.path).Fail("a clip is loaded without other bundles, but needs " + path);
            }
            bundles[user.bundle].dependencies.insert(used.bundle);
        }
    }
    // Makes the dependencies transitive: if 1 needs 2 and 2 needs 3, the round for 2 gives 3 to
    // bundle 1. One round for each bundle is enough for chains of any length. `further` is a copy
    // because the inner loop may insert into the very set it came from.
    for (size_t via = 0; via < bundles.size(); ++via) {
        const std::set<size_t> further = bundles[via].dependencies;
        for (Bundle& bundle : bundles) {
            if (bundle.dependencies.contains(via)) bundle.dependencies.insert(further.begin(), further.end());
        }
    }
    // Bundles that need each other end up needing themselves, so this comes after the rounds
    // above.
    for (size_t index = 0; index < bundles.size(); ++index) bundles[index].dependencies.erase(index);
}

std::vector<std::string> Catalog::AssetPaths() const {
    std::vector<std::string> paths;
    for (const Asset& asset : assets) paths.push_back(asset.path);
    return paths;
}

Data Catalog::BundleTable() const {
    Data bundleOfAsset = Data::Map();
    for (size_t index = 0; index < assets.size(); ++index) {
        // An index that is absent from the table means bundle 0.
        if (assets[index].bundle != 0) bundleOfAsset.Set(std::to_string(index), Number(assets[index].bundle));
    }
    Data dependence = Data::List();
    // The position in this list is the bundle's number, so a bundle without dependencies still
    // gets an empty entry.
    for (const Bundle& bundle : bundles) {
        Data& list = dependence.Append(Data::Map()).Set("AssetBundleList", Data::List());
        for (const size_t other : bundle.dependencies) list.Append(Number(other));
    }

    Data table;
    table.Set("type", Data::Scalar("QelAssetBundleTable"));
    table.Set("Param", std::move(bundleOfAsset));
    table.Set("Dependence", std::move(dependence));
    return table;
}

}  // namespace tools
