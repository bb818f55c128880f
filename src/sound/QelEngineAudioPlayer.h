#pragma once

#include <list>
#include <map>

#include "content/ASSET_PATH.h"
#include "core/agent/QelSingletonAgent.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine

namespace QelEngineBase {

class QelAudioClipInstance;
class QelEngineAudioSource;

/// The pool of channels on which effects and voices play. Load a file, wait for IsLoadEnd, play it as often
/// as needed, and release it. When every channel is busy, an older sound gives way.
class QelEngineAudioPlayer : public QelSingletonAgent<QelEngineAudioPlayer> {
public:
    /// One loaded file.
    struct LOADER_HANDLE {
        int Handle;

        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy misreads a defaulted comparison.
        auto operator<=>(const LOADER_HANDLE&) const = default;
        std::string ToString() const;
    };

    /// One sound on a channel.
    struct PLAYER_HANDLE {
        int Handle;

        auto operator<=>(const PLAYER_HANDLE&) const = default;
        std::string ToString() const;
    };

    static constexpr std::string_view LOG_PREFIX = "[QelAudio]";
    static constexpr LOADER_HANDLE INVALID_LOADER_ID{-1};
    static constexpr PLAYER_HANDLE INVALID_PLAYER_ID{-1};
    static constexpr int AUDIO_CHANNEL_MAX = 32;

    static void Reflect(engine::Type<QelEngineAudioPlayer>& type);
    static void OnBeforeSceneLoadRuntimeMethod();

    LOADER_HANDLE Load(const ASSET_PATH& filePath, float defVolume);
    /// Also true when the load has failed.
    bool IsLoadEnd(LOADER_HANDLE loaderID) const;
    /// Stops whatever plays the file.
    void Release(LOADER_HANDLE loaderID);

    /// `channel` is the path of a mixer group. A failure is logged and gives INVALID_PLAYER_ID.
    PLAYER_HANDLE Play(LOADER_HANDLE loaderID, std::string_view channel, bool isLoop);
    /// For a clip that the caller holds. It never takes a busy channel.
    PLAYER_HANDLE PlayDirect(const std::shared_ptr<engine::AudioClip>& clip,
                             const std::shared_ptr<engine::AudioMixerGroup>& channel, bool isLoop);

    // By handle for one sound, or by address for all that play a file. `volume` multiplies the file's own.

    bool IsPlaying(PLAYER_HANDLE playerID) const;
    bool IsPlaying(const ASSET_PATH& filePath) const;
    void Stop(PLAYER_HANDLE playerID);
    void Stop(const ASSET_PATH& filePath);
    void SetVolume(PLAYER_HANDLE playerID, float volume);
    void SetVolume(const ASSET_PATH& filePath, float volume);

    bool IsReady() const { return true; }
    bool IsBusy() const { return false; }

private:
    struct AudioResource {
        /// Null while it loads, and when that failed.
        std::shared_ptr<engine::AudioClip> Clip() const;

        std::shared_ptr<QelAudioClipInstance> AssetInstance;
        float DefVolume;
        ASSET_PATH FilePath;
    };
    using ChannelList = std::list<engine::Ref<QelEngineAudioSource>>;
    using ChannelNode = ChannelList::const_iterator;

    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    LOADER_HANDLE GetLoaderID();
    PLAYER_HANDLE GetPlayerID();
    bool LookupLoaderID(LOADER_HANDLE loaderID) const { return m_ResourcePool.contains(loaderID); }
    ChannelNode LookupPlayerID(PLAYER_HANDLE playerID) const;
    bool IsRequested(LOADER_HANDLE loaderID) const;
    bool PlaysFile(const QelEngineAudioSource& channel, const ASSET_PATH& filePath) const;

    void StopVictim(const engine::AudioMixerGroup* group);
    QelEngineAudioSource& TakeFreeChannel();
    void StopWhere(const std::function<bool(const QelEngineAudioSource&)>& matches);
    /// Frees a busy channel and gives the next one.
    ChannelNode RemoveUsedList(ChannelNode node);

    std::shared_ptr<engine::AudioMixer> m_Mixer;
    std::map<LOADER_HANDLE, AudioResource> m_ResourcePool;
    ChannelList m_EmptyAudioList;  ///< The longest free first.
    ChannelList m_UsedAudioList;   ///< The oldest first.
    int m_RegisterLoaderID = -1;
    int m_RegisterPlayerID = -1;
    std::map<LOADER_HANDLE, int> m_ClipRefCount;  ///< Busy channels, for each loader that has any.
};

}  // namespace QelEngineBase
