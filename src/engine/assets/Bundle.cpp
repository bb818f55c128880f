/*
 * Packs files into one string of bytes and reads them back singly by position. Compress turns each
 * file into a record of its own, and Pack sorts the records and splits them into an index and a
 * run of frames. Open checks the index against the stream's length and works out where each frame
 * starts, so that Read can later seek straight to one. BundleRequest runs Open on a worker and
 * leaves it to the library's poll to hand over the result and mount it.
 */
#include "engine/assets/Bundle.h"

#include <zstd.h>

#include <algorithm>
#include <cctype>
#include <future>

#include "engine/base/Binary.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/scene/Engine.h"

// A bundle is the magic, the length of its index, the index, and then the files' zstd frames, in the order of
// the index. The index has the number of files and then for each, in path order: its path, its dependencies,
// its options, its size and the size of its frame.
namespace engine {
namespace {

constexpr std::string_view kMagic = "CBUNDLE2";
constexpr std::string_view kFamily = "CBUNDLE";  ///< Another form of bundle begins with it, and then a digit.
// A 64-bit number at seven bits to a byte takes at most ten bytes.
constexpr size_t kLongestNumber = 10;
constexpr uint64_t kLargestFile = 256 << 20;
constexpr int64_t kLargestBundle = 1 << 30;
constexpr int kCompressionLevel = 9;

/// Exactly `size` bytes, or it throws.
Bytes ReadAt(Stream& stream, int64_t position, uint64_t size) {
    // The buffer is allocated before anything is read, so callers check the size against the
    // stream's length first.
    Bytes bytes(size, '\0');
    stream.Seek(position, SeekOrigin::Begin);
    if (stream.Read(bytes) != size) BinaryReader::Fail();
    return bytes;
}

}  // namespace

Bytes Bundle::Compress(const AssetFile& file) {
    if (file.bytes.size() > kLargestFile) throw std::runtime_error(file.path + ": is too large for a bundle");
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    // With a checksum in the frame, ZSTD_decompress fails on altered content, and Read then
    // throws.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    Bytes frame(ZSTD_compressBound(file.bytes.size()), '\0');
    const size_t size =
        ZSTD_compress2(context.get(), frame.data(), frame.size(), file.bytes.data(), file.bytes.size());
    if (ZSTD_isError(size)) throw std::runtime_error(file.path + ": " + ZSTD_getErrorName(size));

    BinaryWriter out;
    out.Text(file.path);
    out.Number(file.dependencies.size());
    for (const std::string& dependency : file.dependencies) out.Text(dependency);
    // Null options become an empty text, which Read takes as a sign to leave the options null.
    out.Text(file.meta.IsNull() ? "" : file.meta.ToBinary());
    out.Number(file.bytes.size());
    out.Text(std::string_view(frame).substr(0, size));
    return std::move(out.bytes);
}

Bytes Bundle::Pack(const std::vector<Bytes>& compressedFiles) {
    std::vector<std::string_view> files(compressedFiles.begin(), compressedFiles.end());
    // A record begins with its path, so reading its first text gives the sort key. Open refuses an
    // index that is out of order.
    std::ranges::sort(files, {}, [](std::string_view file) { return BinaryReader(file).Text(); });

    BinaryWriter index;
    Bytes frames;
    index.Number(files.size());
    for (const std::string_view file : files) {
        BinaryReader in(file);
        index.Text(in.Text());
        const size_t dependencies = in.Count();
        index.Number(dependencies);
        for (size_t i = 0; i < dependencies; ++i) index.Text(in.Text());
        index.Text(in.Text());
        index.Number(in.Number());
        const std::string_view frame = in.Text();
        // Only the size is stored. Open finds a frame's start by adding up the sizes before it, so
        // frames must follow the order of the index without gaps.
        index.Number(frame.size());
        frames += frame;
    }
    BinaryWriter out{Bytes(kMagic)};
    out.Text(index.bytes);
    out.bytes += frames;
    return std::move(out.bytes);
}

std::shared_ptr<Bundle> Bundle::Open(std::shared_ptr<Stream> stream) try {
    if (!stream) return nullptr;
    const int64_t length = stream->Length();
    if (length > kLargestBundle) return nullptr;

    // The magic comes first, so that a wrong key or a stray file costs nothing.
    const Bytes head = ReadAt(*stream, 0, std::min<int64_t>(length, kMagic.size() + kLongestNumber));
    BinaryReader in(head);
    const std::string_view magic = in.Take(kMagic.size());
    if (magic != kMagic) {
        if (magic.starts_with(kFamily) && std::isdigit(static_cast<unsigned char>(magic.back()))) {
            Log::Notice(
                LogLevel::Error,
                fmt::format("A bundle of the form {} is refused: this version reads only {}. Pack the "
                            "content again.",
                            magic, kMagic));
        }
        return nullptr;
    }
    const uint64_t indexSize = in.Number();
    // What is left of the head belongs to the index already. With a head of 18 bytes and an index
    // of 300, the length takes two bytes, 8 are left, and the index starts at 10.
    const auto indexStart = static_cast<int64_t>(head.size() - in.Left());
    if (indexSize > static_cast<uint64_t>(length - indexStart)) return nullptr;
    const Bytes index = ReadAt(*stream, indexStart, indexSize);

    auto bundle = std::make_shared<Bundle>();
    int64_t frameStart = indexStart + static_cast<int64_t>(indexSize);
    BinaryReader entries(index);
    for (size_t files = entries.Count(); files > 0; --files) {
        const std::string_view path = entries.Text();
        // Paths must rise strictly, because lookups search by halves. This also refuses a path
        // that occurs twice.
        if (!bundle->m_Paths.empty() && path <= bundle->m_Paths.back()) return nullptr;
        bundle->m_Paths.emplace_back(path);

        Entry& entry = bundle->m_Entries.emplace_back();
        for (size_t count = entries.Count(); count > 0; --count) {
            if (entry.dependencies.emplace_back(entries.Text()).empty()) return nullptr;
        }
        entry.meta = entries.Text();
        entry.size = entries.Number();
        entry.frameStart = frameStart;
        entry.frameSize = entries.Number();
        // Checking the frame against the bytes that remain keeps the running start within the
        // stream, and so the signed sum cannot overflow.
        if (entry.size > kLargestFile || entry.frameSize > static_cast<uint64_t>(length - frameStart)) {
            return nullptr;
        }
        frameStart += static_cast<int64_t>(entry.frameSize);
    }
    // The last frame has to end where the stream ends, so a bundle that is cut short or has bytes
    // appended is refused.
    if (!entries.AtEnd() || frameStart != length) return nullptr;
    bundle->m_Stream = std::move(stream);
    return bundle;
} catch (const std::runtime_error&) {
    return nullptr;
}

std::shared_ptr<Bundle> Bundle::Parse(Bytes bytes) {
    return Open(std::make_shared<MemoryStream>(std::move(bytes)));
}

AssetList Bundle::Fetch(std::string_view name) const {
    // Only the path is passed on, so the library decides which source the file comes from.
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
    Bytes frame;
    {
        // Seek and read must not be split by another thread. Decompression comes after the lock is
        // released, so workers can do it side by side.
        const std::lock_guard lock(m_Reading);
        frame = ReadAt(*m_Stream, entry.frameStart, entry.frameSize);
    }
    // Compared before the output is allocated. When zstd can't tell the size it returns a value
    // far above kLargestFile, which never matches.
    if (ZSTD_getFrameContentSize(frame.data(), frame.size()) != entry.size) BinaryReader::Fail();

    AssetFile file{path, Bytes(entry.size, '\0'), {}, entry.dependencies};
    if (!entry.meta.empty()) file.meta = Data::FromBinary(entry.meta);
    if (ZSTD_decompress(file.bytes.data(), entry.size, frame.data(), frame.size()) != entry.size) {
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
    // Both vectors are filled in step by Open, so a path's position is also its entry's.
    return m_Entries[found - m_Paths.begin()];
}

std::shared_ptr<BundleRequest> BundleRequest::Open(std::shared_ptr<Stream> stream) {
    return Start([stream] { return stream; });
}

std::shared_ptr<BundleRequest> BundleRequest::Open(const std::filesystem::path& file) {
    return Start([file] { return std::make_shared<FileStream>(file); });
}

std::shared_ptr<BundleRequest> BundleRequest::Start(std::function<std::shared_ptr<Stream>()> open) {
    const auto promise = std::make_shared<std::promise<std::shared_ptr<Bundle>>>();
    const std::shared_future<std::shared_ptr<Bundle>> result = promise->get_future();
    Workers::Submit([promise, open] {
        try {
            promise->set_value(Bundle::Open(open()));
        } catch (const std::exception&) {
            // The promise has to be given a value on failure too, or the poll's get() would throw.
            promise->set_value(nullptr);
        }
    });

    auto request = std::make_shared<BundleRequest>();
    // The poll holds the request weakly. Once the request is dropped, the next poll ends without
    // mounting anything.
    AssetLibrary::Get().Poll([result, weak = std::weak_ptr(request)] {
        const auto waiting = weak.lock();
        if (!waiting) return true;
        // A wait of zero seconds only asks whether the worker has finished, so the frame is not
        // held up.
        if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        waiting->m_Bundle = result.get();
        if (waiting->m_Bundle) AssetLibrary::Get().Mount(waiting->m_Bundle);
        return waiting->m_Done = true;
    });
    return request;
}

}  // namespace engine
