/*
 * Turns an asset path into the file name of its bundle by trying the patterns in their listed
 * order. The first match wins, so a narrow pattern must stand before a wider one, and a path that
 * matches none goes to the common bundle.
 */
#include "pack/packer/BundleRules.h"

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/base/Text.h"

namespace tools {
namespace {

constexpr std::string_view kExtension = ".engine3d";
constexpr std::string_view kLastResort = "common";

/// What the pattern matches of the path, with "_" for "/".
std::optional<std::string> Match(std::string_view pattern, std::string_view path) {
    const bool isFolder = pattern.ends_with('/');
    if (isFolder) pattern.remove_suffix(1);
    const std::vector<std::string_view> wanted = engine::Split(pattern, '/');
    std::vector<std::string_view> pieces = engine::Split(path, '/');
    // A folder pattern needs at least one piece below it; any other pattern needs exactly as many
    // pieces as the path.
    if (isFolder ? pieces.size() <= wanted.size() : pieces.size() != wanted.size()) return std::nullopt;
    pieces.back() = engine::AssetNameOf(path);

    std::string name;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] != "*" && wanted[i] != pieces[i]) return std::nullopt;
        name.append(i == 0 ? "" : "_").append(pieces[i]);
    }
    return name;
}

}  // namespace

BundleRules::BundleRules(const engine::Data& rules) : m_Version(rules["version"].Text()) {
    rules.AllowOnly({"version", "bundles"});
    if (engine::Split(m_Version, '.').size() != 3) rules["version"].Fail("expected a version like 01.02.00");
    for (const engine::Data& pattern : rules["bundles"].Items()) m_Patterns.push_back(pattern.Text());
}

std::string BundleRules::BundleOf(std::string_view assetPath) const {
    for (const std::string& pattern : m_Patterns) {
        if (const auto name = Match(pattern, assetPath)) return engine::ToLower(*name).append(kExtension);
    }
    return std::string(kLastResort).append(kExtension);
}

}  // namespace tools
