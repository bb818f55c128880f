#pragma once

#include <vector>

#include "engine/base/Files.h"

namespace test {

/// A mono WAV file of a sine with an amplitude of kToneAmplitude.
engine::Bytes ToneWav(float pitch, float seconds, int rate = 44100);
constexpr float kToneAmplitude = 0.02f;

/// How strong a pitch is in the left channel of a loopback mix, as a multiple of kToneAmplitude. Multiples of
/// 30 Hz fill a frame exactly, and so do not disturb each other.
float Strength(const std::vector<float>& mix, float pitch);

}  // namespace test
