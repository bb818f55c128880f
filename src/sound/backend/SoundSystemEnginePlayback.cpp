/*
 * Turns loaded sounds into playing ones and keeps the audio sources in step with the stored
 * volumes and speeds. A play call checks that the entry is ready, picks a pool by resource name
 * and starts a free source, or one taken from an older sound. The source then stays busy until it
 * is stopped or the late update sees that it has ended, and a paused source is kept. Volume and
 * speed setters store a clamped factor first, and the reflection methods then multiply the factors
 * and write the result to the sources.
 */
#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/media/AudioSource.h"
#include "sound/backend/SoundSystemEngine.h"

using engine::Log;
using engine::Tween;

namespace {

/// A source whose position is this far behind the time since it started no longer counts as playing.
constexpr float kLongestLagSeconds = 2;

bool Lists(const std::vector<std::string>& names, const SoundInfo& info) {
    return std::ranges::count(names, info.ResourceName()) > 0;
}

// Sets the starting volume at once, so the sound is not heard at its old level before the first
// step. The callback holds its own handle to the source.
Tween FadeVolume(const engine::Ref<engine::AudioSource>& audio, float from, float to, float seconds) {
    audio->SetVolume(from);
    return Tween::To(from, to, seconds, [audio](float volume) { audio->SetVolume(volume); });
}

}  // namespace

void SoundSystemEngine::NotImplemented() {
    throw std::logic_error("this volume cannot be faded: not implemented");
}

void SoundSystemEngine::AudioSourceStatus::Reset() {
    Info = nullptr;
    IsPause = false;
}

void SoundSystemEngine::OnLateUpdate() {
    // Uses Reset and not Release: Release would remove from the very list that remove_if is
    // walking, and these sources have already ended.
    m_PlayAudioList.remove_if([](AudioSourceStatus* source) {
        if (source->AudioSource->IsPlaying() || source->IsPause) return false;
        source->Reset();
        return true;
    });
}

// Playing

std::shared_ptr<SoundInfoEngine> SoundSystemEngine::Playable(std::string_view funcName,
                                                             const SOUND_STATUS& status, int id) {
    // A kind without plain sources is passed over quietly. Find logs an unknown id, and after it
    // the slot is known to be filled.
    if (status.m_Sources->empty() || !status.Find(funcName, id)) return nullptr;
    if (status.m_LoadList[id]->IsLoadEnd()) return status.m_LoadList[id];
    Log::Error("{}() ロードが終了していません。id = {}", funcName, id);
    return nullptr;
}

SoundSystemEngine::AudioSourceStatus* SoundSystemEngine::LookupEmptySource(AudioSourceStatusList& list,
                                                                           bool takesLoops) {
    AudioSourceStatus* oldest = nullptr;
    for (AudioSourceStatus& source : list) {
        // A free source wins at once, so a sound is cut off only when the whole list is busy.
        if (!source.Info) return &source;
        if (source.AudioSource->Loop() && !takesLoops) continue;
        // On equal times the later item wins: with start times 5, 3 and 3 the third source is
        // chosen.
        if (!oldest || source.PlayTime <= oldest->PlayTime) oldest = &source;
    }
    // Stopping by id releases all sources in this list that play the same file. The id is copied
    // before Info is cleared, and `oldest` stays valid because the list itself does not change.
    if (oldest) Stop(list, oldest->Info->Id());
    return oldest;
}

// Without `isLoop` the source keeps its own flag, and even a looping sound gives way.
SoundSystemEngine::AudioSourceStatus* SoundSystemEngine::Start(std::string_view funcName,
                                                               const SOUND_STATUS& status,
                                                               AudioSourceStatusList& list,
                                                               std::shared_ptr<SoundInfoEngine> info,
                                                               std::optional<bool> isLoop) {
    AudioSourceStatus* source = LookupEmptySource(list, !isLoop.has_value());
    // Reached when the list is empty, or when all its sources are busy with loops and loops may
    // not be taken.
    if (!source) {
        Log::Error("{}() 再生数オーバー id = {} / 総数 = {}", funcName, info->Id(), list.size());
        return nullptr;
    }
    source->Info = std::move(info);
    source->PlayTime = engine::WallClock::Now();
    // Info has to be set before this, or the new sound would start at the file factor 1. A vocal,
    // boosted or system source is not in the kind's plain list and keeps its own volume.
    ReflectionVolume(status);
    if (isLoop) source->AudioSource->SetLoop(*isLoop);
    source->AudioSource->SetClip(source->Info->Clip());
    source->AudioSource->Play();
    m_PlayAudioList.push_back(source);
    return source;
}

