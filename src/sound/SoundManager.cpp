/*
 * Turns sound numbers, paths and names into catalogue rows and plays them as music, effects or
 * voices. Music and voices run as tasks, one current task for each; effects go to the audio
 * player's pool under the loaders kept in m_LoadSEList. A task that is stopped or replaced moves
 * to a dust box, where it is updated until it has finished and is then disposed of. Update drives
 * all of this, along with the voice queue and the delayed effects, so it has to be called
 * regularly. Setup must come before catalogue lookups, and LoadSE before PlaySE.
 */
#include "sound/SoundManager.h"

#include <algorithm>
#include <set>

#include "core/time/QelTimer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "sound/MixerChannel.h"
#include "sound/SoundTasks.h"
#include "sound/backend/SoundSystemBase.h"

namespace QelEngineBase {
namespace {

using engine::Log;

/// The last is the current one. A replaced one is kept, because callers may still point at it.
std::list<SoundManager>& Instances() {
    return engine::Engine::Service<std::list<SoundManager>>();
}

QelEngineAudioPlayer& Pool() {
    return *QelEngineAudioPlayer::I();
}

template <class Task>
void UpdateDustBox(std::vector<std::unique_ptr<Task>>& tasks) {
    // Runs from the back so that erasing an entry does not shift those still to be visited. The
    // index is signed because it ends at -1, which is also where an empty list starts.
    for (auto i = std::ssize(tasks) - 1; i >= 0; --i) {
        tasks[i]->Update();
        if (!tasks[i]->IsFinished()) continue;
        tasks[i]->Dispose();
        tasks.erase(tasks.begin() + i);
    }
}

}  // namespace

// A second call logs an error but still adds a manager, and I() returns that one from then on.
void SoundManager::Create(SoundSystemBase* soundSystemBase) {
    if (IsCreate()) Log::Error("SoundManager 既に生成済みです！");
    Instances().emplace_back(soundSystemBase);
}

bool SoundManager::IsCreate() {
    return !Instances().empty();
}

SoundManager* SoundManager::I() {
    if (IsCreate()) return &Instances().back();
    Log::Error("SoundManager インスタンスが生成されていません！");
    return nullptr;
}

SoundManager::SoundManager(SoundSystemBase* soundSystemBase) : m_SoundSystem(soundSystemBase) {}

SoundManager::~SoundManager() = default;

void SoundManager::Update() {
    // At most one queued line starts per call, and only once the current voice has stopped
    // playing.
    if (!IsPlayingVoice() && !m_PlayVoiceList.empty()) {
        PlayVoice(m_PlayVoiceList.front());
        m_PlayVoiceList.erase(m_PlayVoiceList.begin());
    }
    UpdateDelayedSE();
    if (m_CoTaskBgm) m_CoTaskBgm->Update();
    if (m_CoTaskVoice) m_CoTaskVoice->Update();
    UpdateDustBox(m_DustBox);
    // The exchange empties the member before Dispose runs, and the task is deleted at the end of
    // the statement. Voices cut short do not come this way but through m_VoiceDustBox.
    if (m_CoTaskVoice && m_CoTaskVoice->IsFinished()) std::exchange(m_CoTaskVoice, nullptr)->Dispose();
    UpdateDustBox(m_VoiceDustBox);
}

// The catalogue

const SoundData* SoundManager::FindRow(int soundNo) const {
    // Rows from Setup come before the built-in music, so a number found in both gives the one from
    // Setup.
    const SoundData* row = m_SoundData.List.Find(soundNo);
    return row ? row : SoundNo::BgmList().Find(soundNo);
}

// Searches the tables in the same order as FindRow and takes the first match. Callers hand the
// result straight to FindRow, so no row may bear the number SE_NO_NONE.
int SoundManager::FindId(const std::function<bool(const SoundData&)>& matches) const {
    for (const SoundTable* table : {&m_SoundData.List, &SoundNo::BgmList()}) {
        const auto found = std::ranges::find_if(table->Rows(), matches);
        if (found != table->Rows().end()) return found->SoundNo;
    }
    return SoundNo::SE_NO_NONE;
}

// The catalogue's volume wins over the argument: a path listed with 0.6 keeps 0.6 even when 1 is
// passed. Only an unlisted path gets a makeshift row with the given volume.
SoundData SoundManager::RowOf(const ASSET_PATH& path, float volume) const {
    return TryGetSoundInfo(GetId(path)).value_or(SoundData{.SoundFile = path, .Volume = volume});
}

std::optional<SoundData> SoundManager::TryGetSoundInfo(int soundNo) const {
    const SoundData* row = FindRow(soundNo);
    return row ? std::optional(*row) : std::nullopt;
}

ASSET_PATH SoundManager::GetSoundPath(int soundNo) const {
    const SoundData* row = FindRow(soundNo);
    return row ? row->SoundFile : ASSET_PATH();
}

int SoundManager::GetId(const ASSET_PATH& path) const {
    return FindId([&path](const SoundData& row) { return row.SoundFile == path; });
}

int SoundManager::GetId_FromName(std::string_view name) const {
    return FindId([name](const SoundData& row) { return row.SoundName == name; });
}

void SoundManager::Setup(const SoundTable& dataList) {
    // The catalogue is filled once; a second call logs an error and changes nothing.
    if (IsSetupEnd()) {
        Log::Error("{}サウンドデータは既に登録済みです！ : count = {}", CLASS_NAME,
                   m_SoundData.List.Rows().size());
        return;
    }
    m_SoundData.List.AddAll(dataList);
    // The set drops repeats and sorts, so rows of the groups 3, 1 and 3 register 1 and 3.
    // IsErrorSoundGroup accepts only groups listed here.
    std::set<int16_t> groups;
    for (const SoundData& row : dataList.Rows()) groups.insert(row.SoundGroup);
    m_SoundGroup.List.insert(m_SoundGroup.List.end(), groups.begin(), groups.end());
}

// The back end

void SoundManager::SetMasterVolume(float volume) {
    m_SoundSystem->SetMasterVolume(volume);
}
float SoundManager::GetMasterVolume() const {
    return m_SoundSystem->GetMasterVolume();
}
void SoundManager::StopAll() {
    m_SoundSystem->StopAll();
}

void SoundManager::DeleteAll() {
    // When the program ends, the back end's node may go before the caller's.
    if (m_SoundSystem) m_SoundSystem->DeleteAll();
    // Emptied so that a later LoadSE keeps its new loader instead of finding an old entry for the
    // path.
    m_LoadBGMList.clear();
    m_LoadSEList.clear();
    m_LoadVoiceList.clear();
}

bool SoundManager::IsLoadEnd() const {
    // Both are asked: the effects' check logs a loader that the pool no longer knows.
    const bool isLoadEndAll = m_SoundSystem->IsLoadEndAll();
    const bool isLoadEndSE = IsLoadEndSE();
    return isLoadEndAll && isLoadEndSE;
}

// Music

void SoundManager::PlayBGM(int soundNo, bool isLoop, float fadeInTime, bool bForce) {
    const SoundData* row = FindRow(soundNo);
    // Music that is already playing runs on untouched unless bForce is set. An unknown number also
    // leaves the current music alone.
    if (!row || (IsPlayingBGM(row->SoundFile) && !bForce)) return;
    // One time serves both fades, so the old music fades out while the new one fades in.
    StopBGM(fadeInTime);
    StartBGM(*row, isLoop, fadeInTime, bForce);
}

void SoundManager::PlayBGM(const ASSET_PATH& path, bool isLoop, float fadeInTime, bool bForce) {
    if (IsPlayingBGM(path) && !bForce) return;
    // Comes before the lookup, so a path that is not in the catalogue still ends the current
    // music, unlike an unknown number.
    StopBGM(fadeInTime);
    if (const SoundData* row = FindRow(GetId(path))) {
        StartBGM(*row, isLoop, fadeInTime, bForce);
    } else {
        Log::Error("サウンドファイルがサウンドテーブルの中に見つかりません。{}", path.Text());
    }
}

void SoundManager::StartBGM(const SoundData& row, bool isLoop, float fadeInTime, bool bForce) {
    // bForce does more than restart the music: it also selects the mixer group for vocal music.
    m_CoTaskBgm = std::make_unique<CoTaskBgm>(row, bForce ? MixerChannel::kVocalBgm : MixerChannel::kBgm);
    m_CoTaskBgm->Play(isLoop, fadeInTime);
}

void SoundManager::StopBGM(float fadeOutTime) {
    if (!m_CoTaskBgm) return;
    m_CoTaskBgm->Stop(fadeOutTime);
    // The fade goes on in the dust box. The member is null after the move, so IsPlayingBGM gives
    // false and GetVolumeBGM gives 0 while the old music is still fading.
    m_DustBox.push_back(std::move(m_CoTaskBgm));
}

void SoundManager::PauseBGM() {
    if (m_CoTaskBgm) m_CoTaskBgm->Pause();
}

void SoundManager::RestartBGM() {
    if (m_CoTaskBgm) m_CoTaskBgm->Resume();
}

void SoundManager::SetVolumeBGM(float volume, float /*fadeTime*/) {
    if (m_CoTaskBgm) m_CoTaskBgm->SetVolume(volume);
}

float SoundManager::GetVolumeBGM() const {
    return m_CoTaskBgm ? m_CoTaskBgm->GetVolume() : 0;
}
bool SoundManager::IsPlayingBGM() const {
    return m_CoTaskBgm && m_CoTaskBgm->IsPlaying();
}
bool SoundManager::IsPlayingBGM(const ASSET_PATH& path) const {
    return m_CoTaskBgm && m_CoTaskBgm->IsPlaying(path);
}

bool SoundManager::IsPlayingBGM(int soundNo) const {
    const SoundData* row = FindRow(soundNo);
    return row && IsPlayingBGM(row->SoundFile);
}

// Logs an error and gives -1 for music that is not in the list, whereas GetVoiceId gives -1
// silently.
int SoundManager::GetBGMId(const ASSET_PATH& path) const {
    const std::optional<int> id = FindLoaded(m_LoadBGMList, path);
    if (!id) Log::Error("{} ロードされていない BGM です！ : path = {}", CLASS_NAME, path.Text());
    return id.value_or(-1);
}

// Groups of effects

bool SoundManager::IsErrorSoundGroup(int16_t soundGroup) const {
    if (std::ranges::count(m_SoundGroup.List, soundGroup) > 0) return false;
    Log::Error("{} 存在しないグループです！ : soundGroup = {}", CLASS_NAME, soundGroup);
    return true;
}

std::optional<int16_t> SoundManager::GroupNamed(std::string_view name) const {
    const auto found = std::ranges::find(m_SoundGroup.ListName, name);
    if (found == m_SoundGroup.ListName.end()) return std::nullopt;
    // A name's position is its group number, so the third name stands for group 2.
    return static_cast<int16_t>(found - m_SoundGroup.ListName.begin());
}

SoundManager::GroupData& SoundManager::CollectGroup(int16_t soundGroup) {
    // The group's numbers are gathered on the first request and reused afterwards. An empty group
    // is stored too, so its error is logged only once.
    const auto [entry, isNew] = m_SoundGroupList.try_emplace(soundGroup);
    GroupData& group = entry->second;
    if (!isNew) return group;
    for (const SoundData& row : m_SoundData.List.Rows()) {
        if (row.SoundGroup == soundGroup) group.List.push_back(row.SoundNo);
    }
    if (group.List.empty()) {
        Log::Error(
            "{} 指定されたグループに設定されているサウンドデータがありませんでした！ : soundGroup = {}",
            CLASS_NAME, soundGroup);
    }
    return group;
}

std::optional<std::vector<int>> SoundManager::LoadSoundGroup(int16_t soundGroup) {
    if (IsErrorSoundGroup(soundGroup)) return std::nullopt;
    GroupData& group = CollectGroup(soundGroup);
    // Nullopt stands both for an unknown group and for one that is loaded already.
    if (group.IsLoaded) return std::nullopt;

    std::vector<int> loaded;
    for (const int soundNo : group.List) {
        // Needs no null check, as CollectGroup took these numbers from the catalogue itself.
        const SoundNo::TYPE type = FindRow(soundNo)->SoundType;
        if (type == SoundNo::TYPE::SE) LoadSE(soundNo);
        // Music is reported but not loaded here, and voices are left out. A group with effect 10,
        // music 11 and voice 12 loads 10 and returns 10 and 11.
        if (type != SoundNo::TYPE::VOICE) loaded.push_back(soundNo);
    }
    // Means that the loads were requested, not that they are done; IsLoadEndSE tells the latter.
    group.IsLoaded = true;
    return loaded;
}

std::optional<std::vector<int>> SoundManager::LoadSoundGroup(std::string_view soundGroupName) {
    if (const auto group = GroupNamed(soundGroupName)) LoadSoundGroup(*group);
    return std::nullopt;
}

bool SoundManager::IsLoadSoundGroup(int16_t soundGroup) const {
    return m_SoundGroupList.contains(soundGroup) && m_SoundGroupList.at(soundGroup).IsLoaded;
}

bool SoundManager::IsLoadSoundGroup(std::string_view soundGroupName) const {
    const auto group = GroupNamed(soundGroupName);
    // An unknown name counts as loaded, so code that waits for the group is not held up.
    return !group || IsLoadSoundGroup(*group);
}

void SoundManager::DeleteSoundGroup(int16_t soundGroup) {
    if (IsErrorSoundGroup(soundGroup) || !IsLoadSoundGroup(soundGroup)) return;
    GroupData& group = m_SoundGroupList.at(soundGroup);
    for (const int soundNo : group.List) {
        // Only effects are deleted, as only they were loaded with the group. The list of numbers
        // stays for the next load.
        if (FindRow(soundNo)->SoundType == SoundNo::TYPE::SE) DeleteSE(soundNo);
    }
    group.IsLoaded = false;
}

void SoundManager::DeleteSoundGroup(std::string_view soundGroupName) {
    if (const auto group = GroupNamed(soundGroupName)) DeleteSoundGroup(*group);
}

void SoundManager::SetVolumeSEGorup(int16_t soundGroup, float volume) {
    // Has no effect on a group that was never collected. The value is read when an effect starts,
    // so sounds already playing keep their volume.
    if (m_SoundGroupList.contains(soundGroup)) m_SoundGroupList.at(soundGroup).Volume = volume;
}

// Effects

void SoundManager::LoadSE(int soundNo) {
    if (const SoundData* row = FindRow(soundNo)) LoadSE(row->SoundFile, row->Volume);
}

void SoundManager::LoadSE(const ASSET_PATH& path, float volume) {
    const LOADER_HANDLE loader = Pool().Load(path, RowOf(path, volume).Volume);
    // A path keeps its first loader and the new one is released, so the list has one entry per
    // file and DeleteSE has one loader to release.
    if (FindLoaded(m_LoadSEList, path)) {
        Pool().Release(loader);
    } else {
        m_LoadSEList.emplace_back(path, loader);
    }
}

SoundManager::LOADER_HANDLE SoundManager::GetSEId(const ASSET_PATH& path) const {
    return FindLoaded(m_LoadSEList, path).value_or(QelEngineAudioPlayer::INVALID_LOADER_ID);
}

bool SoundManager::IsLoadEndSE() const {
    // With no effects in the list this is true.
    return std::ranges::all_of(m_LoadSEList,
                               [](const auto& entry) { return Pool().IsLoadEnd(entry.second); });
}

void SoundManager::DeleteSE() {
    for (const auto& [path, loader] : m_LoadSEList) Pool().Release(loader);
    m_LoadSEList.clear();
}

void SoundManager::DeleteSE(const ASSET_PATH& path) {
    // The handle is a copy, so it can still be compared after the pool has released it.
    const auto loader = FindLoaded(m_LoadSEList, path);
    if (!loader) return;
    Pool().Release(*loader);
    std::erase_if(m_LoadSEList, [&loader](const auto& entry) { return entry.second == loader; });
}

void SoundManager::DeleteSE(int soundNo) {
    if (const SoundData* row = FindRow(soundNo)) DeleteSE(row->SoundFile);
}

void SoundManager::PlaySE(int soundNo, bool isLoop, float stereoChannel) {
    if (const SoundData* row = FindRow(soundNo)) PlaySE(row->SoundFile, isLoop, stereoChannel);
}

void SoundManager::PlaySE(const ASSET_PATH& path, bool isLoop, float /*stereoChannel*/) {
    const auto loader = FindLoaded(m_LoadSEList, path);
    // An effect that was not loaded is skipped without a log entry.
    if (!loader) return;
    float factor = 1;
    if (const SoundData* row = FindRow(GetId(path))) {
        const auto group = m_SoundGroupList.find(row->SoundGroup);
        // A group that was never collected counts as volume 1. A path outside the catalogue skips
        // this block and keeps the factor 1.
        factor = row->Volume * (group == m_SoundGroupList.end() ? 1 : group->second.Volume);
    }
    // If Play fails, its INVALID_PLAYER_ID finds no channel and SetVolume does nothing.
    Pool().SetVolume(Pool().Play(*loader, MixerChannel::kSE, isLoop), factor);
}

void SoundManager::PlaySEDelay(int soundNo, float delay) {
    // Even a delay of 0 waits for the next Update. The effect must be loaded by the time it is
    // due, or PlaySE skips it.
    m_PlaySEList.push_back({delay, soundNo});
}

void SoundManager::UpdateDelayedSE() {
    for (auto entry = m_PlaySEList.begin(); entry != m_PlaySEList.end();) {
        // With a delay of 0.05 and steps of 0.02 the timer goes to 0.03, 0.01 and -0.01, so the
        // effect starts in the third call.
        entry->m_DelayTimer -= QelTimer::GetDeltaTime();
        if (entry->m_DelayTimer > 0) {
            ++entry;
        } else {
            PlaySE(entry->m_SoundNo);
            entry = m_PlaySEList.erase(entry);
        }
    }
}

bool SoundManager::IsPlayingSE(const ASSET_PATH& path) const {
    return FindLoaded(m_LoadSEList, path) && Pool().IsPlaying(path);
}

bool SoundManager::IsPlayingSE(int soundNo) const {
    const SoundData* row = FindRow(soundNo);
    return row && IsPlayingSE(row->SoundFile);
}

void SoundManager::StopSE() {
    for (const auto& [path, loader] : m_LoadSEList) {
        // StopSE leaves m_LoadSEList unchanged, so calling it inside this loop is valid, and the
        // effects can be played again without loading.
        if (IsPlayingSE(path)) StopSE(path);
    }
}

void SoundManager::StopSE(const ASSET_PATH& path) {
    if (FindLoaded(m_LoadSEList, path)) Pool().Stop(path);
}

void SoundManager::StopSE(int soundNo) {
    if (const SoundData* row = FindRow(soundNo)) StopSE(row->SoundFile);
}

void SoundManager::SetVolumeSE(const ASSET_PATH& path, float volume) {
    // Reaches the channels that play the file now; a later PlaySE sets its own volume.
    Pool().SetVolume(path, volume);
}

void SoundManager::SetVolumeSE(int soundNo, float volume) {
    if (const SoundData* row = FindRow(soundNo)) SetVolumeSE(row->SoundFile, volume);
}

// Voices

void SoundManager::PlayVoice(int soundNo) {
    // RowOf looks the file up again and takes the volume from the catalogue, so the 1 does not
    // replace it.
    if (const SoundData* row = FindRow(soundNo)) PlayVoice(row->SoundFile, 1);
}

void SoundManager::PlayVoice(const ASSET_PATH& path, float volume) {
    // Only one voice is current, so the new one cuts the old one off. The queue is left as it is
    // and goes on after this voice.
    RetireVoice();
    m_CoTaskVoice = std::make_unique<CoTaskVoice>(std::vector{RowOf(path, volume)});
}

void SoundManager::PlayVoice(std::span<const int> soundNoList) {
    // The copy keeps the loop valid even if the span views memory that changes while lines are
    // queued.
    for (const int soundNo : std::vector(soundNoList.begin(), soundNoList.end())) PlayVoiceEnqueue(soundNo);
}

void SoundManager::PlayVoiceRandom(std::span<const int> soundArray, bool isAddQueue) {
    if (soundArray.empty()) return;
    // Relies on Range leaving out its upper bound: for three entries the index must be 0, 1 or 2.
    const int soundNo = soundArray[engine::Random::Shared().Range(0, static_cast<int>(soundArray.size()))];
    isAddQueue ? PlayVoiceEnqueue(soundNo) : PlayVoice(soundNo);
}

void SoundManager::PlayVoiceRandom(int soundNo, int soundNo2, bool isAddQueue) {
    // The draw is from 0 to 99, so 50 to 99 pick the first number and 0 to 49 the second, an even
    // chance.
    const int picked = engine::Random::Shared().Range(0, 100) >= 50 ? soundNo : soundNo2;
    isAddQueue ? PlayVoiceEnqueue(picked) : PlayVoice(picked);
}

bool SoundManager::IsPlayingVoice() const {
    return m_CoTaskVoice && m_CoTaskVoice->IsPlaying();
}
bool SoundManager::IsPlayingVoice(int soundNo) const {
    return FindRow(soundNo) && IsPlayingVoice();
}

void SoundManager::RetireVoice() {
    if (!m_CoTaskVoice) return;
    // The task is stopped at once but kept in the dust box until it reports that it has finished,
    // as deleting it here would skip its Dispose.
    m_CoTaskVoice->Stop();
    m_VoiceDustBox.push_back(std::move(m_CoTaskVoice));
}

void SoundManager::StopVoice() {
    // Without this, the next Update would start the following line of the queue.
    ClearVoiceQueue();
    RetireVoice();
}

void SoundManager::StopVoice(const ASSET_PATH& path) {
    // Does nothing if another file is the current voice. The queue is kept, so its next line
    // follows.
    if (m_CoTaskVoice && m_CoTaskVoice->GetPath() == path) RetireVoice();
}

void SoundManager::StopVoice(int soundNo) {
    if (const SoundData* row = FindRow(soundNo)) StopVoice(row->SoundFile);
}

void SoundManager::SetVolumeVoice(float volume) {
    // Affects the current voice only; queued lines start at their own volume.
    if (m_CoTaskVoice) m_CoTaskVoice->SetVolume(volume);
}

void SoundManager::SetVolumeVoice(const ASSET_PATH& path, float volume) {
    if (m_CoTaskVoice && m_CoTaskVoice->GetPath() == path) SetVolumeVoice(volume);
}

void SoundManager::SetVolumeVoice(int soundNo, float volume) {
    if (const SoundData* row = FindRow(soundNo)) SetVolumeVoice(row->SoundFile, volume);
}

int SoundManager::GetVoiceId(const ASSET_PATH& path) const {
    return FindLoaded(m_LoadVoiceList, path).value_or(-1);
}
bool SoundManager::CheckVoiceId(const ASSET_PATH& path) const {
    return FindLoaded(m_LoadVoiceList, path).has_value();
}

std::shared_ptr<engine::AudioClip> SoundManager::GetAudioClipVoice(const ASSET_PATH& path) const {
    const int id = GetVoiceId(path);
    // The back end is asked only for a voice in m_LoadVoiceList; otherwise the clip is null.
    return id == -1 ? nullptr : m_SoundSystem->GetAudioClipVoice(id);
}

}  // namespace QelEngineBase
