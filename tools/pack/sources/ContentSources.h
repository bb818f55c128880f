#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "engine/assets/AssetSource.h"
#include "pack/sources/SourceFile.h"

namespace tools {

/// The assets that source folders describe (see docs/content.md), each compiled when it is read. A tool that
/// runs before the packer can give one to AssetLibrary::AddResources. Mistakes throw engine::DataError.
class ContentSources final : public engine::AssetSource {
public:
    /// Each root is laid out like assets/.
    explicit ContentSources(const std::vector<std::filesystem::path>& roots);

    /// Those of resources/ and bundled/.
    const std::vector<std::string>& Paths() const override { return m_Paths; }
    engine::AssetFile Read(const std::string& path) const override;

    bool IsBundled(const std::string& path) const { return m_Assets.at(path).area == Area::Bundled; }
    const SourceFile& FileOf(const std::string& path) const { return m_Assets.at(path).file; }
    /// What `instance: NAME` stands for, not yet expanded. An engine::InstanceLookup.
    std::optional<engine::Data> FindInstance(const std::string& name) const;

private:
    enum class Area { Resources, Bundled, Library };

    struct Source {
        Area area;
        SourceFile file;
        std::optional<SourceFile> options;
    };

    void AddArea(Area area, std::vector<SourceFile> files);
    void AddOptions(Area area, const SourceFile& file);
    engine::Data CompileDocument(const std::string& path, const SourceFile& file) const;
    void CollectNamedAssets(const engine::Data& data, const engine::AssetFile& user,
                            std::set<std::string>& found) const;
    std::set<std::string> MaterialsOf(const engine::AssetFile& model) const;

    std::map<std::string, Source> m_Assets;  ///< By asset path, with the library's.
    std::vector<std::string> m_Paths;

    mutable std::mutex m_Mutex;
    mutable std::map<std::string, engine::Data> m_Instances;
};

}  // namespace tools
