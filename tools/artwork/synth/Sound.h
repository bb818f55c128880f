#pragma once

#include <cstdint>
#include <vector>

namespace artwork {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Saw, Square };

/// A value that glides in equal ratios over the whole length of a sound. Both ends are above 0.
struct Glide {
    Glide(float value) : from(value), to(value) {}
    Glide(float start, float end) : from(start), to(end) {}

    float At(float progress) const;

    float from;
    float to;
};

/// One channel of samples. Times are seconds, frequencies hertz and levels decibels below full scale. The
/// shaping functions change the sound in place and return it, so that they chain:
///
///     Sound whoosh = Sound::Noise(0.4f).BandPass({300, 3000}, 2).Fade(0.2f, 0.2f);
///
/// Copy the end of a chain into a Sound, as above: a reference to it would dangle.
class Sound {
public:
    Sound() = default;
    static Sound Silence(float seconds);
    /// `vibrato` is a fraction of the pitch; it sets in gradually.
    static Sound Tone(Wave wave, float seconds, Glide pitch, float vibrato = 0);
    static Sound Noise(float seconds, uint64_t seed = 1);
    /// A sine whose phase is bent by another at `ratio` times its pitch, `depth` radians deep.
    static Sound Fm(float seconds, Glide pitch, float ratio, Glide depth);

    float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
    float Peak() const;
    /// The level of the loudest stretch of `window` seconds, with the bass that ears hardly hear left out.
    float Loudness(float window) const;

    /// Mixes `other` in from `at` on, growing as needed.
    Sound& Add(const Sound& other, float at = 0, float gain = 1);
    Sound& Gain(float factor);
    /// Rises within `attack`, then dies away by the end.
    Sound& Decay(float attack = 0.002f);
    Sound& Fade(float in, float out);
    Sound& Tremolo(Glide rate, float depth);
    Sound& LowPass(Glide cutoff, float resonance = 0.7f);
    Sound& HighPass(Glide cutoff, float resonance = 0.7f);
    Sound& BandPass(Glide centre, float resonance);
    /// Saturates: 1 is gentle, 10 harsh.
    Sound& Drive(float amount);
    Sound& Echo(float delay, float feedback);
    /// Adds a room whose tail lasts `seconds`.
    Sound& Reverb(float seconds, float wet);
    /// Replaces the sound by its room alone. Different `side`s give the two channels of a wide room.
    Sound& Reflections(float seconds, int side);
    /// Plays faster and higher for a ratio above 1.
    Sound& Speed(float ratio);
    /// Cuts or pads to a length.
    Sound& Cut(float seconds);
    /// Makes a seamless loop: whatever sounds after `seconds` is mixed into the beginning.
    Sound& Wrap(float seconds);
    /// Drops the near-silence at both ends.
    Sound& Trim();
    /// Brings the loudest 0.2 s to `level`, and limits.
    Sound& Level(float level);
    /// Ducks smoothly around each peak, so that none comes near full scale.
    Sound& Limit();

    std::vector<float> samples;

private:
    enum class Band { Low, Middle, High };

    Sound& Filter(Band band, Glide frequency, float resonance);
};

/// The factor for a number of decibels.
float Amplitude(float decibels);

}  // namespace artwork
