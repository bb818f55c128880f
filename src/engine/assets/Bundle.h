#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Stream.h"

namespace engine {

/// A file of assets: an index of them, and then each one's zstd frame. Opening it reads only the index. The
/// bundle keeps its stream, which may decipher what it reads, and reads a file's frame when the file is
/// loaded.
class Bundle final : public AssetSource {
public:
    /// One file, ready to be packed. Compressing is the slow part of packing, so it can be done apart.
    static Bytes Compress(const AssetFile& file);
    /// The same files, in any order, give the same bytes.
    static Bytes Pack(const std::vector<Bytes>& compressedFiles);
    /// Reads the index and keeps the stream, which from then on only the bundle may use. Null for anything
    /// but a whole bundle; a bundle of another form is also reported. Any thread may call it.
    static std::shared_ptr<Bundle> Open(std::shared_ptr<Stream> stream);
    /// The same, for a bundle that is already in memory and not enciphered.
    static std::shared_ptr<Bundle> Parse(Bytes bytes);

    /// By file name without folder or extension. Nothing for a name that the bundle lacks.
    AssetList Fetch(std::string_view name) const;
    std::shared_ptr<AssetRequest> FetchAsync(std::string_view name) const;
    /// Takes the bundle out of the library, as dropping it does. What was loaded from it lives on.
    void Unload() const;

    const std::vector<std::string>& Paths() const override { return m_Paths; }
    AssetFile Read(const std::string& path) const override;
    std::vector<std::string> Dependencies(const std::string& path) const override;

private:
    struct Entry {
        std::vector<std::string> dependencies;
        std::string meta;
        uint64_t size;
        int64_t frameStart;
        uint64_t frameSize;
    };

    const Entry& EntryOf(const std::string& path) const;

    std::shared_ptr<Stream> m_Stream;
    /// Files are read on several workers at once, and the stream has one position.
    mutable std::mutex m_Reading;
    std::vector<std::string> m_Paths;
    std::vector<Entry> m_Entries;  ///< In the order of m_Paths.
};

/// Opens a bundle on a worker and mounts it. It may be dropped at any time.
class BundleRequest {
public:
    static std::shared_ptr<BundleRequest> Open(std::shared_ptr<Stream> stream);
    static std::shared_ptr<BundleRequest> Open(const std::filesystem::path& file);

    /// Turns true at the start of a frame.
    bool IsDone() const { return m_Done; }
    /// Null until done, and when the data was no bundle.
    const std::shared_ptr<Bundle>& GetBundle() const { return m_Bundle; }

private:
    static std::shared_ptr<BundleRequest> Start(std::function<std::shared_ptr<Stream>()> open);

    bool m_Done = false;
    std::shared_ptr<Bundle> m_Bundle;
};

}  // namespace engine
