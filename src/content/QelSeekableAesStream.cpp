/*
 * Encrypts and decrypts a stream at any position, using AES-128 in a counter scheme. The
 * constructor derives the key from password and salt; Cipher then encrypts block numbers and
 * combines the result with the data by XOR, so one routine serves both Read and Write. The block
 * numbers follow from the position in the base stream, so reading can begin anywhere without the
 * bytes before it.
 */
#include "content/QelSeekableAesStream.h"

#include <endian.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace QelEngineBase {
namespace {

constexpr size_t kBlockSize = 16;
constexpr size_t kBatchBlocks = 256;  ///< OpenSSL is only fast when it gets many blocks in one call.
constexpr int kHashRounds = 100;

using Digest = std::array<unsigned char, 20>;

void Check(int result) {
    if (result != 1) throw std::runtime_error("the bundle cipher failed");
}

Digest Sha1(const void* bytes, size_t size) {
    Digest digest;
    Check(EVP_Digest(bytes, size, digest.data(), nullptr, EVP_sha1(), nullptr));
    return digest;
}

/// PBKDF1. The key is the first 16 bytes.
Digest DeriveKey(std::string_view password, std::string_view salt) {
    const std::string seed = std::string(password).append(salt);
    Digest digest = Sha1(seed.data(), seed.size());
    // Starts at 1 because the hash of the seed was the first round, which makes 100 in all.
    for (int round = 1; round < kHashRounds; ++round) digest = Sha1(digest.data(), digest.size());
    return digest;
}

void Xor(std::span<char> bytes, const unsigned char* keystream) {
    using Block [[gnu::vector_size(kBlockSize)]] = unsigned char;
    size_t i = 0;
    for (; i + kBlockSize <= bytes.size(); i += kBlockSize) {
        Block text, key;
        // memcpy is used since the buffer may start at any address, aligned or not. Of 40 bytes,
        // 32 go through here as two blocks and the last 8 through the loop below.
        std::memcpy(&text, &bytes[i], kBlockSize);
        std::memcpy(&key, keystream + i, kBlockSize);
        text ^= key;
        std::memcpy(&bytes[i], &text, kBlockSize);
    }
    for (; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ keystream[i]);
}

}  // namespace

QelSeekableAesStream::QelSeekableAesStream(std::shared_ptr<engine::Stream> baseStream,
                                           std::string_view password, std::string_view salt)
    : m_BaseStream(std::move(baseStream)), m_Encryptor(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
    Check(m_Encryptor != nullptr);
    const Digest key = DeriveKey(password, salt);
    // One set-up serves every call: ECB carries nothing over from block to block, so jumping to
    // another position needs no reset.
    Check(EVP_EncryptInit_ex(m_Encryptor.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr));
    Check(EVP_CIPHER_CTX_set_padding(m_Encryptor.get(), 0));
}

void QelSeekableAesStream::Dispose() {
    m_Encryptor.reset();
    // Gives up only this stream's share; the base stream lives on while someone else holds it.
    if (autoDisposeBaseStream) m_BaseStream.reset();
}

engine::Stream& QelSeekableAesStream::Base() const {
    if (IsDisposed()) throw std::logic_error("the cipher stream is disposed");
    return *m_BaseStream;
}

size_t QelSeekableAesStream::Read(std::span<char> buffer) {
    // Taken before reading, which moves the position; the keystream must match the place where the
    // bytes began. Only the bytes really read are deciphered.
    const int64_t position = Position();
    const size_t count = Base().Read(buffer);
    Cipher(buffer.first(count), position);
    return count;
}

void QelSeekableAesStream::Write(std::span<char> buffer) {
    // Works in the caller's own buffer, which holds the enciphered bytes afterwards.
    Cipher(buffer, Position());
    Base().Write(buffer);
}

// The counter is little-endian and starts at 1, so OpenSSL's own counter mode does not fit.
void QelSeekableAesStream::Cipher(std::span<char> bytes, uint64_t position) {
    std::array<std::array<uint64_t, 2>, kBatchBlocks> counters{};
    std::array<unsigned char, kBatchBlocks * kBlockSize> keystream;
    while (!bytes.empty()) {
        // For 30 bytes at position 20, skip is 4, count is 30 and blocks is 49 / 16 = 3, with
        // counters 2, 3 and 4. The first 4 bytes of keystream go unused.
        const size_t skip = position % kBlockSize;
        const size_t count = std::min(bytes.size(), keystream.size() - skip);
        const size_t blocks = (skip + count + kBlockSize - 1) / kBlockSize;
#pragma GCC unroll 8
        // Only the low half of each counter is set; the upper 8 bytes keep the zero from the
        // initialisation.
        for (size_t i = 0; i < blocks; ++i) counters[i][0] = htole64(position / kBlockSize + 1 + i);

        int written = 0;
        Check(EVP_EncryptUpdate(m_Encryptor.get(), keystream.data(), &written,
                                reinterpret_cast<const unsigned char*>(counters.data()),
                                static_cast<int>(blocks * kBlockSize)));
        Xor(bytes.first(count), keystream.data() + skip);
        bytes = bytes.subspan(count);
        // A full batch always ends on a block boundary, so skip is 0 from the second pass on: from
        // position 20 the first pass takes 4092 bytes and ends at 4112, which is 257 blocks.
        position += count;
    }
}

}  // namespace QelEngineBase
