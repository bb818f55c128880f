#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class Playback;

/// Plays one clip at a time, from no place in particular and regardless of game time. Idle, it costs nothing.
/// Disabling or destroying it stops the sound.
class AudioSource : public Component {
public:
    static void Reflect(Type<AudioSource>& type);
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    /// Another clip stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    /// Clamped to 0..1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    /// Clamped to 0..10.
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    /// Without a group, the sound goes straight to the output.
    const std::shared_ptr<AudioMixerGroup>& Output() const { return m_Output; }
    void SetOutput(std::shared_ptr<AudioMixerGroup> group);
    void SetPlayOnWake(bool play) { m_PlayOnWake = play; }

    /// From the start. It does nothing without a clip, or while the source is disabled or inactive.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// True from Play until the sound is paused, stopped or over.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 once it is stopped or over.
    float Position() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void ApplySettings();

    std::shared_ptr<AudioClip> m_Clip;
    std::shared_ptr<AudioMixerGroup> m_Output;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loop = false;
    bool m_PlayOnWake = false;
    std::unique_ptr<Playback> m_Playback;
};

}  // namespace engine
