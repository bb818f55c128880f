#pragma once

#include <optional>
#include <span>

#include "sound/QelEngineAudioPlayer.h"
#include "sound/SoundNo.h"

class SoundSystemBase;

namespace QelEngineBase {

/// The one way to make sound: music, effects and voices, by catalogue number or by a file's address. A number
/// outside the catalogue does nothing. The application's root creates it and calls Update every frame.
class SoundManager {
public:
    using LOADER_HANDLE = QelEngineAudioPlayer::LOADER_HANDLE;

    static void Create(SoundSystemBase* soundSystemBase);
    static bool IsCreate();
    /// Null, with an error line, before Create.
    static SoundManager* I();

    explicit SoundManager(SoundSystemBase* soundSystemBase);
    ~SoundManager();

    void Update();

    // The catalogue

    std::optional<SoundData> TryGetSoundInfo(int soundNo) const;
    /// The empty address for an unknown number.
    ASSET_PATH GetSoundPath(int soundNo) const;
    /// These give -1 when no row matches.
    int GetId(const ASSET_PATH& path) const;
    int GetId_FromName(std::string_view name) const;
    /// Without the music.
    SoundTable GetSoundData() const { return m_SoundData.List; }
    /// Fills an empty catalogue; it refuses once there are rows.
    void Setup(const SoundTable& dataList);
    bool IsSetupEnd() const { return !m_SoundData.List.Rows().empty(); }

    // The back end. These leave alone the music, effects and voices that are played from here.

    void SetMasterVolume(float volume);
    float GetMasterVolume() const;
    void StopAll();
    /// Also forgets the loaded effects, without releasing them.
    void DeleteAll();
    /// Covers the effects too.
    bool IsLoadEnd() const;
    void RegisterPositionPrintSetup_GameSound() {}
    void UnregisterPositionPrintSetup_GameSound() {}

    // Music: one current track. Fades take seconds of unscaled time.

    /// The track before fades out over `fadeInTime`. A track that already plays is left alone unless forced.
    void PlayBGM(int soundNo, bool isLoop = true, float fadeInTime = 0, bool bForce = false);
    void PlayBGM(const ASSET_PATH& path, bool isLoop = true, float fadeInTime = 0, bool bForce = false);
    void StopBGM(float fadeOutTime = 0);
    void PauseBGM();
    void RestartBGM();
    /// Takes effect at the next Update, whatever `fadeTime` is. Volumes above 1 are kept, and sound like 1.
    void SetVolumeBGM(float volume, float fadeTime = 0);
    float GetVolumeBGM() const;
    /// True from PlayBGM until the track is stopped or replaced, even past its end.
    bool IsPlayingBGM() const;
    bool IsPlayingBGM(const ASSET_PATH& path) const;
    bool IsPlayingBGM(int soundNo) const;
    int GetBGMId(const ASSET_PATH& path) const;

    // A track loads itself, so these have nothing to do.
    void LoadBGM(int /*soundNo*/) {}
    void LoadBGM(const ASSET_PATH&, float /*volume*/) {}
    void DeleteBGM() {}
    void DeleteBGM(int /*soundNo*/) {}
    void DeleteBGM(const ASSET_PATH&) {}

    // Groups of effects

    bool IsErrorSoundGroup(int16_t soundGroup) const;
    /// The numbers that it loads; nothing for a group that is unknown or loaded already.
    std::optional<std::vector<int>> LoadSoundGroup(int16_t soundGroup);
    /// Always gives nothing.
    std::optional<std::vector<int>> LoadSoundGroup(std::string_view soundGroupName);
    bool IsLoadSoundGroup(int16_t soundGroup) const;
    /// True for an unknown name.
    bool IsLoadSoundGroup(std::string_view soundGroupName) const;
    void DeleteSoundGroup(int16_t soundGroup);
    void DeleteSoundGroup(std::string_view soundGroupName);
    /// For effects that start afterwards.
    void SetVolumeSEGorup(int16_t soundGroup, float volume);

    // Effects. One that is not loaded stays silent.

    void LoadSE(int soundNo);
    /// `volume` is for a file outside the catalogue.
    void LoadSE(const ASSET_PATH& path, float volume);
    LOADER_HANDLE GetSEId(const ASSET_PATH& path) const;
    ASSET_PATH GetFileNameForSE(const ASSET_PATH& path) const { return path; }
    bool IsLoadEndSE() const;
    void DeleteSE();
    void DeleteSE(const ASSET_PATH& path);
    void DeleteSE(int soundNo);

