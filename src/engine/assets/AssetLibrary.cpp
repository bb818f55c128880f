/*
 * Finds files in a list of sources, decodes them on workers or on the spot, and builds them into
 * shared assets. A load goes from Pending, which finds the file, through Decode to Build, which
 * records the result. LoadAsync gathers a file and its dependencies first, and DeliverFinished
 * completes the request once they are decoded. The library holds loaded and pending files weakly:
 * callers' pointers and open requests keep them alive, and a file that nobody holds is loaded
 * afresh the next time.
 */
#include "engine/assets/AssetLibrary.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Workers.h"
#include "engine/scene/Engine.h"

namespace engine {

/// A file on its way from its source. Whichever thread gets to it first reads and decodes it.
struct detail::PendingFile {
    // The kind is looked up while the object is made, so the worker that decodes it need not touch
    // the registry. It reads `path`, which is declared, and so initialized, before it.
    PendingFile(std::string filePath, std::shared_ptr<const AssetSource> fileSource)
        : path(std::move(filePath)), source(std::move(fileSource)), kind(FindAssetKind(ExtensionOf(path))) {}

    void Decode() {
        // A second thread waits here until the first is done. Errors are caught inside, since
        // call_once would take an escaping one as not having run; Build throws the stored one
        // again on its own thread.
        std::call_once(once, [this] {
            try {
                if (!kind) throw std::runtime_error("files of this kind cannot be loaded");
                file = source->Read(path);
                if (kind->decode) decoded = kind->decode(file);
            } catch (...) {
                failure = std::current_exception();
            }
            // Set last, so whoever sees true also sees the finished file, decoded value or
            // failure.
            isDecoded = true;
        });
    }

    const std::string path;
    const std::shared_ptr<const AssetSource> source;
    const AssetKind* const kind;

    std::once_flag once;
    std::atomic<bool> isDecoded = false;
    AssetFile file;
    std::any decoded;
    std::exception_ptr failure;
    bool isSpent = false;  ///< Building may take the bytes away, so it happens once.
};

namespace {

/// Pointers to the file's assets that each keep the whole file loaded.
AssetList Share(const std::shared_ptr<const AssetList>& file) {
    AssetList shared;
    if (!file) return shared;
    // This constructor points at the asset but shares ownership of the list, so one asset in use
    // keeps its whole file findable through Loaded.
    for (const std::shared_ptr<Asset>& asset : *file) shared.emplace_back(file, asset.get());
    return shared;
}

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - ExtensionOf(path).size());
}

}  // namespace

bool AssetRequest::IsDecoded() const {
    // True for a request without files, as for a path that is unknown or already loaded, so that
    // one completes at the next poll.
    return std::ranges::all_of(m_Files, [](const auto& file) { return file->isDecoded.load(); });
}

void AssetRequest::Complete() {
    // Marked as done before anything is built, so a call from inside a build returns at once.
    if (std::exchange(m_Done, true)) return;
    AssetLibrary& library = AssetLibrary::Get();
    // Dependencies come first in `m_Files`. The results are held here, because the library's weak
    // pointers would let a dependency go before the file that needs it is built.
    for (const auto& file : m_Files) m_Kept.push_back(library.Build(*file));
    // Empty when the file itself could not be found or built.
    m_Assets = Share(library.Loaded(m_Path));
    m_Files.clear();
    m_Kept.clear();
}

AssetLibrary& AssetLibrary::Get() {
    return Engine::Service<AssetLibrary>();
}

AssetLibrary::AssetLibrary() {
    Engine::Get().AddStep(FrameStage::Loads, [this] { DeliverFinished(); });

    const std::string path = Folders::Current().readOnly + "/resources.bundle";
    std::optional<Bytes> bytes = ReadFile(path);
    // Having no bundle at all is allowed; only an unreadable one is reported.
    if (!bytes) return;
    if (const auto bundle = Bundle::Parse(std::move(*bytes))) {
        AddResources(bundle);
    } else {
        Log::Notice(LogLevel::Error, path + " is damaged.");
    }
}

AssetFile AssetLibrary::ReadRaw(const std::string& path) const {
    for (const SharedSource& source : Sources()) {
        if (source->Contains(path)) return source->Read(path);
    }
    throw DataError(path + ": there is no such asset");
}

