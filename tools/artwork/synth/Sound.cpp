/*
 * Generates single-channel samples and shapes them in place. Tone, Noise and Fm fill a silent
 * buffer of the wanted length; the shaping functions then rewrite `samples`. Glides and Decay span
 * the length that the sound has at the time of the call, so a Cut, Add or Echo before them gives a
 * different result from one after them. Reverb mixes in a copy that Reflections has turned into a
 * room, and Level measures with Loudness before it hands over to Limit.
 */
#include "artwork/synth/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Random.h"

namespace artwork {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// The largest magnitude that Limit lets through, about 1.9 dB below full scale.
constexpr float kCeiling = 0.8f;
/// Glides and filter coefficients are worked out once in this many samples.
constexpr size_t kControlStep = 16;

// Times must not be negative: the cast would turn them into a huge count.
size_t Count(float seconds) {
    return static_cast<size_t>(std::lround(double{seconds} * kSampleRate));
}
float Ratio(size_t part, size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Rounds off a jump at phase 0, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    // Only the samples within one step of the wrap are touched. The result climbs from 0 to 1
    // before it and from -1 to 0 after it; subtracted from a saw, this makes both sides of the
    // jump meet at 0.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Sample(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(std::fmod(phase + 0.25f, 1.0f) - 0.5f);
        case Wave::Saw: return 2 * phase - 1 - EdgeCorrection(phase, step);
        case Wave::Square:
            // A square jumps twice a turn, up at 0 and down at 0.5, so the second correction is
            // shifted by half a turn and has the opposite sign.
            return (phase < 0.5f ? 1.0f : -1.0f) + EdgeCorrection(phase, step) -
                   EdgeCorrection(std::fmod(phase + 0.5f, 1.0f), step);
    }
    return 0;
}

/// Keeps a dying feedback loop out of the slow subnormal numbers.
float Flushed(float value) {
    return std::abs(value) < 1e-12f ? 0 : value;
}

}  // namespace

float Amplitude(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Glide::At(float progress) const {
    // Equal progress gives equal musical intervals: halfway from 300 to 3000 is about 949, not
    // 1650. The ratio and its power are why both ends must be above 0.
    return from == to ? from : from * std::pow(to / from, progress);
}

Sound Sound::Silence(float seconds) {
    return Sound().Cut(seconds);
}

Sound Sound::Tone(Wave wave, float seconds, Glide pitch, float vibrato) {
    Sound sound = Silence(seconds);
    float phase = 0;
    float step = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        if (i % kControlStep == 0) {
            const float time = Ratio(i, kSampleRate);
            const float bend = vibrato * std::min(time * 3, 1.0f) * std::sin(kTurn * 5.5f * time);
            step = pitch.At(time / seconds) * (1 + bend) / kSampleRate;
        }
        sound.samples[i] = Sample(wave, phase, step);
        // Adding up steps, instead of multiplying time by pitch, keeps the wave continuous while
        // the pitch glides or bends.
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return sound;
}

Sound Sound::Noise(float seconds, uint64_t seed) {
    Sound sound = Silence(seconds);
    engine::Random random(seed);
    for (float& sample : sound.samples) sample = random.Range(-1.0f, 1.0f);
    return sound;
}

Sound Sound::Fm(float seconds, Glide pitch, float ratio, Glide depth) {
    Sound sound = Silence(seconds);
    float carrier = 0;
    float modulator = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const float progress = Ratio(i, sound.samples.size());
        sound.samples[i] = std::sin(kTurn * carrier + depth.At(progress) * std::sin(kTurn * modulator));
        const float step = pitch.At(progress) / kSampleRate;
        carrier = std::fmod(carrier + step, 1.0f);
        modulator = std::fmod(modulator + step * ratio, 1.0f);
    }
    return sound;
}

float Sound::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Slides a window over the squares, adding the newest and dropping the oldest, and keeps the
// largest sum. A steady full-scale sine gives about -3 dB. The tiny starting value keeps the
// logarithm of silence finite. A sound shorter than the window is still divided by the full width
// and so counts as quieter.
float Sound::Loudness(float window) const {
    const std::vector<float> heard = Sound(*this).HighPass(70, 0.5f).samples;
    const size_t width = Count(window);
    double energy = 0;
    double most = 1e-12;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= width) energy -= heard[i - width] * heard[i - width];
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / static_cast<double>(width)));
}

