#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Stream.h"

struct evp_cipher_ctx_st;

namespace QelEngineBase {

/// The cipher of the bundle files: every byte of the base stream is XORed with an AES-128 keystream that
/// depends only on its position. Lengths and positions are the base stream's, and nothing checks integrity.
class QelSeekableAesStream final : public engine::Stream {
public:
    /// The base stream goes with this one, unless the caller keeps a share of it. A bundle's salt is its
    /// file name.
    QelSeekableAesStream(std::shared_ptr<engine::Stream> baseStream, std::string_view password,
                         std::string_view salt);

    size_t Read(std::span<char> buffer) override;
    /// Leaves the buffer enciphered.
    void Write(std::span<char> buffer) override;
    int64_t Seek(int64_t offset, engine::SeekOrigin origin) override { return Base().Seek(offset, origin); }
    void SetPosition(int64_t position) { Seek(position, engine::SeekOrigin::Begin); }
    int64_t Length() const override { return Base().Length(); }
    void SetLength(int64_t length) override { Base().SetLength(length); }
    /// Has nothing to pass on: neither this stream nor any base stream holds writes back.
    void Flush() {}

    // Every base stream reads and seeks.
    bool CanRead() const { return !IsDisposed(); }
    bool CanSeek() const { return !IsDisposed(); }
    bool CanWrite() const override { return !IsDisposed() && m_BaseStream->CanWrite(); }

    /// Wipes the key ahead of the destructor. Reading, writing and seeking throw from then on.
    void Dispose();

    /// Dispose also gives up the share of the base stream.
    bool autoDisposeBaseStream = true;

private:
    bool IsDisposed() const { return !m_Encryptor; }
    engine::Stream& Base() const;
    void Cipher(std::span<char> bytes, uint64_t position);

    std::shared_ptr<engine::Stream> m_BaseStream;
    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> m_Encryptor;
};

}  // namespace QelEngineBase
