#pragma once

#include <cstdint>
#include <string>

namespace QelEngineBase {

/// Names and numbers that the program holds only in scrambled form. Both calls throw for an unknown label.
class QelEncryptKeyword {
public:
    enum class LABEL {
        LOCAL_CACHE_NAME_META,
        LOCAL_CACHE_NAME_DATA,
        LOCAL_CACHE_HASH_PASSWORD,
        LOCAL_CACHE_SEED_MUL,
        VARIABLE_CRASHER_SEED,
        ASSET_BUNDLE_CACHE_ROOT,
        ASSET_BUNDLE_CATALOG,
        PACKAGE_LOADER_PATH,
        PACKAGE_LOADER_CATALOG
    };

    static std::string GetString(LABEL Label);
    /// The entry's bytes, most significant first.
    static int32_t GetInt(LABEL Label);
};

}  // namespace QelEngineBase
