/*
 * Builds notes, drums and effects from sines, saws and noise, each one a chain of Sound's shaping
 * functions that returns a new Sound. Plucked and struck voices share Struck, while Brass, Strings
 * and Spiccato start from Ensemble. Play reads a line of text, gets pitches from PitchOf, lets an
 * instrument render each note and mixes it in at its time. Noise is drawn from fixed seeds, so the
 * same arguments give the same samples.
 */
#include "artwork/synth/Instruments.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace artwork {
namespace {

struct Partial {
    float ratio;
    float gain;
    float life;  ///< As a fraction of the whole sound.
};

// Every partial starts at 0 and dies over its own share of the length, so short-lived high ones
// give a bright start and a duller ring.
Sound Struck(float pitch, float seconds, std::initializer_list<Partial> partials) {
    Sound sound;
    for (const auto& [ratio, gain, life] : partials) {
        // Frequencies above half the sample rate would fold back as wrong tones. At 2500 Hz a
        // ratio of 6.27 would reach 15675 Hz and is skipped.
        if (pitch * ratio > 15000) continue;
        sound.Add(Sound::Tone(Wave::Sine, seconds * life, pitch * ratio).Decay(), 0, gain);
    }
    return sound;
}

/// Several players who are slightly out of tune and out of step with each other.
Sound Ensemble(float pitch, float seconds, float spread, float vibrato) {
    // The late copies are shorter by exactly their delay, so all three end together; `seconds`
    // must therefore exceed 0.007. Together they could reach 1 + 0.6 + 0.6 = 2.2, which the gain
    // brings to 1.1.
    return Sound::Tone(Wave::Saw, seconds, pitch, vibrato)
        .Add(Sound::Tone(Wave::Saw, seconds - 0.003f, pitch * (1 + spread)).Fade(0.002f, 0), 0.003f, 0.6f)
        .Add(Sound::Tone(Wave::Saw, seconds - 0.007f, pitch * (1 - spread)).Fade(0.002f, 0), 0.007f, 0.6f)
        .Gain(0.5f);
}

}  // namespace

Sound Bell(float pitch, float seconds) {
    return Struck(pitch, seconds + 0.7f,
                  {{1, .6f, 1}, {2, .2f, .7f}, {3.01f, .12f, .4f}, {5.43f, .08f, .2f}});
}

Sound MusicBox(float pitch, float seconds) {
    return Struck(pitch, seconds + 1.4f, {{1, .7f, 1}, {2, .1f, .6f}, {4, .14f, .25f}, {6.27f, .06f, .08f}});
}

Sound Harp(float pitch, float seconds) {
    return Struck(pitch, seconds + 1.1f,
                  {{1, .5f, 1}, {2, .25f, .6f}, {3, .13f, .4f}, {4, .07f, .25f}, {5, .04f, .15f}});
}

Sound Marimba(float pitch, float seconds) {
    return Struck(pitch, std::min(seconds, 0.3f) + 0.25f, {{1, .75f, 1}, {4, .22f, .3f}, {9.9f, .06f, .1f}});
}

Sound Flute(float pitch, float seconds) {
    const float length = seconds + 0.05f;
    return Sound::Tone(Wave::Triangle, length, pitch, 0.005f)
        .Add(Sound::Tone(Wave::Sine, length, pitch * 2, 0.005f), 0, 0.22f)
        .Add(Sound::Noise(length).BandPass(pitch * 2, 5).Decay(0.02f), 0, 0.6f)
        .Fade(0.03f, 0.1f)
        .Gain(0.8f);
}

Sound Brass(float pitch, float seconds) {
    const Sound lips = Ensemble(pitch, seconds + 0.05f, 0.003f, 0.006f);
    // The filters work in place, so each branch takes its own copy of `lips`. The brighter branch
    // dies away and leaves a mellower held tone.
    return Sound(lips)
        .LowPass(pitch * 2 + 700, 0.9f)
        .Add(Sound(lips).BandPass(pitch * 2 + 1400, 1).Decay(0.04f), 0, 0.9f)
        .Fade(0.018f, 0.08f);
}

