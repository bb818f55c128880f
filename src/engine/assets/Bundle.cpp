#include "engine/assets/Bundle.h"

#include <zstd.h>

#include <algorithm>
#include <future>

#include "engine/base/Binary.h"
#include "engine/base/Workers.h"
#include "engine/scene/Engine.h"

// A bundle is the magic, the number of files, and then for each, in path order: its path, its dependencies,
// its options, its size and its zstd frame.
namespace engine {
namespace {

constexpr std::string_view kMagic = "CBUNDLE1";
constexpr uint64_t kLargestFile = 256 << 20;
constexpr int64_t kLargestBundle = 1 << 30;
constexpr int kCompressionLevel = 9;

Bytes ReadBundleBytes(Stream& stream) {
    // The magic comes first, so that a wrong key or a stray file costs nothing.
    Bytes magic(kMagic.size(), '\0');
    if (stream.Read(magic) != magic.size() || magic != kMagic || stream.Length() > kLargestBundle) return {};
    stream.Seek(-static_cast<int64_t>(magic.size()), SeekOrigin::Current);
    return stream.ReadToEnd();
}

}  // namespace

Bytes Bundle::Compress(const AssetFile& file) {
    if (file.bytes.size() > kLargestFile) throw std::runtime_error(file.path + ": is too large for a bundle");
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    Bytes frame(ZSTD_compressBound(file.bytes.size()), '\0');
    const size_t size =
        ZSTD_compress2(context.get(), frame.data(), frame.size(), file.bytes.data(), file.bytes.size());
    if (ZSTD_isError(size)) throw std::runtime_error(file.path + ": " + ZSTD_getErrorName(size));

    BinaryWriter out;
    out.Text(file.path);
    out.Number(file.dependencies.size());
    for (const std::string& dependency : file.dependencies) out.Text(dependency);
    out.Text(file.meta.IsNull() ? "" : file.meta.ToBinary());
    out.Number(file.bytes.size());
    out.Text(std::string_view(frame).substr(0, size));
    return std::move(out.bytes);
}

Bytes Bundle::Pack(const std::vector<Bytes>& compressedFiles) {
    std::vector<std::string_view> files(compressedFiles.begin(), compressedFiles.end());
    std::ranges::sort(files, {}, [](std::string_view file) { return BinaryReader(file).Text(); });

    BinaryWriter out{Bytes(kMagic)};
    out.Number(files.size());
    for (const std::string_view file : files) out.bytes += file;
    return std::move(out.bytes);
}

std::shared_ptr<Bundle> Bundle::Parse(Bytes bytes) try {
    const auto bundle = std::make_shared<Bundle>();
    bundle->m_Bytes = std::move(bytes);
    BinaryReader in(bundle->m_Bytes);
    if (in.Take(kMagic.size()) != kMagic) return nullptr;

    for (size_t files = in.Count(); files > 0; --files) {
        const std::string_view path = in.Text();
        if (!bundle->m_Paths.empty() && path <= bundle->m_Paths.back()) return nullptr;
        bundle->m_Paths.emplace_back(path);

        Entry& entry = bundle->m_Entries.emplace_back();
        for (size_t count = in.Count(); count > 0; --count) {
            if (entry.dependencies.emplace_back(in.Text()).empty()) return nullptr;
        }
        entry.meta = in.Text();
        entry.size = in.Number();
        entry.frame = in.Text();
        const uint64_t frameSize = ZSTD_getFrameContentSize(entry.frame.data(), entry.frame.size());
        if (entry.size > kLargestFile || entry.size != frameSize) return nullptr;
    }
    return in.AtEnd() ? bundle : nullptr;
} catch (const std::runtime_error&) {
    return nullptr;
}

AssetList Bundle::Fetch(std::string_view name) const {
    return AssetLibrary::Get().LoadAll(FindByName(name));
}

std::shared_ptr<AssetRequest> Bundle::FetchAsync(std::string_view name) const {
    return AssetLibrary::Get().LoadAsync(FindByName(name));
}

void Bundle::Unload() const {
    if (AssetLibrary* library = Engine::FindService<AssetLibrary>()) library->Unmount(*this);
}

AssetFile Bundle::Read(const std::string& path) const {
    const Entry& entry = EntryOf(path);
    AssetFile file{path, Bytes(entry.size, '\0'), {}, entry.dependencies};
    if (!entry.meta.empty()) file.meta = Data::FromBinary(entry.meta);
    if (ZSTD_decompress(file.bytes.data(), entry.size, entry.frame.data(), entry.frame.size()) !=
        entry.size) {
        BinaryReader::Fail();
    }
    return file;
}

std::vector<std::string> Bundle::Dependencies(const std::string& path) const {
    return EntryOf(path).dependencies;
}

const Bundle::Entry& Bundle::EntryOf(const std::string& path) const {
    const auto found = std::ranges::lower_bound(m_Paths, path);
    if (found == m_Paths.end() || *found != path) throw std::runtime_error(path + " is not in the bundle");
    return m_Entries[found - m_Paths.begin()];
}

std::shared_ptr<BundleRequest> BundleRequest::Open(std::shared_ptr<Stream> stream) {
    return Start([stream] { return stream ? ReadBundleBytes(*stream) : Bytes(); });
}

std::shared_ptr<BundleRequest> BundleRequest::Open(const std::filesystem::path& file) {
    return Start([file] {
        FileStream stream(file);
        return ReadBundleBytes(stream);
    });
}

std::shared_ptr<BundleRequest> BundleRequest::Start(std::function<Bytes()> read) {
    const auto promise = std::make_shared<std::promise<std::shared_ptr<Bundle>>>();
    const std::shared_future<std::shared_ptr<Bundle>> result = promise->get_future();
    Workers::Submit([promise, read] {
        try {
            promise->set_value(Bundle::Parse(read()));
        } catch (const std::exception&) {
            promise->set_value(nullptr);
        }
    });

    auto request = std::make_shared<BundleRequest>();
    AssetLibrary::Get().Poll([result, weak = std::weak_ptr(request)] {
        const auto waiting = weak.lock();
        if (!waiting) return true;
        if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        waiting->m_Bundle = result.get();
        if (waiting->m_Bundle) AssetLibrary::Get().Mount(waiting->m_Bundle);
        return waiting->m_Done = true;
    });
    return request;
}

}  // namespace engine
