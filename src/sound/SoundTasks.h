#pragma once

#include "sound/SoundManager.h"

namespace engine {
class AudioSource;
}

namespace QelEngineBase {

/// One music track, on an audio source of its own.
class SoundManager::CoTaskBgm {
public:
    CoTaskBgm(SoundData data, std::string mixerChannel)
        : m_Data(std::move(data)), m_MixerChannel(std::move(mixerChannel)) {}

    void Play(bool isLoop, float fadeInTime);
    void Stop(float fadeOutTime);
    void Update();
    void Pause();
    void Resume();
    void SetVolume(float volume) { m_Data.Volume = volume; }
    float GetVolume() const { return m_Data.Volume; }
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsPlaying(const ASSET_PATH& path) const { return m_IsPlaying && m_Data.SoundFile == path; }
    bool IsFinished() const { return m_Jobno == JOBNO::DESTROY; }
    void Dispose();

private:
    enum class JOBNO { LOAD, WAIT, STOP, FADE_IN, PLAYING, FADE_OUT, DESTROY };

    void RunJob();
    void LoadClip();
    void CreateSource();
    float FadeRatio() const;
    void Finish();

    JOBNO m_Jobno = JOBNO::LOAD;
    float m_Timer = 0;      ///< Unscaled seconds since Play or Stop.
    float m_FadeTimer = 0;  ///< The fade's length; 0 for none.
    SoundData m_Data;
    engine::Ref<engine::AudioSource> m_Source;
    std::shared_ptr<engine::AudioClip> m_Clip;
    bool m_IsPlaying = false;
    bool m_IsLoop = false;
    std::string m_MixerChannel;
};

/// Loads voice files through the channel pool and plays them one after another.
class SoundManager::CoTaskVoice {
public:
    explicit CoTaskVoice(std::vector<SoundData> data);

    void Update();
    /// A task that is still loading ends, unheard, once its loads have.
    void Stop();
    bool IsPlaying() const { return !IsFinished(); }
    bool IsFinished() const { return m_Jobno == JOBNO::DESTROY; }
    /// The empty address unless a file is being heard.
    ASSET_PATH GetPath() const;
    void SetVolume(float volume);
    void Dispose();

private:
    enum class JOBNO { LOAD, WAIT, STOP, PLAYING, DESTROY };

    void RunJob();
    void PlayNext();

    JOBNO m_Jobno = JOBNO::LOAD;
    std::vector<SoundData> m_Data;
    std::vector<LOADER_HANDLE> m_LoadHandle;
    QelEngineAudioPlayer::PLAYER_HANDLE m_SoundPlayerID = QelEngineAudioPlayer::INVALID_PLAYER_ID;
    bool m_IsLoop = false;
    float m_Volume = 1;
    size_t m_PlayIndex = 0;
    bool m_StopRequest = false;
};

}  // namespace QelEngineBase