void AssetLibrary::AddResources(std::shared_ptr<const AssetSource> source) {
    // The newest goes in front and hides files of the same path in older ones.
    m_Resources.insert(m_Resources.begin(), std::move(source));
}

void AssetLibrary::Mount(const std::shared_ptr<const AssetSource>& source) {
    std::erase_if(m_Mounted, [](const auto& mounted) { return mounted.expired(); });
    // Held weakly, so a mounted source drops out of the search by itself once its owners let it
    // go.
    m_Mounted.insert(m_Mounted.begin(), source);
}

void AssetLibrary::Unmount(const AssetSource& source) {
    std::erase_if(m_Mounted, [&source](const auto& mounted) { return mounted.lock().get() == &source; });
}

AssetList AssetLibrary::LoadAll(std::string_view path) {
    // Assets that are still in use are handed out again, not loaded twice.
    if (const auto loaded = Loaded(path)) return Share(loaded);
    const auto file = Pending(path);
    return file ? Share(Build(*file)) : AssetList();
}

std::shared_ptr<AssetRequest> AssetLibrary::LoadAsync(std::string_view path) {
    auto request = std::make_shared<AssetRequest>();
    request->m_Path = path;
    std::vector<std::string> seen;
    Gather(*request, request->m_Path, seen);

    // The weak pointer lets a caller cancel by dropping the request. The poll ends when the
    // request is gone or done, also when the caller has completed it early.
    Poll([weak = std::weak_ptr(request)] {
        const auto waiting = weak.lock();
        if (waiting && waiting->IsDecoded()) waiting->Complete();
        return !waiting || waiting->IsDone();
    });
    return request;
}

AssetList AssetLibrary::LoadAllResources(std::string_view folder) {
    const std::string wanted = ReplaceAll(folder, "\\", "/");
    const std::string prefix = wanted.empty() || wanted.ends_with('/') ? wanted : wanted + "/";
    AssetList all;
    for (const std::string& path : ResourcePaths()) {
        // For "ui" this takes "ui/a.png" and the file "ui.png", but not "ui2/a.png". An empty
        // folder takes everything.
        if (!path.starts_with(prefix) && WithoutExtension(path) != wanted) continue;
        for (std::shared_ptr<Asset>& asset : LoadAll(path)) all.push_back(std::move(asset));
    }
    return all;
}

std::string AssetLibrary::FindByName(std::string_view name, std::string_view extension) const {
    for (const SharedSource& source : Sources()) {
        if (std::string path = source->FindByName(name, extension); !path.empty()) return path;
    }
    return {};
}

