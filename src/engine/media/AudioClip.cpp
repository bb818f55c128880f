/*
 * Makes clips that keep their compressed input and know their length. Open decodes enough to prove
 * that there is sound, and LoadSamples may later decode a short clip again to keep the result.
 */
#include "engine/media/AudioClip.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr float kLongestLoadedSeconds = 10;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Open(MediaInput input) {
    AudioDecoder decoder(input);
    Samples samples;
    while (samples.empty() && decoder.Read(samples)) continue;
    if (samples.empty()) throw std::runtime_error("the sound is empty");

    // A short file is read through: its header may promise more than it holds, or say nothing.
    auto length = static_cast<float>(decoder.Seconds());
    // An unknown length of 0 lands here too. The measured length replaces the header's: a file
    // that claims 5 s but holds 12 becomes a 12 s clip, which LoadSamples then leaves compressed.
    if (length <= kLongestLoadedSeconds) {
        while (decoder.Read(samples)) continue;
        length = static_cast<float>(samples.size()) / kAudioRate;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->m_Input = std::move(input);
    clip->m_Length = length;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(Bytes file) {
    return Open({.bytes = std::make_shared<const Bytes>(std::move(file))});
}

void AudioClip::LoadSamples() {
    if (m_Samples || m_Length > kLongestLoadedSeconds) return;
    Guarded(Name(), [this] {
        Samples samples;
        samples.reserve(static_cast<size_t>(m_Length * kAudioRate) + kAudioRate / 10);
        for (AudioDecoder decoder(m_Input); decoder.Read(samples);) continue;
        // Stored only after the whole clip is decoded, so a failure midway leaves no partial
        // samples.
        m_Samples = std::make_shared<const Samples>(std::move(samples));
    });
}

}  // namespace engine
