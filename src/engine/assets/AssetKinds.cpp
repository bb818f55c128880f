/*
 * Maps file extensions to the functions that decode and build them, and supplies such pairs for
 * documents and plain text. Documents are parsed in the decode step and become objects in the
 * build step; text needs no decoding.
 */
#include "engine/assets/AssetKinds.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, AssetKind, std::less<>>& Kinds() {
    static std::map<std::string, AssetKind, std::less<>> kinds;
    return kinds;
}

}  // namespace

// The first registration stays: a worker may be using it.
void RegisterAssetKind(std::string_view extension, AssetKind kind) {
    Kinds().emplace(extension, std::move(kind));
}

// The pointer stays valid as kinds are added, because a map does not move its entries.
const AssetKind* FindAssetKind(std::string_view extension) {
    const auto found = Kinds().find(extension);
    return found == Kinds().end() ? nullptr : &found->second;
}

void RegisterDocumentKind(std::string_view extension, const TypeInfo& type) {
    const auto decode = [](AssetFile& file) -> std::any { return Data::FromBinary(file.bytes); };
    // Holds `type` by reference, so the type must outlive the registry's use of it.
    const auto build = [&type](AssetFile&, std::any& decoded) -> AssetList {
        Data& document = std::any_cast<Data&>(decoded);
        if (document.IsScalar()) document.Fail("expected a map or a list");
        if (document.IsMap()) document.Erase("define");
        return {
            std::static_pointer_cast<Asset>(LoadContext().ReadShared(document, detail::IsA<Asset>, type))};
    };
    RegisterAssetKind(extension, {decode, build});
}

void RegisterTextKind(std::string_view extension) {
    const auto build = [](AssetFile& file, std::any&) -> AssetList {
        const auto asset = std::make_shared<TextAsset>();
        // Takes the bytes out of the file, so the same AssetFile cannot be built twice.
        asset->text = std::move(file.bytes);
        return {asset};
    };
    RegisterAssetKind(extension, {nullptr, build});
}

}  // namespace engine
