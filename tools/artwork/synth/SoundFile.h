#pragma once

#include "artwork/synth/Sound.h"
#include "engine/base/Files.h"

namespace artwork {

/// A mono 16-bit WAV file.
engine::Bytes EncodeWav(const Sound& sound);
/// The same at half the sample rate, which is enough for speech.
engine::Bytes EncodeSmallWav(Sound sound);
/// A stereo Ogg Vorbis file from two channels of one length.
engine::Bytes EncodeOgg(const Sound& left, const Sound& right);

}  // namespace artwork
