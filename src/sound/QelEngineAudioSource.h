/*
 * Declares the component that stands between the player's channel lists and an engine audio
 * source, and that remembers which loader and which play it serves.
 */
#pragma once

#include "sound/QelEngineAudioPlayer.h"

namespace engine {
class AudioSource;
}

namespace QelEngineBase {

/// One channel of the pool. It drives the audio source on its node.
class QelEngineAudioSource : public QelBaseAgent {
public:
    using LOADER_HANDLE = QelEngineAudioPlayer::LOADER_HANDLE;
    using PLAYER_HANDLE = QelEngineAudioPlayer::PLAYER_HANDLE;

    static constexpr std::string_view LOG_PREFIX = QelEngineAudioPlayer::LOG_PREFIX;

    void Play(LOADER_HANDLE loaderID, PLAYER_HANDLE playerID, std::shared_ptr<engine::AudioClip> clip,
              std::shared_ptr<engine::AudioMixerGroup> mixerChannel, bool isLoop, float defVolume);
    void Stop();
    /// Multiplies the volume that Play was given.
    void SetVolume(float volume);
    // The channel's own flag, which can stay true for a moment after the source has ended, until
    // the late update.
    bool IsPlaying() const { return m_IsPlaying; }
    const engine::AudioMixerGroup* GetAudioMixerGroup() const;

    // Still valid after Stop, because the player reads it afterwards to free the channel.
    LOADER_HANDLE LoaderID() const { return m_LoaderID; }
    PLAYER_HANDLE PlayerID() const { return m_PlayerID; }

private:
    void OnStart() override;
    void OnLateUpdate() override;

    LOADER_HANDLE m_LoaderID = QelEngineAudioPlayer::INVALID_LOADER_ID;
    PLAYER_HANDLE m_PlayerID = QelEngineAudioPlayer::INVALID_PLAYER_ID;
    bool m_IsPlaying = false;
    float m_OrigVolume = 0;
    // Set in OnStart, which must run before the first Play.
    engine::Ref<engine::AudioSource> Instance;
};

}  // namespace QelEngineBase
