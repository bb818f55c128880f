#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Settings.h"

namespace QelEngineBase {

struct PackageFileInfo {
    std::string PackageName;
    /// Absolute in memory; in the catalog's file, without the persistent folder.
    std::string PackagePath;
    int64_t PackageSize = 0;  ///< 0 or less while it is not known.
    std::string PackageHash;
    std::string ExpirationDate;
    uint32_t BinderID = 0;

    PackageFileInfo Clone() const { return *this; }
    bool operator==(const PackageFileInfo&) const = default;
};

struct PackageCatalog {
    static constexpr int32_t CATALOG_FILE_VERSION = 2;

    /// The setting PACKAGE_SERVER_ROOT. Here, so that the record needs nothing of the package loader.
    static std::string DefaultResourcePath() {
        return engine::Settings::Get("PACKAGE_SERVER_ROOT",
                                     "http://packages.example:10080/orrery0sample001/cpk/");
    }

    int32_t FileVersion = CATALOG_FILE_VERSION;
    std::string ResourcePath = DefaultResourcePath();
    int16_t LatestVersion = 0;
    std::vector<PackageFileInfo> PackageList;  ///< Newest first.

    /// With copies of the entries.
    PackageCatalog Clone() const { return *this; }
    bool operator==(const PackageCatalog&) const = default;
};

}  // namespace QelEngineBase
