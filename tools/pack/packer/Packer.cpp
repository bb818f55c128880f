#include "pack/packer/Packer.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/BuildTools.h"
#include "content/QelSeekableAesStream.h"
#include "devtools/build/QelPartialStringPackerGenerator.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Settings.h"
#include "pack/packer/Catalog.h"
#include "pack/sources/Svg.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::Bundle;
using engine::Data;

constexpr size_t kPasswordLength = 22;

std::string ReadPassword(const fs::path& settings) {
    engine::Settings::Load(settings);
    std::string password = engine::Settings::Get("CONTENT_PASSWORD");
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) != 0; };
    if (password.size() != kPasswordLength || !std::ranges::all_of(password, isAllowed)) {
        throw engine::DataError(settings.string() + ": CONTENT_PASSWORD must be 22 ASCII letters and digits");
    }
    return password;
}

Bytes Compress(const engine::AssetFile& file) {
    // The sample stands for the bundle format, should that change.
    static const Bytes sample = Bundle::Compress({"path", "bytes", Data::Scalar("meta"), {"dependency"}});
    const std::string dependencies = fmt::format("{}", fmt::join(file.dependencies, "\n"));
    return Cached({sample, file.path, file.bytes, file.meta.ToBinary(), dependencies},
                  [&] { return Bundle::Compress(file); });
}

std::string JsonList(const std::vector<std::string>& items) {
    return items.empty() ? "[]" : fmt::format("[\n    {}\n  ]", fmt::join(items, ",\n    "));
}

class Packer {
public:
    Packer(const std::vector<fs::path>& roots, const fs::path& share, const fs::path& index)
        : m_Roots(roots),
          m_Password(ReadPassword(roots.front() / "settings.json")),
          m_Rules(Data::FromYamlFile(roots.front() / "bundles.yaml")),
          m_Sources(roots),
          m_Catalog(m_Sources, m_Rules),
          m_Share(share),
          m_Index(index),
          m_Served(fmt::format("server/content/{}/Android/", m_Rules.AppVersion())),
          m_Compressed(m_Catalog.assets.size()),
          m_Revisions(m_Catalog.bundles.size()) {}

    void Run() {
        CompileAssets();
        ParallelFor(m_Catalog.bundles.size(), [this](size_t bundle) { WriteBundle(bundle); });
        WritePathTable();
        WriteBundleTable();
        WriteFileLists();
        CopyArea("app", "app/");
        CopyArea("web", "server/");
        CopyArea("print", "print/");
        m_Share.Write("app/settings.json", ReadSource(m_Roots.front() / "settings.json"));
        m_Share.RemoveLeftovers();
        m_Index.RemoveLeftovers();
    }

private:
    struct Revision {
        size_t size = 0;
        uint32_t hash = 0;
    };

    /// Goes on after a mistake, so that one run reports all the files that have one.
    void CompileAssets() {
        std::vector<std::vector<std::string>> named(m_Catalog.assets.size());
        std::mutex mutex;
        std::set<std::string> mistakes;
        ParallelFor(m_Catalog.assets.size(), [&](size_t index) {
            if (index == 0) return;
            try {
                const engine::AssetFile file = m_Sources.Read(m_Catalog.assets[index].path);
                m_Compressed[index] = Compress(file);
                named[index] = file.dependencies;
            } catch (const engine::DataError& error) {
                const std::lock_guard lock(mutex);
                mistakes.insert(error.what());
            }
        });
        if (!mistakes.empty()) throw engine::DataError(fmt::format("{}", fmt::join(mistakes, "\n")));
        m_Catalog.LinkBundles(m_Sources, named);
    }

    void WriteBundle(size_t bundle) {
        std::vector<Bytes> files;
        for (size_t index = 1; index < m_Catalog.assets.size(); ++index) {
            if (m_Catalog.assets[index].bundle == bundle) files.push_back(std::move(m_Compressed[index]));
        }
        Bytes bytes = Bundle::Pack(files);
        if (bundle == 0) return m_Share.Write("app/resources.bundle", bytes);

        const std::string& name = m_Catalog.bundles[bundle].name;
        const auto plain = std::make_shared<engine::MemoryStream>(std::move(bytes));
        bytes = QelEngineBase::QelSeekableAesStream(plain, m_Password, name).ReadToEnd();
        m_Share.Write("app/AssetBundleCache/" + name, bytes);
        m_Share.Write(m_Served + "Android/" + name, bytes);
        const auto hash = static_cast<uint32_t>(std::stoul(HashOf({bytes}).substr(0, 8), nullptr, 16));
        m_Revisions[bundle] = {bytes.size(), hash};
    }

