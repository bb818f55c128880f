/*
 * Finds the bundle that holds an asset and the bundles that a bundle needs. FilePath2AbIdx turns
 * an asset index into a bundle index, which then selects an entry in AssetBundleTable or
 * Dependence. The names may be absent at first; the first name lookup then loads them from JSON,
 * which is why GetAssetBundleName is not const.
 */
#include "content/tables/QelAssetBundleTable.h"

#include "content/tables/ContentJson.h"
#include "content/tables/PersistentCopy.h"
#include "content/tables/QelBaseFile.h"
#include "engine/scene/Reflect.h"

using namespace engine;

namespace QelEngineBase {

void QelAssetBundleTable::DependenceList::Reflect(Type<DependenceList>& type) {
    type.Field("AssetBundleList", &DependenceList::AssetBundleList);
}

void QelAssetBundleTable::Reflect(Type<QelAssetBundleTable>& type) {
    type.Field("Param", &QelAssetBundleTable::Param);
    type.Field("AssetBundleTable", &QelAssetBundleTable::AssetBundleTable);
    type.Field("TemporaryNameTable", &QelAssetBundleTable::TemporaryNameTable);
    type.Field("TemporaryMappigTable", &QelAssetBundleTable::TemporaryMappigTable);
    type.Field("Dependence", &QelAssetBundleTable::Dependence);
}

void QelAssetBundleTable::Initialize(int Capacity) {
    Param.clear();
    AssetBundleTable.clear();
    // Reserving adds no entries, so every bundle index stays out of range until the lists are
    // filled.
    AssetBundleTable.reserve(Capacity);
    TemporaryNameTable.clear();
    TemporaryMappigTable.clear();
    Dependence.clear();
    Dependence.reserve(Capacity);
}

int QelAssetBundleTable::FilePath2AbIdx(const ASSET_PATH& FilePath) const {
    const auto found = Param.find(FilePath.AssetIndex);
    return found == Param.end() ? -1 : found->second;
}

std::string QelAssetBundleTable::GetAssetBundleName(int AbIdx) {
    LoadFileNameList();
    return AbIdx >= 0 && AbIdx < std::ssize(AssetBundleTable) ? AssetBundleTable[AbIdx] : std::string();
}

std::vector<int> QelAssetBundleTable::GetDependenceList(int AbIdx) const {
    if (AbIdx < 0 || AbIdx >= std::ssize(Dependence)) return {};
    return Dependence[AbIdx].AssetBundleList;
}

void QelAssetBundleTable::LoadFileNameList() {
    // An empty list counts as not loaded, while names already present are kept.
    if (!AssetBundleTable.empty()) return;
    const auto copy = CopyToPersistentFolder(Folders::Current().readOnly + "/FAT/FAT_FNAMES.json");
    // An unreadable file becomes empty text, which FromJson rejects by throwing.
    AssetBundleTable = FromJson<QelBaseFile::FAT_FNAMES>(ReadFile(copy).value_or("")).FileName;
}

}  // namespace QelEngineBase
