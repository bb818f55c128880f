/*
 * Turns asset addresses into text and paths into indexes, by way of one packed table that the
 * engine keeps as a service. The table is opened on first use and stays open until Release; a
 * later use opens it again. Bundle names come from the package loader's table instead.
 */
#include "content/ASSET_PATH.h"

#include "content/QelPackageLoader.h"
#include "content/tables/QelAssetBundleTable.h"
#include "content/tables/QelPartialStringPacker.h"
#include "engine/base/Files.h"
#include "engine/scene/Engine.h"

using namespace QelEngineBase;

namespace {

struct PathTable {
    std::optional<QelPartialStringPacker> m_PartialStringPacker;
};

QelPartialStringPacker& OpenTable() {
    auto& table = engine::Engine::Service<PathTable>().m_PartialStringPacker;
    if (!table) table.emplace(engine::Folders::Current().readOnly + "/ASSET_IDX.autogen.psp");
    return *table;
}

}  // namespace

ASSET_PATH::ASSET_PATH(std::string_view path, bool bResourcesFolder)
    : ResourcePath(path), bUseResources(bResourcesFolder) {
    if (bResourcesFolder || path.empty()) return;
    // The whole address is replaced, so the path is dropped and the index alone counts from then
    // on. A path that the table lacks stays as text.
    if (const std::optional<int> index = OpenTable().IndexOf(path)) *this = ASSET_PATH(*index);
}

std::optional<std::string> ASSET_PATH::ToString() const {
    if (!ResourcePath.empty()) return ResourcePath;
    return OpenTable().Get(AssetIndex);
}

int ASSET_PATH::GetHashCode() const {
    // Follows the same precedence as Equals, so two addresses with the same path hash alike even
    // if their indexes differ.
    return ResourcePath.empty() ? AssetIndex : static_cast<int>(std::hash<std::string>()(ResourcePath));
}

void ASSET_PATH::Create() {
    OpenTable();
}

void ASSET_PATH::Release() {
    engine::Engine::Service<PathTable>().m_PartialStringPacker.reset();
}

std::string ASSET_BANDLE_NAME::ToString() const {
    if (AbPath) return *AbPath;
    QelAssetBundleTable* const table = QelPackageLoader::FindAssetBundleTable();
    return table ? table->GetAssetBundleName(AssetBundleIndex) : std::to_string(AssetBundleIndex);
}
