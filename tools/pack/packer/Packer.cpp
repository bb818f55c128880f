/*
 * Turns the source folders into bundles, tables, file lists and copied files. The constructor
 * reads the settings, rules, sources and catalog, and Run then goes through the outputs in a fixed
 * order. Compiling comes first because it fills m_Entries, whose keys decide whether a bundle's
 * old files can stay. Writing the bundles fills m_Revisions, which the file lists print
 * afterwards. Leftovers are removed last, when each output has been either written or kept.
 */
#include "pack/packer/Packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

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

// The error text in ReadPassword spells this number out, so the two change together.
constexpr size_t kPasswordLength = 22;

std::string ReadPassword(const fs::path& settings) {
    engine::Settings::Load(settings);
    std::string password = engine::Settings::Get("CONTENT_PASSWORD");
    // Takes an unsigned char because std::isalnum is undefined for the negative values that a
    // plain char can have.
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) != 0; };
    if (password.size() != kPasswordLength || !std::ranges::all_of(password, isAllowed)) {
        throw engine::DataError(settings.string() + ": CONTENT_PASSWORD must be 22 ASCII letters and digits");
    }
    return password;
}

/// Samples of a format's output go into the keys below, so that they change when the format does.
const Bytes& SampleEntry() {
    static const Bytes sample = Bundle::Compress({"path", "bytes", Data::Scalar("meta"), {"dependency"}});
    return sample;
}

// Covers all that Bundle::Compress gets, so equal keys mean equal compressed bytes. The order of
// the dependencies counts: "a" and "b" are joined as "a\nb". ContentSources::Read gives them
// sorted, which keeps the key stable.
std::string KeyOf(const engine::AssetFile& file) {
    const std::string dependencies = fmt::format("{}", fmt::join(file.dependencies, "\n"));
    return HashOf({SampleEntry(), file.path, file.bytes, file.meta.ToBinary(), dependencies});
}

