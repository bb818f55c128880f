#pragma once

#include "content/loader/QelAssetLoaderManager.h"
#include "content/tables/QelAssetBundleTable.h"
#include "engine/base/Settings.h"
#include "pack/packer/Packer.h"
#include "support/framework/FrameworkTest.h"

namespace test {

/// A FrameworkTest whose bundles and tables are its own, made by the real packer, so that it may damage them.
/// The resource folder stays the project's. Its users link the target `packer`.
class SmallContentTest : public FrameworkTest {
protected:
    using Files = std::map<std::string, std::string>;

    /// Before the boot. Paths lie below bundled/; each scene and each other top folder is a bundle.
    void Pack(const Files& files) {
        const std::filesystem::path sources = m_Project / "assets";
        engine::WriteFile(sources / "bundles.yaml", "{version: 01.00.00, bundles: [Scenes/*, '*/']}");
        engine::WriteFile(sources / "settings.json",
                          R"({"CONTENT_PASSWORD": ")" + engine::Settings::Get("CONTENT_PASSWORD") + "\"}");
        for (const auto& [path, text] : files) engine::WriteFile(sources / "bundled" / path, text);
        tools::PackContent({sources}, m_Project / "share", m_Project / "index");
        engine::Folders::Current().readOnly = m_Project / "share/app";
    }

    static ASSET_PATH Address(std::string_view path) { return {path, false}; }
    static std::filesystem::path Shipped(std::string_view name) {
        return std::filesystem::path(engine::Folders::Current().readOnly) / name;
    }
    /// The built-in file of the bundle that holds the asset.
    static std::filesystem::path BundleFileOf(std::string_view path) {
        return Shipped("AssetBundleCache") /
               QelEngineBase::QelAssetInstance::CreateAssetBundleName(Address(path)).ToString();
    }

    static QelEngineBase::QelAssetLoaderManager& Loaders() {
        return *QelEngineBase::QelAssetLoaderManager::I();
    }
    static bool IsEverythingReleased() {
        return Loaders().AssetLoaders().empty() && Loaders().AssetBundleLoaders().empty();
    }

    TemporaryFolder m_Project;
};

}  // namespace test