    /// `stereoChannel` has no effect.
    void PlaySE(int soundNo, bool isLoop = false, float stereoChannel = 0);
    void PlaySE(const ASSET_PATH& path, bool isLoop = false, float stereoChannel = 0);
    /// After `delay` seconds of game time.
    void PlaySEDelay(int soundNo, float delay);
    bool IsPlayingSE() const { return false; }
    bool IsPlayingSE(const ASSET_PATH& path) const;
    bool IsPlayingSE(int soundNo) const;
    void StopSE();
    void StopSE(const ASSET_PATH& path);
    void StopSE(int soundNo);
    void PauseSE() {}
    void RestartSE() {}
    void SetVolumeSE(const ASSET_PATH& path, float volume);
    void SetVolumeSE(int soundNo, float volume);
    float GetVolumeSE() const { return 1; }
    float GetVolumeSE(const ASSET_PATH&) const { return 0; }
    float GetVolumeSE(int /*soundNo*/) const { return 0; }

    // Voices: one at a time, with a queue. A new voice cuts off the current one.

    void PlayVoice(int soundNo);
    /// `volume` is for a file outside the catalogue.
    void PlayVoice(const ASSET_PATH& path, float volume = 1);
    /// Queues them all.
    void PlayVoice(std::span<const int> soundNoList);
    void PlayVoiceEnqueue(int soundNo) { m_PlayVoiceList.push_back(soundNo); }
    void ClearVoiceQueue() { m_PlayVoiceList.clear(); }
    std::vector<int>& PlayVoiceList() { return m_PlayVoiceList; }
    void PlayVoiceRandom(std::span<const int> soundArray, bool isAddQueue);
    void PlayVoiceRandom(int soundNo, int soundNo2, bool isAddQueue);

    /// True also while the voice loads, but false for one frame between two queued voices. No form asks which
    /// voice it is.
    bool IsPlayingVoice() const;
    bool IsPlayingVoice(const ASSET_PATH&) const { return IsPlayingVoice(); }
    bool IsPlayingVoice(int soundNo) const;
    /// Empties the queue too.
    void StopVoice();
    /// These leave the queue alone, and miss a voice that is still loading.
    void StopVoice(const ASSET_PATH& path);
    void StopVoice(int soundNo);
    void SetVolumeVoice(float volume);
    void SetVolumeVoice(const ASSET_PATH& path, float volume);
    void SetVolumeVoice(int soundNo, float volume);

    int GetVoiceId(const ASSET_PATH& path) const;
    bool CheckVoiceId(const ASSET_PATH& path) const;
    std::shared_ptr<engine::AudioClip> GetAudioClipVoice(const ASSET_PATH& path) const;

    // A voice loads itself, so these have nothing to do.
    void LoadVoice(const ASSET_PATH&, float /*volume*/) {}
    void LoadVoice(int /*soundNo*/) {}
    void DeleteVoice() {}
    void DeleteVoice(std::string_view /*path*/) {}
    void DeleteVoice(int /*soundNo*/) {}
    bool IsLoadEndVoice(std::string_view /*path*/) const { return true; }
    bool IsLoadEndVoice(int /*soundNo*/) const { return true; }

private:
    class CoTaskBgm;
    class CoTaskVoice;

    struct GroupData {
        bool IsLoaded = false;
        float Volume = 1;
        std::vector<int> List;
    };

    struct ST_SE_DELAY {
        float m_DelayTimer;
        int m_SoundNo;
    };

    /// In the order of loading. Addresses have no hash that agrees with their equality.
    template <class Id>
    using LoadList = std::vector<std::pair<ASSET_PATH, Id>>;

    static constexpr std::string_view CLASS_NAME = "SoundManager";

    template <class Id>
    static std::optional<Id> FindLoaded(const LoadList<Id>& list, const ASSET_PATH& path) {
        for (const auto& [file, id] : list) {
            if (file.IsSameKey(path)) return id;
        }
        return std::nullopt;
    }

    const SoundData* FindRow(int soundNo) const;
    int FindId(const std::function<bool(const SoundData&)>& matches) const;
    /// The catalogue's row of that file, or else one made of the arguments.
    SoundData RowOf(const ASSET_PATH& path, float volume) const;
    std::optional<int16_t> GroupNamed(std::string_view name) const;
    GroupData& CollectGroup(int16_t soundGroup);
    void StartBGM(const SoundData& row, bool isLoop, float fadeInTime, bool bForce);
    void RetireVoice();
    void UpdateDelayedSE();

    engine::Ref<SoundSystemBase> m_SoundSystem;
    SoundNo m_SoundData;
    SoundGroup m_SoundGroup;
    std::map<int16_t, GroupData> m_SoundGroupList;
    LoadList<int> m_LoadBGMList;
    LoadList<LOADER_HANDLE> m_LoadSEList;
    LoadList<int> m_LoadVoiceList;
    std::vector<int> m_PlayVoiceList;
    std::unique_ptr<CoTaskBgm> m_CoTaskBgm;
    std::vector<std::unique_ptr<CoTaskBgm>> m_DustBox;  ///< Replaced tracks, until they have faded out.
    std::unique_ptr<CoTaskVoice> m_CoTaskVoice;
    std::vector<std::unique_ptr<CoTaskVoice>> m_VoiceDustBox;  ///< Stopped voices, until their loads end.
    std::vector<ST_SE_DELAY> m_PlaySEList;
};

}  // namespace QelEngineBase