Sound& Sound::Add(const Sound& other, float at, float gain) {
    const size_t start = Count(at);
    // Growing fills any gap with zeros. `other` must not be this same sound, since its size would
    // change under the loop; Reverb passes a copy.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Sound& Sound::Gain(float factor) {
    for (float& sample : samples) sample *= factor;
    return *this;
}

Sound& Sound::Decay(float attack) {
    // After the whole length the gain is e^-5, about 0.007. That is not yet silence, so Fade takes
    // the last fifth down to 0.
    const float fall = std::exp(-5.0f / static_cast<float>(samples.size()));
    float gain = 1;
    for (float& sample : samples) sample *= gain *= fall;
    return Fade(attack, Seconds() / 5);
}

Sound& Sound::Fade(float in, float out) {
    const auto ease = [](float x) { return x * x * (3 - 2 * x); };
    const size_t rise = Count(in);
    const size_t fall = Count(out);
    // A fade longer than the sound is not squeezed to fit: it stops partway, so the sound never
    // reaches full level. Overlapping fades multiply.
    for (size_t i = 0; i < std::min(rise, samples.size()); ++i) samples[i] *= ease(Ratio(i, rise));
    for (size_t i = 0; i < std::min(fall, samples.size()); ++i) samples.rbegin()[i] *= ease(Ratio(i, fall));
    return *this;
}

Sound& Sound::Tremolo(Glide rate, float depth) {
    float phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= 1 - depth * (0.5f - 0.5f * std::cos(kTurn * phase));
        phase = std::fmod(phase + rate.At(Ratio(i, samples.size())) / kSampleRate, 1.0f);
    }
    return *this;
}

Sound& Sound::LowPass(Glide cutoff, float resonance) {
    return Filter(Band::Low, cutoff, resonance);
}
Sound& Sound::HighPass(Glide cutoff, float resonance) {
    return Filter(Band::High, cutoff, resonance);
}
Sound& Sound::BandPass(Glide centre, float resonance) {
    return Filter(Band::Middle, centre, resonance);
}

// A state-variable filter, which stays stable while its frequency moves.
Sound& Sound::Filter(Band band, Glide frequency, float resonance) {
    const float damping = 1 / resonance;
    float gain = 0;
    float scale = 0;
    float middleState = 0;
    float lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlStep == 0) {
            // The tangent runs to infinity at half the sample rate, so the frequency is held at
            // 0.45 of it, or 19845 Hz. Glides may aim higher.
            gain =
                std::tan(kTurn / 2 * std::min(frequency.At(Ratio(i, samples.size())) / kSampleRate, 0.45f));
            scale = 1 / (1 + gain * (gain + damping));
        }
        const float middle = (middleState + gain * (samples[i] - lowState)) * scale;
        const float low = lowState + gain * middle;
        middleState = Flushed(2 * middle - middleState);
        lowState = Flushed(2 * low - lowState);
        // Scaling the middle band by the damping keeps its centre at a gain of 1, so resonance
        // narrows a band pass without making it louder. The high band is whatever the other two
        // leave of the input.
        samples[i] = band == Band::Low      ? low
                     : band == Band::Middle ? middle * damping
                                            : samples[i] - middle * damping - low;
    }
    return *this;
}

Sound& Sound::Drive(float amount) {
    // The peak becomes `amount` before the curve, so earlier gain has no effect and the result
    // peaks at tanh(amount): about 0.76 for 1. The floor avoids dividing by 0 on silence.
    const float scale = amount / std::max(Peak(), 1e-6f);
    for (float& sample : samples) sample = std::tanh(sample * scale);
    return *this;
}

Sound& Sound::Echo(float delay, float feedback) {
    const size_t gap = Count(delay);
    // Makes room for repeats until they fall below e^-6, about 0.0025: a feedback of 0.5 gives 9.
    // Feedback must lie strictly between 0 and 1.
    samples.resize(samples.size() + gap * static_cast<size_t>(std::ceil(-6 / std::log(feedback))));
    for (size_t i = gap; i < samples.size(); ++i) samples[i] += Flushed(samples[i - gap] * feedback);
    return *this;
}

