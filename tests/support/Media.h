#pragma once

#include <vector>

#include "engine/base/Files.h"

namespace test {

constexpr float kToneAmplitude = 0.02f;
constexpr float kFilmPitch = 900;

/// A mono WAV file of a sine with an amplitude of kToneAmplitude.
engine::Bytes ToneWav(float pitch, float seconds, int rate = 44100);

/// A square film at 30 frames a second, with a tone at kFilmPitch. Its top quarter is red; the rest is green,
/// and blue in the last frame.
engine::Bytes Film(int frames);

/// How strong a pitch is in the left channel of a loopback mix, as a multiple of kToneAmplitude. Multiples of
/// 30 Hz fill a frame exactly, and so do not disturb each other.
float Strength(const std::vector<float>& mix, float pitch);

}  // namespace test