void SoundSystemEngine::PlayBGM(int id, bool isLoop, float fadeInTime) {
    const auto info = Playable("PlayBGM", m_StatusBGM, id);
    if (!info) return;
    auto& list = Lists(FileListVocalBGM, *info) ? m_AudioSourceVocalBGMList : m_AudioSourceBGMList;
    const AudioSourceStatus* source = Start("PlayBGM", m_StatusBGM, list, info, isLoop);
    // The target is read after Start has worked out the volume, and before FadeVolume sets the
    // source to 0.
    if (source && fadeInTime > 0)
        FadeVolume(source->AudioSource, 0, source->AudioSource->Volume(), fadeInTime);
}

void SoundSystemEngine::PlaySE(int id, bool isLoop) {
    const auto info = Playable("PlaySE", m_StatusSE, id);
    if (!info) return;
    // The system list is asked first, so a name that stands in both lists plays on a system
    // source.
    auto& list = Lists(FileListSystemSE, *info)  ? m_AudioSourceSystemSEList
                 : Lists(FileListBoostSE, *info) ? m_AudioSourceBoostSEList
                                                 : m_AudioSourceSEList;
    Start("PlaySE", m_StatusSE, list, info, isLoop);
}

void SoundSystemEngine::PlayVoice(int id) {
    const auto info = Playable("PlayVoice", m_StatusVoice, id);
    // Without a loop flag the source keeps its own setting, and when all sources are busy the
    // oldest voice always gives way.
    if (info) Start("PlayVoice", m_StatusVoice, m_AudioSourceVoiceList, info, std::nullopt);
}

std::shared_ptr<engine::AudioClip> SoundSystemEngine::GetAudioClipVoice(int id) const {
    const auto info = Playable("PlayVoice", m_StatusVoice, id);
    return info ? info->Clip() : nullptr;
}

// Stopping and pausing

void SoundSystemEngine::Release(AudioSourceStatus& source) {
    m_PlayAudioList.remove(&source);
    source.AudioSource->Stop();
    source.Reset();
}

void SoundSystemEngine::Stop(AudioSourceStatusList& list, std::optional<int> id) {
    // Release changes the records but not the list itself, so the loop can go on.
    for (AudioSourceStatus& source : list) {
        if (source.Holds(id)) Release(source);
    }
}

void SoundSystemEngine::StopBGM() {
    Stop(m_AudioSourceBGMList);
    Stop(m_AudioSourceVocalBGMList);
}

void SoundSystemEngine::StopBGM(float fadeOutTime) {
    if (fadeOutTime <= 0) return StopBGM();
    for (AudioSourceStatusList* list : {&m_AudioSourceBGMList, &m_AudioSourceVocalBGMList}) {
        for (AudioSourceStatus& source : *list) {
            if (!source.Info) continue;
            // The current volume is the starting point, so the fade begins without a jump. The
            // callback may keep a reference to `source` because the lists do not grow after Init.
            FadeVolume(source.AudioSource, source.AudioSource->Volume(), 0, fadeOutTime)
                .SetOwner(this)
                .OnComplete([this, &source] {
                    Release(source);
                    // Nothing else would turn a vocal source up again.
                    source.AudioSource->SetVolume(source.TemplateVolume);
                });
        }
    }
}

void SoundSystemEngine::Pause(AudioSourceStatusList& list, std::optional<int> id) {
    for (AudioSourceStatus& source : list) {
        // A source that has already ended must not be marked as paused, because OnLateUpdate would
        // then keep it busy.
        if (!source.Holds(id) || !source.AudioSource->IsPlaying()) continue;
        source.AudioSource->Pause();
        source.IsPause = true;
    }
}

void SoundSystemEngine::Restart(AudioSourceStatusList& list, std::optional<int> id) {
    for (AudioSourceStatus& source : list) {
        if (!source.Holds(id)) continue;
        source.AudioSource->Resume();
        // With the mark gone, OnLateUpdate can free the source again once it ends.
        source.IsPause = false;
    }
}

const SoundSystemEngine::AudioSourceStatus* SoundSystemEngine::FirstBusy(const AudioSourceStatusList& list,
                                                                         std::optional<int> id) {
    const auto found =
        std::ranges::find_if(list, [id](const AudioSourceStatus& source) { return source.Holds(id); });
    return found == list.end() ? nullptr : &*found;
}