std::vector<std::string> AssetLibrary::ResourcePaths(std::string_view extension) const {
    std::vector<std::string> paths;
    for (const SharedSource& source : m_Resources) {
        for (const std::string& path : source->Paths()) {
            if (extension.empty() || ExtensionOf(path) == extension) paths.push_back(path);
        }
    }
    // A path that several sources hold is listed once; unique only drops neighbours, so the sort
    // has to come first.
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

void AssetLibrary::Poll(std::function<bool()> deliver) {
    m_Polls.push_back(std::move(deliver));
}

std::vector<AssetLibrary::SharedSource> AssetLibrary::Sources() const {
    // Resources come before mounted sources, and within both the newest comes first. The first
    // source that has a path wins.
    std::vector<SharedSource> sources = m_Resources;
    for (const auto& mounted : m_Mounted) {
        if (SharedSource source = mounted.lock()) sources.push_back(std::move(source));
    }
    return sources;
}

std::string AssetLibrary::ResourcePath(std::string_view path) const {
    const std::string wanted = ReplaceAll(path, "\\", "/");
    for (const SharedSource& source : m_Resources) {
        const std::vector<std::string>& paths = source->Paths();
        // Relies on the source's paths being sorted. For "ui/icon" the search may meet
        // "ui/icon-big.png" before "ui/icon.png", so it walks on while the beginning matches.
        for (auto at = std::ranges::lower_bound(paths, wanted); at != paths.end() && at->starts_with(wanted);
             ++at) {
            if (WithoutExtension(*at) == wanted) return *at;
        }
    }
    return {};
}

std::shared_ptr<const AssetList> AssetLibrary::Loaded(std::string_view path) const {
    const auto found = m_Loaded.find(path);
    return found == m_Loaded.end() ? nullptr : found->second.lock();
}

std::shared_ptr<detail::PendingFile> AssetLibrary::Pending(std::string_view path) {
    if (const auto found = m_Pending.find(path); found != m_Pending.end()) {
        // A file that is on its way is shared, so a direct load profits from a worker's decoding.
        // One that has been built may have lost its bytes and is replaced.
        if (auto file = found->second.lock(); file && !file->isSpent) return file;
    }
    for (const SharedSource& source : Sources()) {
        if (!source->Contains(path)) continue;
        auto file = std::make_shared<detail::PendingFile>(std::string(path), source);
        m_Pending[file->path] = file;
        return file;
    }
    return nullptr;
}

std::shared_ptr<const AssetList> AssetLibrary::Build(detail::PendingFile& file) {
    if (auto loaded = Loaded(file.path)) return loaded;
    // If A loads B and B loads A again, the inner call throws into B's build, which reports it and
    // fails; A then gets nothing for B.
    if (std::ranges::find(m_Building, file.path) != m_Building.end()) {
        throw std::runtime_error(file.path + " refers to itself");
    }
    if (file.isSpent) {
        // Another request built it, and its assets have been dropped since.
        detail::PendingFile again(file.path, file.source);
        return Build(again);
    }

    // Decodes here if no worker has got to it, or waits for the one that is at it.
    file.Decode();
    file.isSpent = true;
    m_Building.push_back(file.path);
    std::shared_ptr<const AssetList> assets;
    try {
        if (file.failure) std::rethrow_exception(file.failure);
        assets = std::make_shared<AssetList>(file.kind->build(file.file, file.decoded));
        for (const std::shared_ptr<Asset>& asset : *assets) {
            if (asset->Name().empty()) asset->SetName(std::string(AssetNameOf(file.path)));
        }
        // Recorded only after success, so a failed file can be tried again.
        m_Loaded[file.path] = assets;
    } catch (const std::exception& error) {
        Log::Notice(LogLevel::Error, fmt::format("Cannot load {}: {}", file.path, error.what()));
    }
    // Nested builds have removed their own entries by now, so the last one is this file's.
    m_Building.pop_back();
    file.decoded.reset();
    return assets;
}

void AssetLibrary::Gather(AssetRequest& request, const std::string& path, std::vector<std::string>& seen) {
    // Stops at circular dependencies and at files that several others share.
    if (std::ranges::find(seen, path) != seen.end()) return;
    seen.push_back(path);
    // Keeps the loaded file alive until the request completes.
    if (auto loaded = Loaded(path)) return request.m_Kept.push_back(std::move(loaded));

    const auto file = Pending(path);
    if (!file) return;
    // Dependencies are added before the file itself: if A needs B and B needs C, the order is C,
    // B, A.
    for (const std::string& dependency : file->source->Dependencies(path)) Gather(request, dependency, seen);
    request.m_Files.push_back(file);
    // Held weakly, so files of a dropped request are skipped if their turn has not come yet.
    Workers::Submit([weak = std::weak_ptr(file)] {
        if (const auto wanted = weak.lock()) wanted->Decode();
    });
}

void AssetLibrary::DeliverFinished() {
    // Delivering may start further requests; they queue up behind those that are still waiting.
    std::vector<std::function<bool()>> waiting = std::exchange(m_Polls, {});
    const bool anyWaited = !waiting.empty();
    std::erase_if(waiting, [](const std::function<bool()>& deliver) {
        // Starts as true, so a delivery that ends without an answer is dropped and not asked
        // again.
        bool delivered = true;
        Guarded("a finished load", [&] { delivered = deliver(); });
        return delivered;
    });
    // Those still waiting go back in front of the ones added meanwhile, which keeps the order of
    // the requests.
    m_Polls.insert(m_Polls.begin(), waiting.begin(), waiting.end());
    // A scene goes before the next one's pictures are loaded: what decoding them left free goes back now.
    if (anyWaited && m_Polls.empty()) Engine::Get().ReturnFreedMemory();
}

}  // namespace engine