// The items must already be JSON, as nothing is quoted or escaped here. Items 1 and 2 come out on
// lines of their own, with a comma after the 1.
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
          m_Entries(m_Catalog.assets.size()),
          m_Revisions(m_Catalog.bundles.size()) {}

    void Run() {
        CompileAssets();
        WriteBundles();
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
    // CompileAssets fills the file and the key. WriteBundles adds the compressed bytes, and
    // WriteBundle moves them out again.
    struct Entry {
        engine::AssetFile file;
        std::string key;
        Bytes compressed;  ///< Only where its bundle has to be written.
    };
    // The size and hash are those of the finished, enciphered bytes. The zeros stand for bundle 0
    // in the file lists.
    struct Revision {
        size_t size = 0;
        uint32_t hash = 0;
    };

    /// Goes on after a mistake, so that one run reports all the files that have one.
    void CompileAssets() {
        // Each task writes only to the slots of its own index, here and in m_Entries, so the lock
        // is needed for the mistakes alone.
        std::vector<std::vector<std::string>> named(m_Catalog.assets.size());
        std::mutex mutex;
        // A set sorts the messages and drops duplicates, so the report does not depend on which
        // thread failed first.
        std::set<std::string> mistakes;
        ParallelFor(m_Catalog.assets.size(), [&](size_t index) {
            // Entry 0 is the dummy and has no file to read.
            if (index == 0) return;
            try {
                Entry& entry = m_Entries[index];
                entry.file = m_Sources.Read(m_Catalog.assets[index].path);
                entry.key = KeyOf(entry.file);
                named[index] = entry.file.dependencies;
            } catch (const engine::DataError& error) {
                const std::lock_guard lock(mutex);
                mistakes.insert(error.what());
            }
        });
        if (!mistakes.empty()) throw engine::DataError(fmt::format("{}", fmt::join(mistakes, "\n")));
        // Linking needs the dependencies of all assets, so it waits until each has been read
        // without a mistake.
        m_Catalog.LinkBundles(m_Sources, named);
    }

    // Works in three passes: find the bundles that are out of date, compress their assets, then
    // pack each bundle. Compressing asset by asset spreads even a single large bundle over the
    // threads.
    void WriteBundles() {
        std::vector<size_t> changedBundles, theirAssets;
        for (size_t bundle = 0; bundle < m_Catalog.bundles.size(); ++bundle) {
            if (KeepBundle(bundle)) continue;
            changedBundles.push_back(bundle);
            std::ranges::copy(m_Catalog.bundles[bundle].assets, std::back_inserter(theirAssets));
        }
        ParallelFor(theirAssets.size(), [&](size_t i) {
            Entry& entry = m_Entries[theirAssets[i]];
            // The key alone is enough for the cache, since it covers the format sample as well as
            // the asset.
            entry.compressed = Cached({entry.key}, [&] { return Bundle::Compress(entry.file); });
        });
        ParallelFor(changedBundles.size(), [&](size_t i) { WriteBundle(changedBundles[i]); });
    }

    // Bundle 0 exists only in the application. The others have two identical copies, one there and
    // one on the server.
    std::vector<std::string> OutputsOf(size_t bundle) const {
        if (bundle == 0) return {"app/resources.bundle"};
        const std::string& name = m_Catalog.bundles[bundle].name;
        return {"app/AssetBundleCache/" + name, m_Served + "Android/" + name};
    }

    /// A stamp tells what a bundle's files were made from, and their revision.
    static std::string StampPath(size_t bundle) { return fmt::format("stamps/{}", bundle); }

    // The enciphered sample changes with the packing, the cipher, the password and the bundle's
    // name; for bundle 0 it stays plain. The assets' keys follow in the bundle's order. No
    // compressed bytes are used, so KeepBundle can ask before there are any, and WriteBundle after
    // it has moved them away.
    std::string BundleKey(size_t bundle) const {
        std::string keys;
        for (const size_t index : m_Catalog.bundles[bundle].assets) keys += m_Entries[index].key;
        return HashOf({Encipher(Bundle::Pack({SampleEntry()}), bundle), keys});
    }

    /// False when the bundle's files are missing or out of date.
    bool KeepBundle(size_t bundle) {
        std::ifstream stamp(m_Index.Root() / StampPath(bundle));
        std::string key;
        Revision& revision = m_Revisions[bundle];
        // A missing or damaged stamp fails to parse and counts as out of date. Whatever was read
        // into the revision by then is replaced in WriteBundle.
        if (!(stamp >> key >> revision.size >> revision.hash) || key != BundleKey(bundle)) return false;
        for (const std::string& path : OutputsOf(bundle)) {
            std::error_code missing;
            // For a missing file, file_size sets the error code and returns the largest possible
            // number, which matches no revision.
            if (fs::file_size(m_Share.Root() / path, missing) != revision.size) return false;
        }
        // Nothing is marked as kept until all copies have passed, since one bad copy has the whole
        // bundle written again.
        for (const std::string& path : OutputsOf(bundle)) m_Share.Keep(path);
        m_Index.Keep(StampPath(bundle));
        return true;
    }

    // Bundle 0 stays plain. For the others, reading the cipher stream to its end over the plain
    // bytes gives the enciphered ones, which depend on the password and the bundle's name.
    Bytes Encipher(Bytes bytes, size_t bundle) const {
        if (bundle == 0) return bytes;
        const auto plain = std::make_shared<engine::MemoryStream>(std::move(bytes));
        return QelEngineBase::QelSeekableAesStream(plain, m_Password, m_Catalog.bundles[bundle].name)
            .ReadToEnd();
    }

    void WriteBundle(size_t bundle) {
        std::vector<Bytes> files;
        for (const size_t index : m_Catalog.bundles[bundle].assets) {
            files.push_back(std::move(m_Entries[index].compressed));
        }
        const Bytes bytes = Encipher(Bundle::Pack(files), bundle);
        // Eight hexadecimal digits are 32 bits, so the number always fits: "000000ff" gives 255,
        // and "ffffffff" the largest uint32_t.
        const auto hash = static_cast<uint32_t>(std::stoul(HashOf({bytes}).substr(0, 8), nullptr, 16));
        m_Revisions[bundle] = {bytes.size(), hash};

        // The old stamp goes first and the new one comes last. If the run stops in between, there
        // is no stamp, and the next run writes the bundle again.
        fs::remove(m_Index.Root() / StampPath(bundle));
        for (const std::string& path : OutputsOf(bundle)) m_Share.Write(path, bytes);
        m_Index.Write(StampPath(bundle), fmt::format("{} {} {}\n", BundleKey(bundle), bytes.size(), hash));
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
        // NUM counts the dummy too: with five real assets it is 6, and their numbers are 1 to 5.
        m_Index.Write("ASSET_IDX.h",
                      fmt::format("// Written by cardbinder-pack.\n#pragma once\n\n"
                                  "#include \"ASSET_IDX.autogen.h\"\n\n"
                                  "namespace ASSET_IDX {{\ninline constexpr int NUM = {};\n}}\n",
                                  m_Catalog.assets.size()));
    }

    // The table is packed like a bundle with a single entry, but it is not enciphered and has no
    // stamp.
    void WriteBundleTable() {
        const Bytes table =
            Bundle::Compress({"QelAssetBundleDB.autogen.asset", m_Catalog.BundleTable().ToBinary()});
        m_Share.Write("app/qelassetbundledb.autogen.engine3d", Bundle::Pack({table}));
    }

    // A clean build keeps no counter, so every revision is 1 and the forced list's hashes tell what changed.
    void WriteFileLists() {
        std::vector<std::string> names, revisions, forced;
        for (size_t bundle = 0; bundle < m_Catalog.bundles.size(); ++bundle) {
            // Bundle 0 is not on the server, so it is listed with size 0. It keeps its place
            // because a position in these lists is the bundle's number. A bundle 2 with hash 255
            // is forced as FatIdx 2, Ver 255.
            const auto [size, hash] = bundle == 0 ? Revision() : m_Revisions[bundle];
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
            // Other files are copied as they are, while a drawing changes its ending: img/a.svg in
            // the web area becomes server/img/a.png.
            if (!file.path.ends_with(".svg")) return m_Share.Write(target + file.path, file.Read());
            m_Share.Write(fs::path(target + file.path).replace_extension(".png"),
                          RasteriseSvg(file.Read(), file.name));
        });
    }

    // Only a reference, so the caller's list must outlive the packer. The members below are
    // initialised in the order of their declaration, and the catalog needs the rules and sources
    // before it.
    const std::vector<fs::path>& m_Roots;
    std::string m_Password;
    BundleRules m_Rules;
    ContentSources m_Sources;
    Catalog m_Catalog;
    OutputFolder m_Share;
    OutputFolder m_Index;
    std::string m_Served;               ///< The content's folder on the server.
    std::vector<Entry> m_Entries;       ///< By asset index.
    std::vector<Revision> m_Revisions;  ///< By bundle index.
};

}  // namespace

void PackContent(const std::vector<fs::path>& roots, const fs::path& share, const fs::path& index) {
    Packer(roots, share, index).Run();
}

}  // namespace tools
