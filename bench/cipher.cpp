/*
 * Measures how fast 4 MiB can be read through the decrypting bundle stream, next to OpenSSL's own
 * AES-128 in counter mode on a buffer of the same size. Both report the bytes processed, so their
 * rates compare directly. Buffers and ciphers are set up ahead of the timed loops.
 */
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include "content/QelSeekableAesStream.h"

namespace {

constexpr int kSize = 4 << 20;

void BundleCipher(benchmark::State& state) {
    const auto file = std::make_shared<engine::MemoryStream>(engine::Bytes(kSize, 'x'));
    QelEngineBase::QelSeekableAesStream stream(file, "password", "salt");
    engine::Bytes plain(kSize, '\0');
    for (auto _ : state) {
        // A read moves the position to the end, so without the rewind the next pass would find
        // nothing left.
        stream.Seek(0, engine::SeekOrigin::Begin);
        benchmark::DoNotOptimize(stream.Read(plain));
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}
BENCHMARK(BundleCipher);

/// The yardstick.
void OpenSslCounterMode(benchmark::State& state) {
    const unsigned char key[16]{};
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    // Initialised once; the counter simply runs on from one pass to the next, so key set-up stays
    // out of the timing.
    EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_ctr(), nullptr, key, key);
    std::vector<unsigned char> file(kSize, 'x'), plain(kSize);
    for (auto _ : state) {
        int written = 0;
        EVP_EncryptUpdate(cipher.get(), plain.data(), &written, file.data(), kSize);
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}
BENCHMARK(OpenSslCounterMode);

}  // namespace

BENCHMARK_MAIN();
