#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

/// Plays the catalogue's sounds for clips. A handle is a catalogue number, and -1 for an unknown name.
class TimelineSound {
public:
    enum class BgmStep { None, BgmChange };
    using AudioClip = std::shared_ptr<engine::AudioClip>;

    void Init();
    void Update(float delta);

    /// By name it loops; by number it plays once.
    int BGM_Play(std::string_view toneName);
    int BGM_Play(int soundID, float fadeTime);
    /// Stops whichever music plays.
    void BGM_Stop(int hdl);
    void BGM_AllStop(float fadeTime);

    int SE_Play(std::string_view toneName);
    int SE_Play(int soundID);
    void SE_Stop(int hdl);

    /// A voice is played as a sound effect, but stopped as a voice.
    int VOICE_Play(std::string_view toneName) { return SE_Play(toneName); }
    int VOICE_Play(int soundID) { return SE_Play(soundID); }
    void VOICE_Stop(int hdl);

    /// Stops that sound effect at once.
    void Stop(std::string_view toneName, float fadeTime);
    /// The handle that the name has, playing or not. One that contains "SE_" loses its first three
    /// characters.
    int GetPlayingHandle(std::string_view toneName) const;

    // The sound manager has no counterpart of these, so they do nothing.

    int BGM_Play(const AudioClip&, bool /*loop*/, float /*volume*/) { return -1; }
    int SE_Play(const AudioClip&, bool /*loop*/, float /*volume*/) { return -1; }
    int VOICE_Play(const AudioClip&, bool /*loop*/, float /*volume*/) { return -1; }
    int BGM_PlayReturn(int /*soundID*/, float /*fadeTime*/, float /*volume*/) { return m_BgmPlayingHandle; }
    void BGM_SetVolume(float /*volume*/, float /*fadeTime*/) {}

private:
    BgmStep m_BgmStep = BgmStep::None;
    std::vector<int> m_BgmPlayingHandleTbl;
    int m_BgmPlayingHandle = -1;
    float m_BgmVolumeFadeTime = 0.0f;  ///< Nothing reads it, as the volume clips do nothing.
};
