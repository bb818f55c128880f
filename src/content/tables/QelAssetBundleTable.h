#pragma once

#include <map>

#include "content/ASSET_PATH.h"
#include "engine/assets/Asset.h"
#include "engine/scene/TypeInfo.h"

namespace QelEngineBase {

/// From asset index to bundle index.
using QelAssetBundleDictionary = std::map<int, int>;

/// Which bundle holds each asset, and which bundles each bundle needs. The packer writes it.
class QelAssetBundleTable : public engine::Asset {
public:
    struct DependenceList {
        static void Reflect(engine::Type<DependenceList>& type);

        std::vector<int> AssetBundleList;
    };

    static void Reflect(engine::Type<QelAssetBundleTable>& type);

    /// Empties the containers, with room for that many bundles.
    void Initialize(int Capacity);

    /// -1 for an asset that the table does not know.
    int FilePath2AbIdx(const ASSET_PATH& FilePath) const;
    /// Both are empty for an index out of range.
    std::string GetAssetBundleName(int AbIdx);
    std::vector<int> GetDependenceList(int AbIdx) const;

    /// Reads the shipped list of bundle names, unless the table has names. Throws when it is damaged.
    void LoadFileNameList();

    QelAssetBundleDictionary Param;
    std::vector<std::string> AssetBundleTable;  ///< File names, by bundle index.
    // Working maps of the packer, which the program does not read.
    std::map<std::string, int> TemporaryNameTable;
    std::map<std::string, int> TemporaryMappigTable;
    std::vector<DependenceList> Dependence;  ///< By bundle index.
};

}  // namespace QelEngineBase