Sound Strings(float pitch, float seconds) {
    // The release is 0.1 s longer than the added tail, so it begins before the note ends. The
    // attack takes at most half of the note.
    return Ensemble(pitch, seconds + 0.35f, 0.005f, 0.003f)
        .LowPass(pitch + 1300, 0.5f)
        .Fade(std::min(seconds / 2, 0.3f), 0.45f);
}

Sound Spiccato(float pitch, float seconds) {
    return Ensemble(pitch, seconds + 0.18f, 0.006f, 0).LowPass({4500, 900}).Decay(0.008f);
}

Sound Bass(float pitch, float seconds) {
    // Rendered four times too long and then cut, so the lowest partial has only fallen to e^-1.25,
    // about 0.29, when the note stops. The fade closes the cut without a click.
    return Struck(pitch, seconds * 4, {{1, .7f, 1}, {2, .35f, .6f}, {3, .15f, .3f}, {4, .06f, .2f}})
        .Cut(seconds)
        .Fade(0.006f, 0.05f);
}

Sound SynthBass(float pitch, float seconds) {
    // A rising saw contains its fundamental upside down, so the sine needs a negative gain to
    // strengthen it.
    return Sound::Tone(Wave::Saw, seconds, pitch)
        .LowPass({1500, 220}, 1.3f)
        .Add(Sound::Tone(Wave::Sine, seconds, pitch), 0, -0.5f)
        .Fade(0.004f, 0.03f)
        .Gain(0.7f);
}

Sound Timpani(float pitch, float seconds) {
    return Struck(pitch, seconds + 0.7f,
                  {{1, .6f, 1}, {1.5f, .3f, .6f}, {1.98f, .2f, .5f}, {2.44f, .1f, .3f}})
        .Add(Sound::Noise(0.08f).LowPass(700).Decay(), 0, 0.9f);
}

Sound Kick() {
    // Drive scales by the peak before it saturates, so the mix peaks at tanh(1.5), about 0.91,
    // however the parts add up.
    return Sound::Tone(Wave::Sine, 0.3f, {72, 42})
        .Decay()
        .Add(Sound::Tone(Wave::Sine, 0.06f, {260, 60}).Decay(0.001f), 0, 0.7f)
        .Add(Tick(2500), 0, 0.1f)
        .Drive(1.5f);
}

Sound Snare() {
    return Sound::Noise(0.24f, 2)
        .BandPass(3200, 0.5f)
        .Decay(0.001f)
        .Add(Sound::Tone(Wave::Triangle, 0.13f, {230, 170}).Decay(0.001f), 0, 0.7f);
}

Sound HiHat() {
    return Sound::Noise(0.07f, 3).HighPass(7500).Decay(0.001f);
}

Sound Shaker() {
    return Sound::Noise(0.1f, 4).BandPass(6500, 1.5f).Decay(0.015f).Gain(3);
}

Sound Cymbal() {
    return Sound::Noise(2, 5)
        .Add(Sound::Fm(2, 587, 1.483f, 14), 0, 0.3f)
        .HighPass(4000)
        .LowPass({14000, 6000})
        .Decay()
        .Gain(0.8f);
}

Sound Tick(float pitch) {
    return Sound::Noise(0.02f, 6)
        .BandPass(pitch * 1.7f, 2)
        .Decay(0.0005f)
        .Add(Sound::Tone(Wave::Sine, 0.035f, pitch).Decay(0.0005f), 0, 0.7f);
}

Sound Whoosh(float seconds, Glide centre) {
    return Sound::Noise(seconds, 7).BandPass(centre, 2.2f).Fade(seconds * 0.55f, seconds * 0.45f).Drive(1);
}

