#pragma once

#include <functional>
#include <map>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetSource.h"

namespace engine {

namespace detail {
struct PendingFile;
}

/// An asset load under way. It may be dropped at any time, and does not mind its bundles being unloaded.
class AssetRequest {
public:
    /// Turns true at the start of a frame, also when nothing could be loaded.
    bool IsDone() const { return m_Done; }
    const AssetList& All() const { return m_Assets; }
    template <class T = Asset>
    std::shared_ptr<T> Get() const {
        return FindAsset<T>(m_Assets);
    }

    /// Finishes it now, waiting for the workers if need be.
    void Complete();

private:
    friend class AssetLibrary;

    bool IsDecoded() const;

    bool m_Done = false;
    std::string m_Path;
    AssetList m_Assets;
    std::vector<std::shared_ptr<detail::PendingFile>> m_Files;  ///< Each after those it depends on.
    std::vector<std::shared_ptr<const AssetList>> m_Kept;       ///< Dependencies that were already loaded.
};

/// Finds and loads assets, from the resource folder (built in, always there) and the mounted bundles. A file
/// is loaded once and shared for as long as any of its assets is in use. A missing file gives nothing; a
/// damaged one is reported too.
class AssetLibrary {
public:
    static AssetLibrary& Get();
    /// The resource folder is "resources.bundle" in the read-only folder.
    AssetLibrary();

    /// Adds to the resource folder. Later sources hide earlier ones.
    void AddResources(std::shared_ptr<const AssetSource> source);
    /// The library does not keep a mounted source alive.
    void Mount(const std::shared_ptr<const AssetSource>& source);
    void Unmount(const AssetSource& source);

    // By whole path: "UI/ui_panel.png", or "Models/knight.glb#Idle" for a named asset inside a file.

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        const size_t mark = path.find('#');
        return FindAsset<T>(LoadAll(path.substr(0, mark)), mark == path.npos ? "" : path.substr(mark + 1));
    }
    AssetList LoadAll(std::string_view path);
    /// Never null.
    std::shared_ptr<AssetRequest> LoadAsync(std::string_view path);
    /// The file itself, not made into assets. Throws when it is missing.
    AssetFile ReadRaw(const std::string& path) const;

    // From the resource folder, by a path without extension in which a backslash counts as "/".

    template <class T>
    std::shared_ptr<T> LoadResource(std::string_view path) {
        return FindAsset<T>(LoadAll(ResourcePath(path)));
    }
    std::shared_ptr<AssetRequest> LoadResourceAsync(std::string_view path) {
        return LoadAsync(ResourcePath(path));
    }
    /// All assets of the files below that folder, or of the one file of that path.
    AssetList LoadAllResources(std::string_view folder);

    /// As AssetSource::FindByName, over all sources.
    std::string FindByName(std::string_view name, std::string_view extension) const;
    /// Sorted: the resource folder's paths with that extension.
    std::vector<std::string> ResourcePaths(std::string_view extension = {}) const;

    /// Calls `deliver` at the start of each frame until it returns true.
    void Poll(std::function<bool()> deliver);
    /// What the start of a frame does, for a caller that blocks the frame until its load has ended.
    void DeliverFinished();

private:
    friend class AssetRequest;

    using SharedSource = std::shared_ptr<const AssetSource>;

    std::vector<SharedSource> Sources() const;
    std::string ResourcePath(std::string_view path) const;
    std::shared_ptr<const AssetList> Loaded(std::string_view path) const;
    std::shared_ptr<detail::PendingFile> Pending(std::string_view path);
    std::shared_ptr<const AssetList> Build(detail::PendingFile& file);
    void Gather(AssetRequest& request, const std::string& path, std::vector<std::string>& seen);

    std::vector<SharedSource> m_Resources;
    std::vector<std::weak_ptr<const AssetSource>> m_Mounted;
    std::map<std::string, std::weak_ptr<const AssetList>, std::less<>> m_Loaded;
    std::map<std::string, std::weak_ptr<detail::PendingFile>, std::less<>> m_Pending;
    std::vector<std::string> m_Building;
    std::vector<std::function<bool()>> m_Polls;
};

}  // namespace engine
