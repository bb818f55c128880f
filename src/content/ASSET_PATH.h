#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The address of an asset: an index into the packed path table (a constant of ASSET_IDX), or else a path.
struct ASSET_PATH {
    static constexpr int INVALID_ID = 0;

    ASSET_PATH() = default;
    explicit ASSET_PATH(int ID) : AssetIndex(ID) {}
    /// A path outside the resource folder is replaced by its index, if the table has it. That reads files, so
    /// it is not for static initialisers.
    ASSET_PATH(std::string_view path, bool bResourcesFolder);

    bool IsValid() const { return AssetIndex != INVALID_ID || !ResourcePath.empty(); }
    bool UseResources() const { return !ResourcePath.empty() && bUseResources; }

    /// Nothing for an index outside the table.
    std::optional<std::string> ToString() const;
    /// As ToString, with an empty text for nothing.
    std::string Text() const { return ToString().value_or(""); }

    /// Not symmetric: if this address has a path the paths are compared, otherwise the indexes. So the
    /// invalid address, on the left, equals every address that has a path.
    bool Equals(const ASSET_PATH& other) const {
        return ResourcePath.empty() ? AssetIndex == other.AssetIndex : ResourcePath == other.ResourcePath;
    }
    bool operator==(const ASSET_PATH& other) const { return Equals(other); }
    int GetHashCode() const;
    /// The test for the key of a table, which has no such surprise.
    bool IsSameKey(const ASSET_PATH& other) const {
        return GetHashCode() == other.GetHashCode() && Equals(other);
    }

    /// Opens the packed path table, as its first use does.
    static void Create();
    static void Release();

    int AssetIndex = INVALID_ID;
    std::string ResourcePath;  ///< Takes precedence over the index.
    bool bUseResources = false;
};

/// The address of a bundle: an index into the list of bundle file names, or else a path.
struct ASSET_BANDLE_NAME {
    static constexpr int INVALID_ID = 0;

    ASSET_BANDLE_NAME() = default;
    explicit ASSET_BANDLE_NAME(int ID) : AssetBundleIndex(ID) {}

    bool IsValid() const { return HasPath() || AssetBundleIndex != INVALID_ID; }
    /// The bundle's file name; until the bundle table is loaded, the index in decimal.
    std::string ToString() const;
    bool Equals(const ASSET_BANDLE_NAME& other) const {
        return HasPath() ? AbPath == other.AbPath : AssetBundleIndex == other.AssetBundleIndex;
    }

    int AssetBundleIndex = INVALID_ID;
    std::optional<std::string> AbPath;

private:
    bool HasPath() const { return AbPath && !AbPath->empty(); }
};
