/*
 * Builds a test tone as a WAV file in memory, and measures how much of a pitch a recorded stereo
 * mix holds. Both scale by kToneAmplitude, so a tone that reaches the mix unchanged measures about
 * 1.
 */
#include "support/Mix.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace test {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

}  // namespace

engine::Bytes ToneWav(float pitch, float seconds, int rate) {
    const auto bytesOf = [](auto value) {
        return engine::Bytes(reinterpret_cast<char*>(&value), sizeof value);
    };
    const auto count = static_cast<int>(std::lround(seconds * static_cast<float>(rate)));
    // A sample takes 2 bytes, and 36 header bytes follow the RIFF size: one second at 44100 Hz has
    // 88200 bytes of data and a RIFF size of 88236.
    engine::Bytes file = "RIFF" + bytesOf(36 + count * 2) + "WAVEfmt " + bytesOf(16) + bytesOf(int16_t{1}) +
                         bytesOf(int16_t{1}) + bytesOf(rate) + bytesOf(rate * 2) + bytesOf(int16_t{2}) +
                         bytesOf(int16_t{16}) + "data" + bytesOf(count * 2);
    for (int i = 0; i < count; ++i) {
        file += bytesOf(
            static_cast<int16_t>(std::lround(32768 * kToneAmplitude * std::sin(kTurn * pitch * i / rate))));
    }
    return file;
}

float Strength(const std::vector<float>& mix, float pitch) {
    std::complex<double> sum;
    for (size_t i = 0; i < mix.size() / 2; ++i) {
        sum += double{mix[i * 2]} * std::polar(1.0, kTurn * pitch * static_cast<double>(i) / 44100);
    }
    // A sine of amplitude A sums to A * frames / 2, and the frames are half of the mix's floats,
    // hence 4 / size.
    return static_cast<float>(std::abs(sum) * 4 / static_cast<double>(mix.size()) / kToneAmplitude);
}

}  // namespace test
