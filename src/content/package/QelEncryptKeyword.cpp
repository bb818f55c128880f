#include "content/package/QelEncryptKeyword.h"

#include <array>

#include "engine/base/Settings.h"

namespace QelEngineBase {
namespace {

constexpr std::array<uint8_t, 8> RandomSeed = {0x9C, 0x27, 0xE1, 0x5A, 0xB3, 0x08, 0xD6, 0x7F};

/// Scrambled while compiling, so that the plain text is not in the program.
struct Keyword {
    template <size_t N>
    consteval Keyword(const char (&plain)[N]) : size(N - 1) {
        for (size_t i = 0; i < size; ++i) bytes[i] = plain[i] ^ RandomSeed[i % RandomSeed.size()];
    }

    std::array<uint8_t, 16> bytes{};
    size_t size;
};

constexpr Keyword kCatalogName = "catalog.dat";

/// In the order of LABEL.
constexpr std::array<Keyword, 9> Keywords = {
    "cmeta",             // LOCAL_CACHE_NAME_META
    "cdata",             // LOCAL_CACHE_NAME_DATA
    "brassOrrery1543",   // LOCAL_CACHE_HASH_PASSWORD
    "\x00\x01\x0D\xCD",  // LOCAL_CACHE_SEED_MUL
    "\x5E\xED\xCA\x2D",  // VARIABLE_CRASHER_SEED
    "AssetBundleStore",  // ASSET_BUNDLE_CACHE_ROOT
    kCatalogName,        // ASSET_BUNDLE_CATALOG
    "InstalledPackage",  // PACKAGE_LOADER_PATH
    kCatalogName,        // PACKAGE_LOADER_CATALOG
};

}  // namespace

std::string QelEncryptKeyword::GetString(LABEL Label) {
    const Keyword& keyword = Keywords.at(static_cast<size_t>(Label));
    std::string text(keyword.size, '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>(keyword.bytes[i] ^ RandomSeed[i % RandomSeed.size()]);
    }
    if (Label == LABEL::LOCAL_CACHE_HASH_PASSWORD)
        return engine::Settings::Get("LOCAL_CACHE_HASH_PASSWORD", text);
    return text;
}

int32_t QelEncryptKeyword::GetInt(LABEL Label) {
    uint32_t value = 0;
    for (const char byte : GetString(Label)) value = value << 8 | static_cast<uint8_t>(byte);
    return static_cast<int32_t>(value);
}

}  // namespace QelEngineBase
