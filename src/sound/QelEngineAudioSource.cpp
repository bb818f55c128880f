/*
 * Plays one sound at a time on the engine's audio source. Play stores the handles and the base
 * volume, sets the source up and raises a flag; Stop lowers it, and the late update calls Stop
 * once the source has ended by itself.
 */
#include "sound/QelEngineAudioSource.h"

#include "engine/base/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

namespace QelEngineBase {

void QelEngineAudioSource::OnStart() {
    Instance = GetComponent<engine::AudioSource>();
    // Sounds start only through Play, so the source must not start on its own.
    Instance->SetPlayOnWake(false);
}

void QelEngineAudioSource::OnLateUpdate() {
    if (m_IsPlaying && !Instance->IsPlaying()) Stop();
}

void QelEngineAudioSource::Play(LOADER_HANDLE loaderID, PLAYER_HANDLE playerID,
                                std::shared_ptr<engine::AudioClip> clip,
                                std::shared_ptr<engine::AudioMixerGroup> mixerChannel, bool isLoop,
                                float defVolume) {
    if (Instance->IsPlaying()) {
        engine::Log::Error("{} 再生中のサウンドがキャンセルされました。{}", LOG_PREFIX,
                           Instance->Clip()->Name());
        Stop();
    }
    m_LoaderID = loaderID;
    m_PlayerID = playerID;
    m_OrigVolume = defVolume;
    Instance->SetClip(std::move(clip));
    Instance->SetLoop(isLoop);
    Instance->SetVolume(defVolume);
    Instance->SetOutput(std::move(mixerChannel));
    Instance->Play();
    m_IsPlaying = true;
}

void QelEngineAudioSource::Stop() {
    Instance->Stop();
    m_IsPlaying = false;
}

void QelEngineAudioSource::SetVolume(float volume) {
    // Starts from the stored volume, so calls do not add up: 0.8 with 0.5 gives 0.4, however often
    // it is repeated.
    Instance->SetVolume(m_OrigVolume * volume);
}

const engine::AudioMixerGroup* QelEngineAudioSource::GetAudioMixerGroup() const {
    return Instance->Output().get();
}

}  // namespace QelEngineBase