Sound Riser(float seconds, Glide pitch) {
    // The second saw lies a fifth above the first, and the filter opens 2.5 times further than the
    // pitch climbs.
    return Sound::Tone(Wave::Saw, seconds, pitch)
        .Add(Sound::Tone(Wave::Saw, seconds, {pitch.from * 1.5f, pitch.to * 1.5f}), 0, 0.6f)
        .Add(Sound::Noise(seconds, 8), 0, 0.9f)
        .LowPass({pitch.from * 2, pitch.to * 5}, 2)
        .Tremolo({7, 26}, 0.5f)
        .Fade(seconds * 0.9f, 0.03f)
        .Gain(0.4f);
}

Sound Impact(float seconds, float pitch) {
    return Sound::Tone(Wave::Sine, seconds, {pitch * 1.6f, pitch * 0.4f})
        .Decay(0.001f)
        .Add(Sound::Noise(seconds * 0.7f, 9).LowPass({pitch * 45, pitch * 3}).Decay(0.001f), 0, 1.3f)
        .Drive(2.5f);
}

Sound Clang(float seconds, float pitch) {
    return Struck(pitch, seconds,
                  {{1, .3f, 1}, {1.47f, .25f, .9f}, {2.09f, .2f, .7f}, {2.56f, .2f, .6f}, {3.93f, .15f, .4f}})
        .Add(Sound::Noise(0.04f, 10).HighPass(2500).Decay(0.0005f), 0, 0.5f);
}

Sound Explosion(float seconds) {
    return Sound::Noise(seconds, 11)
        .LowPass({2600, 110}, 0.9f)
        .Tremolo({31, 9}, 0.35f)
        .Decay(0.004f)
        .Add(Impact(seconds * 0.6f, 58), 0, 0.35f)
        .Drive(4);
}

Sound Sparkle(float seconds, uint64_t seed) {
    constexpr std::string_view kNotes[] = {"D6", "E6", "G6", "A6", "D7", "E7", "G7", "A7"};
    engine::Random random(seed);
    Sound sound;
    for (float at = 0; at < seconds; at += random.Range(0.025f, 0.07f)) {
        const float pitch = PitchOf(kNotes[random.Range(0, 8)]);
        sound.Add(Sound::Tone(Wave::Sine, 0.3f, pitch).Decay(), at, 0.6f - 0.5f * at / seconds);
    }
    return sound;
}

float PitchOf(std::string_view note) {
    // A letter's place in this text is its distance from C in semitones: C 0, D 2, E 4, F 5 and so
    // on to B 11. The length check keeps note[0] and note[1] in range.
    const size_t letter = note.size() < 2 ? note.npos : std::string_view("C D EF G A B").find(note[0]);
    if (letter != note.npos) {
        const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
        if (const auto octave = engine::ParseNumber<int>(note.substr(accidental ? 2 : 1))) {
            // A lies 9 semitones above C, hence the 9. "Bb2" gives -24 + 11 - 1 - 9 = -23, or
            // about 116.5 Hz.
            const int aboveA4 = (*octave - 4) * 12 + static_cast<int>(letter) + accidental - 9;
            return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a note", note));
}

Sound Play(Instrument instrument, float step, std::string_view notes) {
    Sound sound;
    float steps = 0;
    for (const std::string_view word : engine::Split(notes, ' ')) {
        if (word.empty() || word == "|") continue;
        const std::vector<std::string_view> halves = engine::Split(word, ':');
        // A length that cannot be read becomes 0 and is refused below, as negative ones are.
        const float length = halves.size() > 1 ? engine::ParseNumber<float>(halves[1]).value_or(0) : 1;
        if (length <= 0) throw std::invalid_argument(fmt::format("\"{}\" has no length", word));
        // A rest only moves the time on, so rests at the end do not lengthen the sound.
        if (halves[0] != "r") {
            for (const std::string_view note : engine::Split(halves[0], '+')) {
                // Chord notes share a start. In "C5 E5:2 r C5+E5" with a step of 0.25 s, E5 starts
                // at 0.25 s and the chord after 4 steps, at 1 s.
                sound.Add(instrument(PitchOf(note), length * step), steps * step);
            }
        }
        steps += length;
    }
    return sound;
}

}  // namespace artwork
