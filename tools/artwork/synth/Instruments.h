#pragma once

#include <string_view>

#include "artwork/synth/Sound.h"

// Everything here peaks near 1, so that gains in a mix mean about the same for each.
namespace artwork {

/// Plays one note that is held for `seconds`; it may ring on after that.
using Instrument = Sound (*)(float pitch, float seconds);

Sound Bell(float pitch, float seconds);
Sound MusicBox(float pitch, float seconds);
Sound Harp(float pitch, float seconds);
Sound Marimba(float pitch, float seconds);
Sound Flute(float pitch, float seconds);
Sound Brass(float pitch, float seconds);
Sound Strings(float pitch, float seconds);
/// Short, bitten bow strokes.
Sound Spiccato(float pitch, float seconds);
Sound Bass(float pitch, float seconds);
Sound SynthBass(float pitch, float seconds);
Sound Timpani(float pitch, float seconds);

Sound Kick();
Sound Snare();
Sound HiHat();
Sound Shaker();
Sound Cymbal();
/// A small mechanism's click.
Sound Tick(float pitch);

/// Air that sweeps past.
Sound Whoosh(float seconds, Glide centre);
/// Tension that climbs and breaks off at its end.
Sound Riser(float seconds, Glide pitch);
/// A blow on something solid. A low pitch is a heavy one.
Sound Impact(float seconds, float pitch);
/// Struck metal.
Sound Clang(float seconds, float pitch);
Sound Explosion(float seconds);
/// A scatter of high chimes.
Sound Sparkle(float seconds, uint64_t seed = 1);

/// The pitch of a name such as "C4", "F#5" or "Bb2". Throws std::invalid_argument for any other text.
float PitchOf(std::string_view note);

/// Plays notes one after another, such as "C5 E5:2 r | C5+E5+G5:4". A note lasts one `step`, or as many as
/// follow its colon; "r" is a rest, "+" joins a chord and "|" is only for the reader.
Sound Play(Instrument instrument, float step, std::string_view notes);

}  // namespace artwork
