/*
 * Finds the asset path that each source file stands for, and compiles an asset when it is read.
 * The constructor enters the three areas into one map; library assets can be looked up there but
 * are left out of Paths. Read then goes by the source's ending: YAML is expanded and searched for
 * asset names, drawings become PNG, and other files stay as they are. Reads may run on several
 * threads, since the map no longer changes after construction and the cache of instances has a
 * lock.
 */
#include "pack/sources/ContentSources.h"

#include <fmt/core.h>

#include "engine/assets/Asset.h"
#include "engine/scene/Instances.h"
#include "pack/sources/ModelSource.h"
#include "pack/sources/Svg.h"

namespace tools {
namespace {

using engine::Data;

constexpr std::string_view kOptionsEnding = ".meta.yaml";

std::string WithoutEnding(const std::string& path, std::string_view ending) {
    return path.substr(0, path.size() - ending.size());
}

// Drops the ending that only the source has: a.svg makes a.png, and a.template.yaml makes
// a.template. A plain a.yaml would leave "a", which has no kind, and is refused.
std::string AssetPathOf(const SourceFile& file) {
    if (file.path.ends_with(".svg")) return WithoutEnding(file.path, ".svg") + ".png";
    std::string path = file.path.ends_with(".yaml") ? WithoutEnding(file.path, ".yaml") : file.path;
    if (engine::ExtensionOf(path).empty()) file.Fail("its name must say its kind, as in NAME.template.yaml");
    return path;
}

}  // namespace

ContentSources::ContentSources(const std::vector<std::filesystem::path>& roots) {
    AddArea(Area::Resources, ListSources(roots, "resources"));
    AddArea(Area::Bundled, ListSources(roots, "bundled"));
    AddArea(Area::Library, ListSources(roots, "library"));
    for (const auto& [path, source] : m_Assets) {
        if (source.area != Area::Library) m_Paths.push_back(path);
    }
}

// Takes two passes, so that options find their asset whatever the order of the listing. The map is
// shared by all roots and areas, so a.svg in one and a.png in another clash.
void ContentSources::AddArea(Area area, std::vector<SourceFile> files) {
    for (const SourceFile& file : files) {
        if (file.path.ends_with(kOptionsEnding)) continue;
        const auto [entry, isNew] = m_Assets.try_emplace(AssetPathOf(file), Source{area, file});
        if (!isNew) file.Fail(fmt::format("makes the same asset as {}", entry->second.file.name));
    }
    for (const SourceFile& file : files) {
        if (file.path.ends_with(kOptionsEnding)) AddOptions(area, file);
    }
}

void ContentSources::AddOptions(Area area, const SourceFile& file) {
    const std::string name = WithoutEnding(file.path, kOptionsEnding);
    // The map is sorted, so all paths that begin with the name stand together from here on.
    // Options may give the full path, as in a.png.meta.yaml, or leave out the extension, as in
    // a.meta.yaml. Others in the range, such as a-b.png, are passed over.
    for (auto entry = m_Assets.lower_bound(name); entry != m_Assets.end(); ++entry) {
        auto& [path, source] = *entry;
        if (!path.starts_with(name)) break;
        if (source.area == area && (path == name || WithoutEnding(path, engine::ExtensionOf(path)) == name)) {
            if (source.file.path.ends_with(".svg")) file.Fail("a drawing has its options in its data-meta");
            source.options = file;
            return;
        }
    }
    file.Fail("there is no file for these options");
}

engine::AssetFile ContentSources::Read(const std::string& path) const {
    const auto found = m_Assets.find(path);
    if (found == m_Assets.end()) throw engine::DataError(path + ": there is no such asset");
    const SourceFile& file = found->second.file;

    engine::AssetFile asset{path};
    // Has to come before CollectNamedAssets, which looks up "addresses" in these options.
    if (found->second.options) asset.meta = found->second.options->ReadYaml();
    // The set makes the dependencies sorted and unique, so the same source always gives the same
    // list.
    std::set<std::string> dependencies;
    if (file.path.ends_with(".yaml")) {
        const Data document = CompileDocument(path, file);
        // Searches the expanded document, so assets named inside an instance become dependencies
        // of the asset that uses it.
        CollectNamedAssets(document, asset, dependencies);
        asset.bytes = document.ToBinary();
    } else if (file.path.ends_with(".svg")) {
        const engine::Bytes svg = file.Read();
        asset.bytes = RasteriseSvg(svg, file.name);
        if (const std::string options = SvgOptions(svg); !options.empty()) {
            asset.meta = Data::FromYaml(options, file.name);
        }
    } else {
        asset.bytes = file.Read();
        if (path.ends_with(".glb")) dependencies = MaterialsOf(asset);
    }
    asset.dependencies.assign(dependencies.begin(), dependencies.end());
    return asset;
}

std::optional<Data> ContentSources::FindInstance(const std::string& name) const {
    const bool isModel = name.ends_with(".glb");
    // "ship" looks for ship.template, while a model's name is already its asset path.
    const auto source = m_Assets.find(isModel ? name : name + ".template");
    if (source == m_Assets.end()) return std::nullopt;
    {
        const std::lock_guard lock(m_Mutex);
        if (const auto known = m_Instances.find(name); known != m_Instances.end()) return known->second;
    }
    // Runs without the lock, so a slow model does not hold up other threads. Two threads may build
    // the same instance; try_emplace keeps the first, and both return that one.
    Data document = isModel ? ModelTemplate(Read(name)) : source->second.file.ReadYaml();
    const std::lock_guard lock(m_Mutex);
    return m_Instances.try_emplace(name, std::move(document)).first->second;
}

Data ContentSources::CompileDocument(const std::string& path, const SourceFile& file) const {
    Data document = file.ReadYaml();
    if (!path.ends_with(".template") && !path.ends_with(".engine")) return document;
    return engine::ExpandInstances(document, [this](const std::string& name) { return FindInstance(name); });
}

// Goes through the whole document and takes each scalar that is an asset's path as a dependency. A
// key listed under "addresses" shuts out everything below it.
void ContentSources::CollectNamedAssets(const Data& data, const engine::AssetFile& user,
                                        std::set<std::string>& found) const {
    for (const Data& key : user.meta.Optional("addresses").Items()) {
        if (key.Text() == data.Key()) return;
    }
    for (const Data& child : data.Children()) CollectNamedAssets(child, user, found);
    if (!data.IsScalar()) return;

    // Cuts off a part's name: "a.glb#Body" refers to a.glb. Without a "#", find gives npos and the
    // whole text remains.
    const std::string path = data.Text().substr(0, data.Text().find('#'));
    if (path == user.path || !Contains(path)) return;
    if (IsBundled(path) && m_Assets.at(user.path).area == Area::Resources) {
        data.Fail(
            fmt::format("{} is in the resource folder, and may not refer to the bundled {} "
                        "(if this is only a text, see \"addresses\" in docs/content.md)",
                        user.path, path));
    }
    found.insert(path);
}

std::set<std::string> ContentSources::MaterialsOf(const engine::AssetFile& model) const {
    // Keeps the slash, so only materials directly beside the model match. Without a slash, npos +
    // 1 is 0 and the folder is empty.
    const std::string folder = model.path.substr(0, model.path.rfind('/') + 1);
    std::set<std::string> materials;
    for (const std::string& path : m_Paths) {
        if (!path.ends_with(".material") || path.substr(0, path.rfind('/') + 1) != folder) continue;
        if (!ModelMentions(model.bytes, engine::AssetNameOf(path))) continue;
        if (IsBundled(path) && !IsBundled(model.path)) {
            FileOf(model.path).Fail("is in the resource folder, and may not use the bundled " + path);
        }
        materials.insert(path);
    }
    return materials;
}

}  // namespace tools