bool SoundSystemEngine::IsPlaying(const AudioSourceStatusList& list, std::optional<int> id) {
    const AudioSourceStatus* source = FirstBusy(list, id);
    if (!source || !source->AudioSource->IsPlaying()) return false;
    const std::chrono::duration<float> elapsed = engine::WallClock::Now() - source->PlayTime;
    // With an id it is enough that the source plays. Without one the lag counts too: at position
    // 3, 4 seconds after the start give true (4 < 5) and 6 seconds give false.
    return id.has_value() || elapsed.count() < source->AudioSource->Position() + kLongestLagSeconds;
}

bool SoundSystemEngine::IsPause(const AudioSourceStatusList& list, std::optional<int> id) {
    const AudioSourceStatus* source = FirstBusy(list, id);
    return source && source->IsPause;
}

// Volume

void SoundSystemEngine::SetMasterVolume(float volume) {
    // Clamped before it is stored, so GetMasterVolume may return another value than the one passed
    // in.
    m_MasterVolume = ClampVolume(volume);
    for (const SOUND_STATUS* status : {&m_StatusBGM, &m_StatusSE, &m_StatusVoice}) ReflectionVolume(*status);
}

void SoundSystemEngine::SetVolume(SOUND_STATUS& status, float volume, float fadeTime) {
    if (fadeTime > 0) {
        // Starts from the kind's current volume. Each step calls this method again without a fade
        // time, so it takes the branch below, which clamps, stores and applies the value.
        Tween::To(status.m_MasterVolume, volume, fadeTime,
                  [this, &status](float value) { SetVolume(status, value); })
            .SetEase(engine::Ease::InCirc)
            .SetOwner(this);
        return;
    }
    status.m_MasterVolume = ClampVolume(volume);
    ReflectionVolume(status);
}

void SoundSystemEngine::SetFileVolume(std::string_view funcName, SOUND_STATUS& status, int id, float volume) {
    SoundInfoEngine* info = status.Find(funcName, id);
    // The placeholder is shared by all files that are still loading.
    if (!info || info == SoundInfoEngine::Void().get()) return;
    info->SetVolume(ClampVolume(volume));
    ReflectionVolume(status);
}

void SoundSystemEngine::ReflectionVolume(const SOUND_STATUS& status) const {
    for (const AudioSourceStatus& source : *status.m_Sources) {
        // A file volume of 0.5, an overall 0.8 and a kind volume of 0.5 give 0.2. A free source
        // counts as file volume 1 and gets 0.4.
        source.AudioSource->SetVolume((source.Info ? source.Info->Volume() : 1) * m_MasterVolume *
                                      status.m_MasterVolume);
    }
}

// Speed

void SoundSystemEngine::SetMasterSpeed(float speed) {
    m_AllSpeed = ClampSpeed(speed);
    for (const SOUND_STATUS* status : {&m_StatusBGM, &m_StatusSE, &m_StatusVoice}) ReflectionSpeed(*status);
}

void SoundSystemEngine::SetSpeed(SOUND_STATUS& status, float speed) {
    status.m_Speed = ClampSpeed(speed);
    ReflectionSpeed(status);
}

void SoundSystemEngine::SetSpeedBGM(int id, float speed) {
    // An unknown id or a sound still loading changes nothing, so the sources are left alone.
    if (SetFileSpeed("SetSpeedBGM", m_StatusBGM, id, speed)) ReflectionSpeed(m_StatusBGM);
}

void SoundSystemEngine::SetSpeedVoice(int id, float speed) {
    if (SetFileSpeed("SetSpeedVoice", m_StatusVoice, id, speed)) ReflectionSpeed(m_StatusVoice);
}

bool SoundSystemEngine::SetFileSpeed(std::string_view funcName, SOUND_STATUS& status, int id, float speed) {
    SoundInfoEngine* info = status.Find(funcName, id);
    // The placeholder is shared, so a speed stored in it would show up for all sounds that are
    // still loading.
    if (!info || info == SoundInfoEngine::Void().get()) return false;
    info->SetSpeed(ClampSpeed(speed));
    return true;
}

void SoundSystemEngine::ReflectionSpeed(const SOUND_STATUS& status) const {
    for (const AudioSourceStatus& source : *status.m_Sources) {
        // Speed is applied as pitch: a file speed of 1.5, an overall 1 and a kind speed of 2 give
        // 3, and a free source gets 2.
        source.AudioSource->SetPitch((source.Info ? source.Info->Speed() : 1) * m_AllSpeed * status.m_Speed);
    }
}