    void WritePathTable() {
        // The writer would touch unchanged files, and never shortens a table, so it gets new ones.
        const fs::path header = m_Index.Root() / "header.new";
        const fs::path table = m_Index.Root() / "table.new";
        fs::create_directories(m_Index.Root());
        fs::remove(table);
        QelEngineBaseEditor::QelPartialStringPackerGenerator::Generate(header, table, "ASSET_IDX",
                                                                       m_Catalog.AssetPaths());
        m_Share.Write("app/ASSET_IDX.autogen.psp", ReadSource(table));
        m_Index.Write("ASSET_IDX.autogen.h", ReadSource(header));
        m_Index.Write("ASSET_IDX.h",
                      fmt::format("// Written by cardbinder-pack.\n#pragma once\n\n"
                                  "#include \"ASSET_IDX.autogen.h\"\n\n"
                                  "namespace ASSET_IDX {{\ninline constexpr int NUM = {};\n}}\n",
                                  m_Catalog.assets.size()));
    }

    void WriteBundleTable() {
        const Bytes table = Compress({"QelAssetBundleDB.autogen.asset", m_Catalog.BundleTable().ToBinary()});
        m_Share.Write("app/qelassetbundledb.autogen.engine3d", Bundle::Pack({table}));
    }

    // A clean build keeps no counter, so every revision is 1 and the forced list's hashes tell what changed.
    void WriteFileLists() {
        std::vector<std::string> names, revisions, forced;
        for (size_t bundle = 0; bundle < m_Catalog.bundles.size(); ++bundle) {
            const auto [size, hash] = m_Revisions[bundle];
            names.push_back(fmt::format("\"{}\"", m_Catalog.bundles[bundle].name));
            revisions.push_back(fmt::format(R"({{"FileSize": {}, "Revision": 1}})", size));
            if (bundle != 0) forced.push_back(fmt::format(R"({{"FatIdx": {}, "Ver": {}}})", bundle, hash));
        }
        m_Share.Write("app/FAT/FAT_FNAMES.json",
                      fmt::format("{{\n  \"FileName\": {}\n}}\n", JsonList(names)));
        m_Share.Write(m_Served + "FAT_FILEINFO.json",
                      fmt::format("{{\n  \"AppVer\": \"{}\",\n  \"pDataList\": {}\n}}\n", m_Rules.Version(),
                                  JsonList(revisions)));
        m_Share.Write(m_Served + "FAT_FORCE_DOWNLOAD_LIST.json",
                      fmt::format("{{\n  \"pDataList\": {}\n}}\n", JsonList(forced)));
    }

    void CopyArea(std::string_view area, const std::string& target) {
        const std::vector<SourceFile> files = ListSources(m_Roots, area);
        ParallelFor(files.size(), [&](size_t index) {
            const SourceFile& file = files[index];
            if (!file.path.ends_with(".svg")) return m_Share.Write(target + file.path, file.Read());
            m_Share.Write(fs::path(target + file.path).replace_extension(".png"),
                          RasteriseSvg(file.Read(), file.name));
        });
    }

    const std::vector<fs::path>& m_Roots;
    std::string m_Password;
    BundleRules m_Rules;
    ContentSources m_Sources;
    Catalog m_Catalog;
    OutputFolder m_Share;
    OutputFolder m_Index;
    std::string m_Served;               ///< The content's folder on the server.
    std::vector<Bytes> m_Compressed;    ///< By asset index.
    std::vector<Revision> m_Revisions;  ///< By bundle index.
};

}  // namespace

void PackContent(const std::vector<fs::path>& roots, const fs::path& share, const fs::path& index) {
    Packer(roots, share, index).Run();
}

}  // namespace tools
