/*
 * Runs music tracks and voices as small state machines that move only when Update is called. Each
 * Update repeats the current job until the state stops changing, so several steps can pass in one
 * frame. Both kinds end in DESTROY, which IsFinished reports, and keep their resources until
 * Dispose is called.
 */
#include "sound/SoundTasks.h"

#include <algorithm>

#include "content/QelLoadAssets.h"
#include "core/system/QelEngineCore.h"
#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "sound/MixerChannel.h"

namespace QelEngineBase {

// Only records the request. The source starts when Update reaches the STOP job, which waits for
// m_IsPlaying.
void SoundManager::CoTaskBgm::Play(bool isLoop, float fadeInTime) {
    m_FadeTimer = fadeInTime;
    m_Timer = 0;
    m_IsPlaying = true;
    m_IsLoop = isLoop;
}

void SoundManager::CoTaskBgm::Stop(float fadeOutTime) {
    m_FadeTimer = fadeOutTime;
    m_Timer = 0;
    // Before its first step a track has no source, and nothing to fade.
    if (fadeOutTime != 0 && m_Source) {
        m_Jobno = JOBNO::FADE_OUT;
    } else {
        Finish();
    }
}

void SoundManager::CoTaskBgm::Update() {
    // Starting from DESTROY makes a finished task do nothing. A new track without a fade goes
    // LOAD, WAIT, STOP, PLAYING in its first Update, then runs PLAYING once more to set the
    // volume.
    for (JOBNO before = JOBNO::DESTROY; before != m_Jobno;) {
        before = m_Jobno;
        RunJob();
    }
    // Time is added after the jobs, so a fade-in's first step sees 0 and starts silent. Unscaled
    // time keeps fades independent of the game's time scale.
    m_Timer += engine::FrameClock::UnscaledDelta();
}

void SoundManager::CoTaskBgm::RunJob() {
    switch (m_Jobno) {
        case JOBNO::LOAD:
            LoadClip();
            m_Jobno = JOBNO::WAIT;
            break;
        case JOBNO::WAIT:
            CreateSource();
            m_Jobno = JOBNO::STOP;
            break;
        case JOBNO::STOP:
            if (!m_IsPlaying) break;
            m_Source->Play();
            // A zero length must skip FADE_IN, because FadeRatio divides by it.
            m_Jobno = m_FadeTimer != 0 ? JOBNO::FADE_IN : JOBNO::PLAYING;
            break;
        case JOBNO::FADE_IN:
            // With a fade of 2 seconds and a volume of 0.5, the source gets 0.25 after 1 second.
            m_Source->SetVolume(FadeRatio() * m_Data.Volume);
            if (FadeRatio() == 1) m_Jobno = JOBNO::PLAYING;
            break;
        // Setting the volume on every Update is what carries a later SetVolume to the source.
        case JOBNO::PLAYING: m_Source->SetVolume(m_Data.Volume); break;
        case JOBNO::FADE_OUT:
            m_Source->SetVolume((1 - FadeRatio()) * m_Data.Volume);
            if (FadeRatio() == 1) Finish();
            break;
        case JOBNO::DESTROY: break;
    }
}

// A failed load is logged and leaves the clip null; the track still goes on to the next job.
void SoundManager::CoTaskBgm::LoadClip() {
    const std::string path = m_Data.SoundFile.Text();
    m_Clip = QelLoadAssets::LoadAt<engine::AudioClip>(path);
    if (!m_Clip) engine::Log::Error("{} cannot load the music {}", CLASS_NAME, path);
}

// Without a mixer or a matching group the error is logged and the source gets a null output. The
// loop flag is read here, so Play must come before the first Update for it to count.
void SoundManager::CoTaskBgm::CreateSource() {
    const auto mixer = QelEngineCore::I()->MainAudioMixer();
    const auto groups = mixer ? mixer->FindGroups(m_MixerChannel) : engine::AudioMixer::Groups();
    if (groups.empty()) engine::Log::Error("{} finds no mixer group {}", CLASS_NAME, m_MixerChannel);

    const auto node = engine::SceneNode::Create("BgmAudioSource");
    node->MakePersistent();
    m_Source = node->AddComponent<engine::AudioSource>();
    m_Source->SetOutput(groups.empty() ? nullptr : groups.front());
    m_Source->SetClip(m_Clip);
    m_Source->SetLoop(m_IsLoop);
}

// Both fade jobs are entered only with a nonzero length. Clamping yields exactly 1 once the time
// is up, which the comparisons with 1 in RunJob depend on.
float SoundManager::CoTaskBgm::FadeRatio() const {
    return std::clamp(m_Timer / m_FadeTimer, 0.0f, 1.0f);
}

// Ends the track but keeps its node and clip, which Dispose gives up.
void SoundManager::CoTaskBgm::Finish() {
    if (m_Source) m_Source->Stop();
    m_IsPlaying = false;
    m_Jobno = JOBNO::DESTROY;
}

void SoundManager::CoTaskBgm::Pause() {
    if (m_Source) m_Source->Pause();
}

void SoundManager::CoTaskBgm::Resume() {
    if (m_Source) m_Source->Resume();
}

void SoundManager::CoTaskBgm::Dispose() {
    m_Clip = nullptr;
    if (m_Source) m_Source->Node()->DestroyNow();
}

// Every load is requested at once, in the order of m_Data, so one index serves both lists.
SoundManager::CoTaskVoice::CoTaskVoice(std::vector<SoundData> data) : m_Data(std::move(data)) {
    for (const SoundData& row : m_Data) {
        m_LoadHandle.push_back(QelEngineAudioPlayer::I()->Load(row.SoundFile, row.Volume));
    }
}

void SoundManager::CoTaskVoice::Update() {
    for (JOBNO before = JOBNO::DESTROY; before != m_Jobno;) {
        before = m_Jobno;
        RunJob();
    }
}

void SoundManager::CoTaskVoice::RunJob() {
    const auto isLoadEnd = [](LOADER_HANDLE loader) { return QelEngineAudioPlayer::I()->IsLoadEnd(loader); };
    switch (m_Jobno) {
        case JOBNO::LOAD: m_Jobno = JOBNO::WAIT; break;
        case JOBNO::WAIT:
            // Waits for all the files, so no gap for loading falls between them. An empty list
            // passes at once and ends in PlayNext.
            if (std::ranges::all_of(m_LoadHandle, isLoadEnd)) m_Jobno = JOBNO::STOP;
            break;
        case JOBNO::STOP: PlayNext(); break;
        case JOBNO::PLAYING:
            if (QelEngineAudioPlayer::I()->IsPlaying(m_SoundPlayerID)) break;
            // The end of a file is found by polling. The state change makes Update loop again, so
            // the next file starts in the same call.
            ++m_PlayIndex;
            m_Jobno = JOBNO::STOP;
            break;
        case JOBNO::DESTROY: break;
    }
}

void SoundManager::CoTaskVoice::PlayNext() {
    // A stop requested during loading also ends here, before any file has been played.
    if (m_PlayIndex >= m_Data.size() || m_StopRequest) {
        m_SoundPlayerID = QelEngineAudioPlayer::INVALID_PLAYER_ID;
        m_Jobno = JOBNO::DESTROY;
        return;
    }
    m_SoundPlayerID =
        QelEngineAudioPlayer::I()->Play(m_LoadHandle[m_PlayIndex], MixerChannel::kVoice, m_IsLoop);
    // Each file gets a new player, so the volume kept from an earlier SetVolume has to be applied
    // again.
    SetVolume(m_Volume);
    m_Jobno = JOBNO::PLAYING;
}

void SoundManager::CoTaskVoice::Stop() {
    if (m_Jobno == JOBNO::LOAD || m_Jobno == JOBNO::WAIT) {
        m_StopRequest = true;
        return;
    }
    // Clearing the player's id also makes GetPath return the empty address from now on.
    QelEngineAudioPlayer::I()->Stop(std::exchange(m_SoundPlayerID, QelEngineAudioPlayer::INVALID_PLAYER_ID));
    m_Jobno = JOBNO::DESTROY;
}

// A valid player id implies that m_PlayIndex is in range, because PlayNext clears the id when the
// index runs past the end.
ASSET_PATH SoundManager::CoTaskVoice::GetPath() const {
    return m_SoundPlayerID != QelEngineAudioPlayer::INVALID_PLAYER_ID ? m_Data[m_PlayIndex].SoundFile
                                                                      : ASSET_PATH();
}

void SoundManager::CoTaskVoice::SetVolume(float volume) {
    QelEngineAudioPlayer::I()->SetVolume(m_SoundPlayerID, volume);
    m_Volume = volume;
}

// Taking the handles out of the list first means that a second call releases nothing.
void SoundManager::CoTaskVoice::Dispose() {
    for (const LOADER_HANDLE loader : std::exchange(m_LoadHandle, {}))
        QelEngineAudioPlayer::I()->Release(loader);
}

}  // namespace QelEngineBase
