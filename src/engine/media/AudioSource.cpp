/*
 * Keeps a source's settings and, while a clip is in use, a Playback that does the playing. The
 * setters store their value and pass it on through ApplySettings, so changes are heard at once. A
 * null m_Playback means stopped; one that has ended may remain until the next Play or Stop.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>

#include "engine/media/AudioMixer.h"
#include "engine/media/Playback.h"

namespace engine {

void AudioSource::Reflect(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::m_Clip);
    type.Field("output", &AudioSource::m_Output);
    type.Field("loop", &AudioSource::m_Loop);
    type.Field("playOnWake", &AudioSource::m_PlayOnWake);
    // Volume and pitch go through their setters, so that values set by reflection are clamped too.
    type.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

// Defined here because the header only declares Playback, and the unique_ptr needs the whole type
// to delete it.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again does not interrupt it.
    if (clip != m_Clip) Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = std::clamp(pitch, 0.0f, 10.0f);
    ApplySettings();
}

void AudioSource::SetOutput(std::shared_ptr<AudioMixerGroup> group) {
    m_Output = std::move(group);
    ApplySettings();
}

void AudioSource::Play() {
    if (!m_Clip || !Enabled() || !Node()->ActiveInHierarchy()) return;
    m_Playback = std::make_unique<Playback>(m_Clip);
    // A new Playback knows nothing of this source's settings yet. Any earlier one was replaced,
    // and so stopped, on the line above.
    ApplySettings();
}

void AudioSource::Stop() {
    m_Playback = nullptr;
}

void AudioSource::Pause() {
    if (m_Playback) m_Playback->paused = true;
}

void AudioSource::Resume() {
    if (m_Playback) m_Playback->paused = false;
}

bool AudioSource::IsPlaying() const {
    return m_Playback && !m_Playback->HasEnded() && !m_Playback->paused;
}

float AudioSource::Position() const {
    return m_Playback && !m_Playback->HasEnded() ? static_cast<float>(m_Playback->Position()) : 0;
}

void AudioSource::OnEnable() {
    if (m_PlayOnWake) Play();
}

void AudioSource::ApplySettings() {
    if (!m_Playback) return;
    // A volume of 0.5 in a group with gain 0.4 plays at 0.2.
    m_Playback->gain = m_Volume * (m_Output ? m_Output->Gain() : 1);
    m_Playback->pitch = m_Pitch;
    m_Playback->loop = m_Loop;
}

}  // namespace engine
