/*
 * Makes short sound effects by layering synthesised parts. The builders at the top shape parts
 * that several recipes reuse, and a constant table maps each effect's name to a function without
 * parameters. FindEffect only hands out that function, so an effect is not rendered until the
 * caller runs it, and the recipes keep no state of their own between runs. CreatureCry stays
 * outside the table because its result depends on a seed. In the chains, Add mixes in a part at a
 * start in seconds and with a gain, and a step such as Gain or Reverb acts only on what was mixed
 * in before it.
 */
#include "artwork/sounds/Effects.h"

#include <map>

#include "artwork/synth/Instruments.h"
#include "engine/base/Random.h"

namespace artwork {
namespace {

// Takes the pitch before the length so that Play can use it as an instrument, as "scanned" and
// "count up" do.
Sound Blip(float pitch, float seconds) {
    // The cutoff follows the pitch, so high and low notes keep a similar colour: a blip at 784 is
    // filtered at 2352. The fade at the end scales with the note as well and takes half of it.
    return Sound::Tone(Wave::Square, seconds, pitch).LowPass(pitch * 3).Fade(0.003f, seconds / 2).Gain(0.6f);
}

// Also has the parameters of an instrument; "refuse" plays it through Play.
Sound Buzz(float pitch, float seconds) {
    // The second tone lies 6% above the first, roughly a semitone, and the two grate against each
    // other. At F3, about 175 Hz, they beat some ten times a second.
    return Sound::Tone(Wave::Saw, seconds, pitch)
        .Add(Sound::Tone(Wave::Square, seconds, pitch * 1.06f))
        .LowPass(1600)
        .Fade(0.004f, 0.03f);
}

/// Gears that speed up or run down.
Sound Ratchet(float seconds, Glide rate, Glide pitch) {
    // The ticks are mixed into an empty sound, so a length of zero gives an empty result and at /
    // seconds is never evaluated.
    Sound sound;
    // Each step is the inverse of the rate at the current moment. With {12, 40} the first gap is
    // 1/12 s, about 0.083, and the gaps shrink towards 1/40 s, 0.025. The rate must stay above
    // zero, since it alone moves the loop forward. A plain number in place of a glide gives even
    // ticks.
    for (float at = 0; at < seconds; at += 1 / rate.At(at / seconds))
        sound.Add(Tick(pitch.At(at / seconds)), at);
    return sound;
}

// A single FM tone that dies away. Callers pass a falling glide, such as {2400, 130} in "shot",
// and mix the impact or the snare in themselves.
Sound Zap(float seconds, Glide pitch) {
    return Sound::Fm(seconds, pitch, 0.5f, {5, 0.5f}).Decay();
}

/// A card that slides into a slot and locks.
Sound Slot(std::string_view chime) {
    // Gain comes before the first Add and so halves only the whoosh. The impact at 0.13 s falls
    // just before the whoosh of 0.14 s ends, which ties the slide to the lock, and the chime
    // follows 0.02 s later.
    return Whoosh(0.14f, {900, 4000})
        .Gain(0.5f)
        .Add(Impact(0.12f, 220), 0.13f, 0.7f)
        .Add(Play(Bell, 0.06f, chime), 0.15f, 0.6f);
}

/// A wax seal coming down, and a chord.
Sound Seal(Instrument instrument, std::string_view notes) {
    // The notes start 0.05 s after the impact so that they do not hide it, in steps of 0.11 s. For
    // "A4+D4 A4+D4 D4+F#4+A4+D5:7" the long chord comes after two steps, at 0.05 + 0.22 = 0.27 s,
    // just ahead of the sparkle at 0.3 s. Reverb is last and covers all the layers.
    return Impact(0.5f, 80)
        .Add(Play(instrument, 0.11f, notes), 0.05f, 0.35f)
        .Add(Cymbal(), 0, 0.2f)
        .Add(Sparkle(0.7f, 4), 0.3f, 0.25f)
        .Reverb(1.1f, 0.25f);
}

/// The belt's call for a swipe: a riff over a pulse.
Sound Standby(Instrument instrument, std::string_view riff, std::string_view bass) {
    // The riff and the bass must last equally long. The riffs in the table have 16 steps of 0.11 s
    // and the basses 8 steps of 0.22 s, both 1.76 s. The ratchet ticks once for each riff step;
    // its length of 1.7 s lets the sixteenth tick in at 1.65 s and keeps out a seventeenth at 1.76
    // s.
    return Play(instrument, 0.11f, riff)
        .Add(Play(SynthBass, 0.22f, bass), 0, 0.6f)
        .Add(Ratchet(1.7f, 1 / 0.11f, 2600), 0, 0.15f)
        .Reverb(0.8f, 0.2f);
}

/// A one-second loop that throbs. The pitch must be a whole number.
Sound Hum(float pitch, float pulses) {
    // Whole cycles fit into the second, so the end meets the start without a click. The added sine
    // keeps to this: for a pitch of 110 it lies at 331, one hertz beside three times the pitch,
    // and that slow drift also closes after one second. The pulses must be a whole number too, or
    // the loudness would jump at the seam.
    return Sound::Fm(1, pitch, 2, 1.2f)
        .Add(Sound::Tone(Wave::Sine, 1, pitch * 3 + 1), 0, 0.3f)
        .Tremolo(pulses, 0.6f);
}

/// A great beast draws breath with a growl, then roars.
Sound Roar() {
    // Not const, because Gain and Add below change it in place and build the whole effect on it.
    Sound growl =
        Sound::Fm(0.35f, {62, 70}, 0.5f, 5).BandPass(420, 1.2f).Tremolo(17, 0.8f).Drive(3).Fade(0.05f, 0.12f);
    // The noise lasts as long as the tone and is added before the filter, so that both pass
    // through the same band, throb and distortion and are heard as one voice.
    const Sound roar = Sound::Fm(1.2f, {105, 58}, 0.49f, 9)
                           .Add(Sound::Noise(1.2f), 0, 0.35f)
                           .BandPass({750, 320}, 1.5f)
                           .Tremolo({34, 21}, 0.6f)
                           .Drive(4)
                           .Fade(0.12f, 0.6f);
    // The roar enters at 0.3 s, while the growl of 0.35 s is already fading out, so there is no
    // gap between them. One reverb over both puts them into the same space.
    return growl.Gain(0.7f).Add(roar, 0.3f).Reverb(1, 0.25f);
}

// clang-format off
const std::map<std::string, EffectRecipe> kRecipes = {
    // Menus
    {"select", []() -> Sound { return Play(Marimba, 0.05f, "A5 E6").Add(Tick(3000), 0, 0.3f); }},
    {"pop-up", []() -> Sound { return Sound::Tone(Wave::Sine, 0.12f, {330, 1100}).Fade(0.005f, 0.06f).Add(Bell(1175, 0), 0.08f, 0.5f); }},
    {"page", []() -> Sound { return Whoosh(0.13f, {1400, 5200}).Add(Tick(900), 0.11f, 0.6f); }},
    {"refuse", []() -> Sound { return Play(Buzz, 0.07f, "F3:1.5 r:0.7 D3:3.5"); }},
    {"start", []() -> Sound { return Play(Bell, 0.055f, "D5 A5 D6 F#6 A6+D6:6").Add(Play(Strings, 0.5f, "D4+A4+F#5"), 0, 0.25f).Reverb(1.2f, 0.3f); }},
    {"cancel", []() -> Sound { return Play(Marimba, 0.07f, "E5 A4"); }},

    // Scanning and registering
    {"scanning", []() -> Sound { return Hum(110, 4).Gain(0.2f).Add(Play(Marimba, 0.125f, "E6 r B5").Echo(0.25f, 0.35f), 0, 0.6f).Wrap(1); }},
    {"scanned", []() -> Sound { return Play(Blip, 0.06f, "B5 E6").Add(Bell(1976, 0.1f), 0.12f); }},
    {"card flight", []() -> Sound { return Whoosh(0.55f, {350, 3800}).Tremolo({10, 24}, 0.6f); }},
    {"card charge", []() -> Sound { return Riser(0.8f, {220, 880}).Add(Play(Harp, 0.08f, "G4 A4 B4 D5 E5 G5 A5 B5 D6"), 0, 0.4f); }},
    {"card reveal", []() -> Sound { return Play(Brass, 0.09f, "D5 D5 G4+B4+D5+G5:6").Gain(0.5f).Add(Sparkle(0.7f), 0.18f, 0.6f).Add(Cymbal(), 0.18f, 0.25f).Reverb(1, 0.25f); }},
    {"shine", []() -> Sound { return Impact(0.16f, 190).Gain(0.6f).Add(Play(Bell, 0.04f, "G5 D6 G6+B6:3")).Add(Sparkle(0.3f, 2), 0.1f, 0.35f); }},

    // The belt
    {"belt open", []() -> Sound { return Ratchet(0.5f, {12, 40}, {900, 1800}).Add(Clang(0.8f, 392), 0.5f).Add(Impact(0.3f, 95), 0.5f, 0.7f).Reverb(0.8f, 0.2f); }},
    {"left slot", []() -> Sound { return Slot("D5 A5"); }},
    {"right slot", []() -> Sound { return Slot("G5 D6"); }},
    {"rings spin", []() -> Sound { return Ratchet(0.9f, {14, 60}, {700, 2600}).Gain(0.6f).Add(Riser(0.9f, {110, 660})); }},
    {"left hum", []() -> Sound { return Hum(147, 4); }},
    {"right hum", []() -> Sound { return Hum(196, 8).Add(Hum(294, 8), 0, 0.5f); }},
    {"bold standby", []() -> Sound { return Standby(Brass, "D4 r D4 F4 A4:2 F4 A4 C5:2 A4 C5 D5:4", "D2 D2 D2 D2 F2 F2 D2:2"); }},
    {"bright standby", []() -> Sound { return Standby(Bell, "G5 D5 G5 B5 A5 D5 A5 C6 B5 G5 B5 D6 G6:4", "G2 G2 D2 D2 G2 B2 G2:2"); }},
    {"dark standby", []() -> Sound { return Standby(Spiccato, "E4 E4 B4 E4 C5 E4 B4 E4 G4 F#4 E4 D#4 E4:4", "E2 E2 C2 C2 B1 B1 E2:2"); }},
    {"bold seal", []() -> Sound { return Seal(Brass, "A4+D4 A4+D4 D4+F#4+A4+D5:7"); }},
    {"bright seal", []() -> Sound { return Seal(Bell, "G5 B5 D6 G5+B5+D6+G6:7"); }},
    {"dark seal", []() -> Sound { return Seal(Brass, "C3+G3+E4:3 E3+B3+G4+E5:7"); }},
    {"rainbow", []() -> Sound { return Play(Marimba, 0.05f, "C5 D5 E5 G5 A5 C6 D6 E6 G6 E6 C6 G6").Add(Sparkle(0.5f, 3), 0.2f, 0.3f); }},
    {"stamp", []() -> Sound { return Impact(0.25f, 120).Add(Play(Marimba, 0.07f, "D4+A4"), 0.02f, 0.8f).Reverb(0.5f, 0.15f); }},

    // Battle displays
    {"alarm", []() -> Sound { return Play(Brass, 0.2f, "E2+E3+Bb3:2 r:0.5 E2+E3+Bb3:2 r:0.5 Eb2+Eb3+A3:4").Drive(2).Add(Play(Timpani, 0.5f, "E2 E2 Eb2")).Reverb(1.2f, 0.25f); }},
    {"timer", []() -> Sound { return Tick(1800).Add(Tick(1250), 0.25f).Reverb(0.2f, 0.2f).Wrap(0.5f); }},
    {"tap", []() -> Sound { return Sound::Fm(0.3f, 1568, 2, {3, 0.2f}).Decay().Add(Sound::Fm(0.3f, 2349, 2, {2, 0.2f}).Decay(), 0.045f, 0.8f).Add(Snare(), 0, 0.4f); }},
    {"cut-in", []() -> Sound { return Whoosh(0.22f, {600, 7000}).Add(Clang(0.7f, 1480), 0.18f, 0.7f).Add(Play(Brass, 0.3f, "E3+B3+E4+B4"), 0.18f, 0.4f).Reverb(0.8f, 0.2f); }},
    {"count hit", []() -> Sound { return Impact(0.16f, 170).Add(Blip(784, 0.09f), 0.01f, 0.7f); }},
    {"total damage", []() -> Sound { return Impact(0.18f, 130).Add(Impact(0.6f, 75), 0.12f).Add(Clang(0.9f, 587), 0.12f, 0.6f).Reverb(0.9f, 0.2f); }},
    {"power mote", []() -> Sound { return Sound::Tone(Wave::Triangle, 0.13f, {700, 2100}).Fade(0.004f, 0.09f); }},
    {"settle", []() -> Sound { return Tick(1400).Add(Play(Bell, 0.08f, "C6 E6+G6:4"), 0.02f); }},
    {"win", []() -> Sound { return Play(Brass, 0.12f, "D4+G4 r:0.5 B4+G4:0.5 D5+B4:2 E5+C5+G4:2 F#5+D5+A4:2 G5+D5+B4+G4:8").Gain(0.5f).Add(Play(Timpani, 0.12f, "G2:4 C3:2 D3:2 G2:6"), 0, 0.8f).Add(Cymbal(), 0.96f, 0.35f).Reverb(1.4f, 0.3f); }},
    {"lose", []() -> Sound { return Play(Flute, 0.3f, "B4 A4 F#4 E4:4").Add(Play(Strings, 0.3f, "A2+E3+C4:2 B2+F#3+D#4 E2+B2+G3:4"), 0, 0.5f).Reverb(1.4f, 0.3f); }},
    {"finisher", []() -> Sound { return Riser(0.5f, {160, 900}).Add(Whoosh(0.3f, {5000, 700}), 0.42f).Add(Clang(0.8f, 2093), 0.5f, 0.4f); }},
    {"count up", []() -> Sound { return Play(Blip, 0.05f, "E6:0.7 r:0.3 G6:0.7 r:0.3 E6:0.7 r:0.3 A6:0.7").Wrap(0.2f); }},
    {"modest rank", []() -> Sound { return Impact(0.2f, 110).Gain(0.5f).Add(Play(Marimba, 0.13f, "E4 D4 G3+G4:2")); }},
    {"good rank", []() -> Sound { return Impact(0.2f, 130).Gain(0.5f).Add(Play(Harp, 0.09f, "G4 B4 D5+G5:3")); }},
    {"top rank", []() -> Sound { return Seal(Brass, "G4 B4 D5 G4+D5+G5:2 A4+D5+A5 G4+D5+G5+B5:8").Add(Sparkle(1.1f, 5), 0.7f, 0.3f); }},

    // Action
    {"aura", []() -> Sound { return Sound::Noise(1.3f).BandPass({250, 900}, 3).Gain(5).Add(Sound::Fm(1.3f, {82, 123}, 2, 2), 0, 0.5f).Tremolo(13, 0.4f).Fade(0.4f, 0.6f); }},
    {"transform", []() -> Sound { return Riser(0.7f, {147, 1175}).Add(Seal(Strings, "D4+A4+D5+F#5:7"), 0.68f); }},
    {"roar", Roar},
    {"guard", []() -> Sound { return Clang(0.55f, 740).Add(Impact(0.1f, 240), 0, 0.5f); }},
    {"critical", []() -> Sound { return Clang(0.9f, 1760).Gain(0.7f).Add(Impact(0.55f, 85), 0.04f).Add(Zap(0.4f, {3000, 200}), 0.04f, 0.4f).Reverb(0.8f, 0.2f); }},
    {"shot hit", []() -> Sound { return Impact(0.22f, 200).Add(Snare().Speed(1.8f), 0, 0.5f).Add(Sound::Tone(Wave::Sine, 0.4f, {3600, 1700}).Tremolo(24, 0.5f).Fade(0.004f, 0.3f), 0.03f, 0.45f); }},
    {"gun spin", []() -> Sound { return Whoosh(0.45f, {1100, 2200}).Tremolo(15, 1).Add(Ratchet(0.1f, 18, {1500, 900}), 0.44f); }},
    {"shot", []() -> Sound { return Zap(0.28f, {2400, 130}).Add(Snare(), 0, 0.6f).Reverb(0.4f, 0.15f); }},
    {"swing", []() -> Sound { return Whoosh(0.2f, {4200, 650}); }},
    {"slash", []() -> Sound { return Sound::Noise(0.25f).BandPass({7000, 1800}, 1.5f).Decay().Gain(2.5f).Add(Clang(0.45f, 2350), 0, 0.6f).Add(Impact(0.2f, 140), 0.01f, 0.7f); }},
    {"explosion", []() -> Sound { return Explosion(1.8f).Reverb(1, 0.15f); }},
    {"landing", []() -> Sound { return Impact(0.3f, 62).LowPass(1100).Add(Clang(0.12f, 1250), 0.04f, 0.15f).Add(Clang(0.1f, 1600), 0.1f, 0.08f); }},
    {"kick", []() -> Sound { return Whoosh(0.07f, {500, 1600}).Gain(0.4f).Add(Impact(0.36f, 90), 0.05f); }},
    {"punch", []() -> Sound { return Impact(0.19f, 135).Add(Snare().Speed(1.4f), 0, 0.5f); }},
};
// clang-format on

}  // namespace

// Names must match exactly, and they are what the "recipe" entries of the catalogue refer to, so
// renaming a key in the table means changing those rows too. The caller has to test for null
// before calling; SoundSet::AddEffect reports it as an error in the row. Recipes are run from
// parallel jobs, so a new one must not write to shared variables.
EffectRecipe FindEffect(const std::string& name) {
    const auto found = kRecipes.find(name);
    return found == kRecipes.end() ? nullptr : found->second;
}

// The cry depends on the seed through the four draws below: pitch, number of calls, bend and
// tremolo rate. Adding, removing or reordering a draw changes the cries of existing seeds.
Sound CreatureCry(uint64_t seed) {
    engine::Random random(seed);
    // The draw picks a point along the glide; 0 gives 130 and 1 gives 900.
    const float pitch = Glide(130, 900).At(random.Range(0.0f, 1.0f));
    const int calls = random.Range(1, 4);
    // The calls share 0.45 s however many there are: one lasts 0.45 s, three last 0.15 s each. The
    // count must not be zero.
    const float length = 0.45f / static_cast<float>(calls);
    // Below 1 the call falls, above 1 it rises. A pitch of 400 with a bend of 0.6 ends at 240.
    const float bend = random.Range(0.6f, 1.6f);
    // The band sinks from three times the starting pitch to one and a half times, whichever way
    // the pitch bends. The fades are fractions of the length, a fifth and a half, so they fit into
    // a call of any length without overlapping.
    const Sound call = Sound::Fm(length, {pitch, pitch * bend}, 1, {4, 1.5f})
                           .BandPass({pitch * 3, pitch * 1.5f}, 1.5f)
                           .Tremolo(random.Range(12.0f, 45.0f), 0.5f)
                           .Fade(length / 5, length / 2);
    Sound cry;
    // The same call is repeated end to end. With three calls the starts are 0, 0.15 and 0.3 s, and
    // the fades keep them apart.
    for (int i = 0; i < calls; ++i) cry.Add(call, length * static_cast<float>(i));
    return cry;
}

}  // namespace artwork
