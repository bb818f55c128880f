/*
 * Builds small sound and film files in memory and measures how strongly a pitch sounds in a mix.
 * The files are nested chunks put together from the inside out, as each chunk needs its body's
 * size. Sine and Strength share kToneAmplitude, so a tone played back unchanged measures about 1.
 */
#include "support/Media.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace test {
namespace {

using engine::Bytes;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kRate = 44100;

template <class Number = int32_t>
Bytes Numbers(std::initializer_list<int> numbers) {
    Bytes bytes;
    // Copies the first bytes of the int, which for int16_t are its low half on a little-endian
    // machine.
    for (const int number : numbers) bytes.append(reinterpret_cast<const char*>(&number), sizeof(Number));
    return bytes;
}

// The size counts the body alone. RIFF wants a pad byte after an odd body, but the bodies built
// here have even lengths.
Bytes Chunk(const char* tag, const Bytes& body) {
    return tag + Numbers({static_cast<int>(body.size())}) + body;
}

Bytes PcmFormat(int rate) {
    return Numbers<int16_t>({1, 1}) + Numbers({rate, rate * 2}) + Numbers<int16_t>({2, 16});
}

Bytes Sine(float pitch, long count, int rate) {
    Bytes samples;
    for (int i = 0; i < count; ++i) {
        const double value = 32768 * kToneAmplitude * std::sin(kTurn * pitch * i / rate);
        samples += Numbers<int16_t>({static_cast<int>(std::lround(value))});
    }
    return samples;
}

Bytes AviTrack(const char* kind, int rate, int length, int sampleSize, const Bytes& format) {
    // The rate counts units per second, frames for video and samples for sound, over a scale of 1.
    const Bytes header = kind + Numbers({0, 0, 0, 0, 1, rate, 0, length, 0, 0, sampleSize, 0, 0});
    return Chunk("LIST", "strl" + Chunk("strh", header) + Chunk("strf", format));
}

}  // namespace

Bytes ToneWav(float pitch, float seconds, int rate) {
    const Bytes samples = Sine(pitch, std::lround(seconds * static_cast<float>(rate)), rate);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", PcmFormat(rate)) + Chunk("data", samples));
}

// An uncompressed AVI file, whose rows start at the bottom.
Bytes Film(int frames) {
    constexpr int kSide = 32;
    constexpr int kSamplesPerFrame = kRate / 30;
    const Bytes bitmap =
        Numbers({40, kSide, kSide}) + Numbers<int16_t>({1, 32}) + Numbers({0, 0, 0, 0, 0, 0});
    const Bytes header = Chunk("avih", Numbers({33333, 0, 0, 0, frames, 0, 2, 0, kSide, kSide, 0, 0, 0, 0})) +
                         AviTrack("vids", 30, frames, 0, bitmap) +
                         AviTrack("auds", kRate, frames * kSamplesPerFrame, 2, PcmFormat(kRate));
    Bytes movie;
    for (int frame = 0; frame < frames; ++frame) {
        Bytes pixels;
        for (int i = 0; i < kSide * kSide; ++i) {
            // As rows start at the bottom, the last quarter of the pixels is the top of the
            // picture: red in each frame. The rest is green, and blue in the last frame.
            const int colour = i >= kSide * kSide * 3 / 4 ? 0xFF0000
                               : frame + 1 < frames       ? 0x00FF00
                                                          : 0x0000FF;
            pixels += Numbers({colour | ~0xFFFFFF});
        }
        // The digits are the stream's number, in the order of the track headers above.
        movie += Chunk("00db", pixels) + Chunk("01wb", Sine(kFilmPitch, kSamplesPerFrame, kRate));
    }
    return Chunk("RIFF", "AVI " + Chunk("LIST", "hdrl" + header) + Chunk("LIST", "movi" + movie));
}

float Strength(const std::vector<float>& mix, float pitch) {
    std::complex<double> sum;
    for (size_t i = 0; i < mix.size() / 2; ++i) {
        // Uses the left channel of interleaved stereo.
        sum += double{mix[i * 2]} * std::polar(1.0, kTurn * pitch * static_cast<double>(i) / kRate);
    }
    // A matching tone of amplitude A sums to about A * size / 4, which this scales to 1. The mix
    // must not be empty.
    return static_cast<float>(std::abs(sum) * 4 / static_cast<double>(mix.size()) / kToneAmplitude);
}

}  // namespace test
