/*
 * Plays clips on a fixed set of channels that move between a free list and a busy list. Load
 * starts an asynchronous load and returns a handle at once; Play turns that handle into a clip,
 * finds the mixer group, makes room if need be and starts a channel. The late update returns ended
 * channels to the free list. Busy channels are counted per loader, so that a clip's samples are
 * loaded for its first channel and unloaded after its last.
 */
#include "sound/QelEngineAudioPlayer.h"

#include <algorithm>

#include "content/QelPackageLoader.h"
#include "engine/base/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "sound/QelEngineAudioSource.h"

namespace QelEngineBase {
namespace {

using engine::Log;
using LOADER_HANDLE = QelEngineAudioPlayer::LOADER_HANDLE;
using PLAYER_HANDLE = QelEngineAudioPlayer::PLAYER_HANDLE;

// Handle numbers run from 0 to one below these limits and then start again at 0.
constexpr int kLoaderIdCount = 100000;
constexpr int kPlayerIdCount = 1000;

}  // namespace

std::string LOADER_HANDLE::ToString() const {
    return fmt::format("LoaderHandle = {}", Handle);
}
std::string PLAYER_HANDLE::ToString() const {
    return fmt::format("PlayerHandle = {}", Handle);
}

std::shared_ptr<engine::AudioClip> QelEngineAudioPlayer::AudioResource::Clip() const {
    return AssetInstance->IsLoadEnd() ? AssetInstance->GetSubstance() : nullptr;
}

void QelEngineAudioPlayer::Reflect(engine::Type<QelEngineAudioPlayer>& type) {
    type.Field("m_Mixer", &QelEngineAudioPlayer::m_Mixer);
}

void QelEngineAudioPlayer::OnBeforeSceneLoadRuntimeMethod() {
    InitializeOnBeforeSceneLoad("Templates/Sound/QelAudioPlayer");
}

void QelEngineAudioPlayer::OnStart() {
    // A pattern for the channels: each clone needs both components, because QelEngineAudioSource
    // looks up the AudioSource on its own node when it starts.
    const auto model = engine::SceneNode::Create("AudioChannel");
    model->AddComponent<QelEngineAudioSource>();
    model->AddComponent<engine::AudioSource>();
    for (int i = 0; i < AUDIO_CHANNEL_MAX; ++i) {
        m_EmptyAudioList.push_back(model->Clone(Node())->GetComponent<QelEngineAudioSource>());
    }
    model->DestroyNow();
}

void QelEngineAudioPlayer::OnLateUpdate() {
    // The flag read here is cleared in the channel's own late update, so an ended sound is freed
    // in this pass or the next, depending on which runs first.
    StopWhere([](const QelEngineAudioSource& channel) { return !channel.IsPlaying(); });
}

// Release erases the entry it is given, so the loop takes the first one afresh each time.
void QelEngineAudioPlayer::OnDestroy() {
    while (!m_ResourcePool.empty()) Release(m_ResourcePool.begin()->first);
}

LOADER_HANDLE QelEngineAudioPlayer::Load(const ASSET_PATH& filePath, float defVolume) {
    const LOADER_HANDLE loaderID = GetLoaderID();
    m_ResourcePool.emplace(
        loaderID, AudioResource{QelPackageLoader::I()->LoadAudioClipAsync(filePath), defVolume, filePath});
    return loaderID;
}

// An unknown handle logs an error and gives false, so waiting on a released one never ends.
bool QelEngineAudioPlayer::IsLoadEnd(LOADER_HANDLE loaderID) const {
    return IsRequested(loaderID) && m_ResourcePool.at(loaderID).AssetInstance->IsLoadEnd();
}

void QelEngineAudioPlayer::Release(LOADER_HANDLE loaderID) {
    if (!IsRequested(loaderID)) return;
    // The channels go first: RemoveUsedList still looks the loader up in m_ResourcePool to unload
    // its samples.
    StopWhere([loaderID](const QelEngineAudioSource& channel) { return channel.LoaderID() == loaderID; });
    m_ResourcePool.at(loaderID).AssetInstance->Dispose();
    m_ResourcePool.erase(loaderID);
}

PLAYER_HANDLE QelEngineAudioPlayer::Play(LOADER_HANDLE loaderID, std::string_view channel, bool isLoop) {
    const auto clip = LookupLoaderID(loaderID) ? m_ResourcePool.at(loaderID).Clip() : nullptr;
    if (!clip) {
        Log::Error("{} ロードされていないリソースを再生しようとしました。{}", LOG_PREFIX,
                   loaderID.ToString());
        return INVALID_PLAYER_ID;
    }
    const AudioResource& resource = m_ResourcePool.at(loaderID);
    // Without a mixer the list is empty, and the call fails like one with an unknown path. Of
    // several matches the first is used.
    const auto groups = m_Mixer ? m_Mixer->FindGroups(channel) : engine::AudioMixer::Groups();
    if (groups.empty()) {
        Log::Error("{} AudioMixerのチャンネルが見つからないか複数のチャンネルが見つかりました。{} output={}",
                   LOG_PREFIX, resource.FilePath.Text(), channel);
        return INVALID_PLAYER_ID;
    }
    if (m_EmptyAudioList.empty()) {
        // Before its first frame the pool has no channels.
        if (m_UsedAudioList.empty()) return INVALID_PLAYER_ID;
        StopVictim(groups.front().get());
    }

    const PLAYER_HANDLE playerID = GetPlayerID();
    // Must follow StopVictim, which may have dropped this loader's count from 1 to 0 and unloaded
    // its samples; the count then goes from 0 to 1 again and they are loaded anew.
    if (++m_ClipRefCount[loaderID] == 1) clip->LoadSamples();
    TakeFreeChannel().Play(loaderID, playerID, clip, groups.front(), isLoop, resource.DefVolume);
    return playerID;
}

PLAYER_HANDLE QelEngineAudioPlayer::PlayDirect(const std::shared_ptr<engine::AudioClip>& clip,
                                               const std::shared_ptr<engine::AudioMixerGroup>& channel,
                                               bool isLoop) {
    if (!clip) {
        Log::Error("{} ロードされていないリソースを再生しようとしました。[Timeline]", LOG_PREFIX);
    } else if (m_EmptyAudioList.empty()) {
        Log::Error("{} 最大同時再生数を超えました。[Timeline]", LOG_PREFIX);
    } else if (!channel) {
        Log::Error(
            "{} AudioMixerのチャンネルが見つからないか複数のチャンネルが見つかりました。[Timeline] output=",
            LOG_PREFIX);
    } else {
        const PLAYER_HANDLE playerID = GetPlayerID();
        // Without a loader the sound stays out of the sample count and is skipped by the calls
        // that take a path.
        TakeFreeChannel().Play(INVALID_LOADER_ID, playerID, clip, channel, isLoop, 1.0f);
        return playerID;
    }
    return INVALID_PLAYER_ID;
}

bool QelEngineAudioPlayer::IsPlaying(PLAYER_HANDLE playerID) const {
    const ChannelNode node = LookupPlayerID(playerID);
    return node != m_UsedAudioList.end() && (*node)->IsPlaying();
}

bool QelEngineAudioPlayer::IsPlaying(const ASSET_PATH& filePath) const {
    return std::ranges::any_of(m_UsedAudioList, [&](const auto& channel) {
        return PlaysFile(*channel, filePath) && channel->IsPlaying();
    });
}

void QelEngineAudioPlayer::Stop(PLAYER_HANDLE playerID) {
    StopWhere([playerID](const QelEngineAudioSource& channel) { return channel.PlayerID() == playerID; });
}

void QelEngineAudioPlayer::Stop(const ASSET_PATH& filePath) {
    StopWhere([&](const QelEngineAudioSource& channel) { return PlaysFile(channel, filePath); });
}

void QelEngineAudioPlayer::SetVolume(PLAYER_HANDLE playerID, float volume) {
    // INVALID_PLAYER_ID matches no busy channel, so the result of a failed Play can be passed in
    // unchecked.
    const ChannelNode node = LookupPlayerID(playerID);
    if (node != m_UsedAudioList.end()) (*node)->SetVolume(volume);
}

void QelEngineAudioPlayer::SetVolume(const ASSET_PATH& filePath, float volume) {
    for (const auto& channel : m_UsedAudioList) {
        if (PlaysFile(*channel, filePath)) channel->SetVolume(volume);
    }
}

LOADER_HANDLE QelEngineAudioPlayer::GetLoaderID() {
    do {
        // Counting on from the last handle, rather than taking the lowest free one, delays the
        // reuse of a released number.
        m_RegisterLoaderID = (m_RegisterLoaderID + 1) % kLoaderIdCount;
    } while (LookupLoaderID({m_RegisterLoaderID}));
    return {m_RegisterLoaderID};
}

PLAYER_HANDLE QelEngineAudioPlayer::GetPlayerID() {
    // Ends because at most 32 of the 1000 numbers are busy. After 999 comes 0, or 1 if 0 still
    // plays.
    do {
        m_RegisterPlayerID = (m_RegisterPlayerID + 1) % kPlayerIdCount;
    } while (LookupPlayerID({m_RegisterPlayerID}) != m_UsedAudioList.end());
    return {m_RegisterPlayerID};
}

QelEngineAudioPlayer::ChannelNode QelEngineAudioPlayer::LookupPlayerID(PLAYER_HANDLE playerID) const {
    return std::ranges::find_if(m_UsedAudioList,
                                [playerID](const auto& channel) { return channel->PlayerID() == playerID; });
}

bool QelEngineAudioPlayer::IsRequested(LOADER_HANDLE loaderID) const {
    if (LookupLoaderID(loaderID)) return true;
    Log::Error("{} リクエストされていないローダーIDです。{}", LOG_PREFIX, loaderID.ToString());
    return false;
}

bool QelEngineAudioPlayer::PlaysFile(const QelEngineAudioSource& channel, const ASSET_PATH& filePath) const {
    // at() relies on Release, which frees a loader's channels before it erases the entry.
    return channel.LoaderID() != INVALID_LOADER_ID &&
           m_ResourcePool.at(channel.LoaderID()).FilePath == filePath;
}

// Needs a busy channel. With an effect, voice A and voice B started in that order, a new voice
// stops A; a sound for a group with none busy stops the effect, the oldest of all.
void QelEngineAudioPlayer::StopVictim(const engine::AudioMixerGroup* group) {
    const auto oldestOfGroup = std::ranges::find_if(
        m_UsedAudioList, [group](const auto& channel) { return channel->GetAudioMixerGroup() == group; });
    Stop((oldestOfGroup != m_UsedAudioList.end() ? *oldestOfGroup : m_UsedAudioList.front())->PlayerID());
}

QelEngineAudioSource& QelEngineAudioPlayer::TakeFreeChannel() {
    // Needs a free channel. Adding at the end keeps the oldest sound in front.
    m_UsedAudioList.splice(m_UsedAudioList.end(), m_EmptyAudioList, m_EmptyAudioList.begin());
    return *m_UsedAudioList.back();
}

void QelEngineAudioPlayer::StopWhere(const std::function<bool(const QelEngineAudioSource&)>& matches) {
    for (ChannelNode node = m_UsedAudioList.begin(); node != m_UsedAudioList.end();) {
        if (matches(**node)) {
            (*node)->Stop();
            node = RemoveUsedList(node);
        } else {
            ++node;
        }
    }
}

QelEngineAudioPlayer::ChannelNode QelEngineAudioPlayer::RemoveUsedList(ChannelNode node) {
    const LOADER_HANDLE loaderID = (*node)->LoaderID();
    if (loaderID != INVALID_LOADER_ID && --m_ClipRefCount.at(loaderID) == 0) {
        if (const auto clip = m_ResourcePool.at(loaderID).Clip()) clip->UnloadSamples();
        m_ClipRefCount.erase(loaderID);
    }
    // Taken before the splice, after which the node's successor would be one in m_EmptyAudioList.
    const ChannelNode next = std::next(node);
    m_EmptyAudioList.splice(m_EmptyAudioList.end(), m_UsedAudioList, node);
    return next;
}

}  // namespace QelEngineBase