Sound& Sound::Reverb(float seconds, float wet) {
    return Add(Sound(*this).Reflections(seconds, 0), 0, wet);
}

// Damped echoes of unrelated lengths side by side, smeared by all-pass filters in a row.
Sound& Sound::Reflections(float seconds, int side) {
    // This filters and lengthens the sound itself before copying it, so `samples` already has room
    // for the tail.
    const std::vector<float> dry = HighPass(180).Cut(Seconds() + seconds).samples;
    std::ranges::fill(samples, 0.0f);
    for (const int length : {1109, 1201, 1303, 1427, 1531, 1657, 1789, 1913}) {
        std::vector<float> line(length + 37 * side);
        // Each line loses 60 dB in `seconds` whatever its length. For 1109 samples and 1 s, the
        // feedback is 0.001^0.025, about 0.84; longer lines get less, so they die together.
        const float feedback = std::pow(0.001f, Ratio(line.size(), Count(seconds)));
        float damped = 0;
        for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            samples[i] += line[at] * 0.2f;
            // A low-pass inside the loop makes high frequencies die sooner with every round.
            damped = Flushed(damped + 0.65f * (line[at] - damped));
            line[at] = dry[i] + damped * feedback;
        }
    }
    for (const int length : {563, 433, 337, 229}) {
        std::vector<float> line(length + 11 * side);
        for (size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            // Feeding back and forward by the same 0.6 spreads echoes in time but leaves the
            // balance of frequencies alone.
            const float stored = Flushed(samples[i] + 0.6f * line[at]);
            samples[i] = line[at] - 0.6f * stored;
            line[at] = stored;
        }
    }
    return Fade(0, seconds / 4);
}

Sound& Sound::Speed(float ratio) {
    const auto at = [this](size_t i) { return i < samples.size() ? samples[i] : 0.0f; };
    std::vector<float> result(static_cast<size_t>(static_cast<double>(samples.size()) / ratio));
    for (size_t i = 0; i < result.size(); ++i) {
        const double position = static_cast<double>(i) * ratio;
        const auto n = static_cast<size_t>(position);
        const auto t = static_cast<float>(position - static_cast<double>(n));
        // The curve through four neighbours passes exactly through b and c. For n = 0, n - 1 wraps
        // to a huge index, which `at` answers with 0. Nothing is filtered here, so remove high
        // frequencies before a ratio above 1.
        const float a = at(n - 1), b = at(n), c = at(n + 1), d = at(n + 2);
        result[i] = b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    }
    samples = std::move(result);
    return *this;
}

Sound& Sound::Cut(float seconds) {
    samples.resize(Count(seconds));
    return *this;
}

Sound& Sound::Wrap(float seconds) {
    const size_t length = Count(seconds);
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    return Cut(seconds);
}

Sound& Sound::Trim() {
    const auto audible = [floor = Peak() * 0.006f](float sample) { return std::abs(sample) > floor; };
    // Samples up to 0.6% of the peak, about -44 dB, count as silence. In an all-zero sound nothing
    // is audible, and this erases everything.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
    return Fade(0.0005f, 0.01f);
}

Sound& Sound::Level(float level) {
    return Gain(Amplitude(level - Loudness(0.2f))).Limit();
}

Sound& Sound::Limit() {
    constexpr float kAttack = 1.0f / 100;
    constexpr float kRelease = 1.0f / 3000;
    std::vector<float> gains(samples.size());
    float gain = 1;
    for (size_t i = samples.size(); i-- > 0;) {
        // Runs backwards so that the gain is already falling before a peak arrives, over some 100
        // samples. A peak of 1.6 needs 0.8 / 1.6 = 0.5; samples within the ceiling ask for 1.
        gain = std::min(gain + (1 - gain) * kAttack, kCeiling / std::max(std::abs(samples[i]), kCeiling));
        gains[i] = gain;
    }
    for (size_t i = 0; i < samples.size(); ++i) {
        // Recovers slowly, over some 3000 samples or 68 ms, but never rises above the first pass's
        // gain, which keeps the ceiling intact.
        gain = std::min(gain + (1 - gain) * kRelease, gains[i]);
        samples[i] *= gain;
    }
    return *this;
}

}  // namespace artwork
