/*
 * Plays music, effects and voices through fixed pools of audio sources that are built once from a
 * template. Loading a sound gives an id, which is its index in the load list of its kind; the
 * caller polls for the end of loading and then plays by that id. Playing ties the loaded entry to
 * a source, and the source stays busy until it is stopped or a late update finds that it has
 * ended. The public methods mostly pick a kind or a pool and hand over to shared private helpers.
 * Volume and speed are products of an overall, a kind and a file factor, written to the kind's
 * plain sources.
 */
#pragma once

#include <list>

#include "engine/base/Clocks.h"
#include "sound/backend/SoundInfo.h"
#include "sound/backend/SoundSystemBase.h"

namespace engine {
// Used in this header only inside Ref handles, so the declaration is enough. Code that calls the
// source includes its own header.
class AudioSource;
}

/// The back end on the engine's audio sources. Music and effects come from bundles, and voices from WAV files
/// below the read-only data folder. Vocal music and boosted and system effects have sources of their own,
/// which the volumes, speeds and controls of their kind do not reach; only StopBGM covers vocal music.
class SoundSystemEngine : public SoundSystemBase {
public:
    static void Reflect(engine::Type<SoundSystemEngine>& type);
    /// The limits are numbers of sources. A failure is logged, and may give null.
    static engine::Ref<SoundSystemBase> CreateInstance(int playLimitBGM = BGM_PLAY_NUM,
                                                       int playLimitSE = SE_PLAY_NUM,
                                                       int playLimitVoice = VOICE_PLAY_NUM);

    // Music and effects get their entry at once, built around a load handle. The id comes back
    // before loading has to be over, so poll IsLoadEndBGM before PlayBGM, which otherwise logs an
    // error and plays nothing.
    int LoadBGM(const ASSET_PATH& path) override { return Load(m_StatusBGM, path, false); }
    int LoadSE(const ASSET_PATH& path) override { return Load(m_StatusSE, path, false); }
    // Voices take the streaming path: the id first stands for a shared placeholder, and a routine
    // swaps in the real entry some frames later.
    int LoadVoice(const ASSET_PATH& path) override { return StreamingLoad(m_StatusVoice, path); }

    bool DeleteBGM() override { return Delete(m_StatusBGM); }
    // False if the id is unknown or its sound is still loading. Nothing is removed then.
    bool DeleteBGM(int id) override { return Delete(m_StatusBGM, id); }
    bool DeleteBGM(std::span<const int> idList) override { return Delete(m_StatusBGM, idList); }
    bool DeleteSE() override { return Delete(m_StatusSE); }
    bool DeleteSE(int id) override { return Delete(m_StatusSE, id); }
    bool DeleteSE(std::span<const int> idList) override { return Delete(m_StatusSE, idList); }
    bool DeleteVoice() override { return Delete(m_StatusVoice); }
    bool DeleteVoice(int id) override { return Delete(m_StatusVoice, id); }
    bool DeleteVoice(std::span<const int> idList) override { return Delete(m_StatusVoice, idList); }

    // True when no music is loaded at all, since there is nothing left to wait for.
    bool IsLoadEndBGM() const override { return IsLoadEnd(m_StatusBGM); }
    bool IsLoadEndBGM(int id) const override { return IsLoadEnd(m_StatusBGM, id); }
    bool IsLoadEndBGM(std::span<const int> idList) const override { return IsLoadEnd(m_StatusBGM, idList); }
    bool IsLoadEndSE() const override { return IsLoadEnd(m_StatusSE); }
    bool IsLoadEndSE(int id) const override { return IsLoadEnd(m_StatusSE, id); }
    bool IsLoadEndSE(std::span<const int> idList) const override { return IsLoadEnd(m_StatusSE, idList); }
    bool IsLoadEndVoice() const override { return IsLoadEnd(m_StatusVoice); }
    bool IsLoadEndVoice(int id) const override { return IsLoadEnd(m_StatusVoice, id); }
    bool IsLoadEndVoice(std::span<const int> idList) const override {
        return IsLoadEnd(m_StatusVoice, idList);
    }

    // Music loops unless told otherwise, while PlaySE(id) plays once.
    void PlayBGM(int id) override { PlayBGM(id, true, 0.0f); }
    void PlayBGM(int id, bool isLoop) override { PlayBGM(id, isLoop, 0.0f); }
    // Pass a real float or bool as the second argument. An int or a double converts equally well
    // to both, which makes the call ambiguous.
    void PlayBGM(int id, float fadeInTime) override { PlayBGM(id, true, fadeInTime); }
    void PlayBGM(int id, bool isLoop, float fadeInTime) override;
    void PlaySE(int id) override { PlaySE(id, false); }
    void PlaySE(int id, bool isLoop) override;
    void PlayVoice(int id) override;
    // Gives the clip without starting a source, and null for an unknown id or a voice that is
    // still loading.
    std::shared_ptr<engine::AudioClip> GetAudioClipVoice(int id) const override;

    void StopBGM() override;
    // With a time of 0 or less this is the immediate StopBGM(). Otherwise the sources stay busy
    // until their fade completes.
    void StopBGM(float fadeOutTime) override;
    void StopSE() override { Stop(m_AudioSourceSEList); }
    // Stops all plain effect sources that hold this id, as one file may sound on several sources
    // at once.
    void StopSE(int id) override { Stop(m_AudioSourceSEList, id); }
    void StopVoice() override { Stop(m_AudioSourceVoiceList); }
    void StopVoice(int id) override { Stop(m_AudioSourceVoiceList, id); }

    // Looks at the plain music sources alone, so a vocal track does not make it true.
    bool IsPlayingBGM() const override { return IsPlaying(m_AudioSourceBGMList); }
    bool IsPlayingBGM(int id) const override { return IsPlaying(m_AudioSourceBGMList, id); }
    bool IsPlayingSE() const override { return IsPlaying(m_AudioSourceSEList); }
    bool IsPlayingSE(int id) const override { return IsPlaying(m_AudioSourceSEList, id); }
    bool IsPlayingVoice() const override { return IsPlaying(m_AudioSourceVoiceList); }
    bool IsPlayingVoice(int id) const override { return IsPlaying(m_AudioSourceVoiceList, id); }

    void RestartBGM() override { Restart(m_AudioSourceBGMList); }
    void RestartSE() override { Restart(m_AudioSourceSEList); }
    void RestartSE(int id) override { Restart(m_AudioSourceSEList, id); }
    void RestartVoice() override { Restart(m_AudioSourceVoiceList); }
    void RestartVoice(int id) override { Restart(m_AudioSourceVoiceList, id); }

    void PauseBGM() override { Pause(m_AudioSourceBGMList); }
    void PauseSE() override { Pause(m_AudioSourceSEList); }
    void PauseSE(int id) override { Pause(m_AudioSourceSEList, id); }
    void PauseVoice() override { Pause(m_AudioSourceVoiceList); }
    void PauseVoice(int id) override { Pause(m_AudioSourceVoiceList, id); }

    bool IsPauseBGM() const override { return IsPause(m_AudioSourceBGMList); }
    bool IsPauseBGM(int id) const override { return IsPause(m_AudioSourceBGMList, id); }
    bool IsPauseSE() const override { return IsPause(m_AudioSourceSEList); }
    bool IsPauseSE(int id) const override { return IsPause(m_AudioSourceSEList, id); }
    bool IsPauseVoice() const override { return IsPause(m_AudioSourceVoiceList); }
    bool IsPauseVoice(int id) const override { return IsPause(m_AudioSourceVoiceList, id); }

    void SetMasterVolume(float volume) override;
    // Fading works for the volume of a whole kind. The overall volume and the volume of a single
    // file can just be set at once, and their timed overloads throw std::logic_error.
    void SetMasterVolume(float, float) override { NotImplemented(); }
    float GetMasterVolume() const override { return m_MasterVolume; }
    void SetVolumeBGM(float volume) override { SetVolume(m_StatusBGM, volume); }
    void SetVolumeBGM(float volume, float fadeTime) override { SetVolume(m_StatusBGM, volume, fadeTime); }
    void SetVolumeBGM(int id, float volume) override {
        SetFileVolume("SetVolumeBGM", m_StatusBGM, id, volume);
    }
    void SetVolumeBGM(int, float, float) override { NotImplemented(); }
    float GetVolumeBGM() const override { return m_StatusBGM.m_MasterVolume; }
    // An unknown id logs nothing here and gives the volume of the placeholder.
    float GetVolumeBGM(int id) const override { return m_StatusBGM.FileOrDefault(id).Volume(); }
    void SetVolumeSE(float volume) override { SetVolume(m_StatusSE, volume); }
    void SetVolumeSE(float volume, float fadeTime) override { SetVolume(m_StatusSE, volume, fadeTime); }
    void SetVolumeSE(int id, float volume) override { SetFileVolume("SetVolumeSE", m_StatusSE, id, volume); }
    void SetVolumeSE(int, float, float) override { NotImplemented(); }
    float GetVolumeSE() const override { return m_StatusSE.m_MasterVolume; }
    float GetVolumeSE(int id) const override { return m_StatusSE.FileOrDefault(id).Volume(); }
    void SetVolumeVoice(float volume) override { SetVolume(m_StatusVoice, volume); }
    void SetVolumeVoice(float volume, float fadeTime) override { SetVolume(m_StatusVoice, volume, fadeTime); }
    void SetVolumeVoice(int id, float volume) override {
        SetFileVolume("SetVolumeVoice", m_StatusVoice, id, volume);
    }
    void SetVolumeVoice(int, float, float) override { NotImplemented(); }
    float GetVolumeVoice() const override { return m_StatusVoice.m_MasterVolume; }
    float GetVolumeVoice(int id) const override { return m_StatusVoice.FileOrDefault(id).Volume(); }

    void SetMasterSpeed(float speed) override;
    float GetMasterSpeed() const override { return m_AllSpeed; }
    void SetSpeedBGM(float speed) override { SetSpeed(m_StatusBGM, speed); }
    void SetSpeedBGM(int id, float speed) override;
    float GetSpeedBGM() const override { return m_StatusBGM.m_Speed; }
    float GetSpeedBGM(int id) const override { return m_StatusBGM.FileOrDefault(id).Speed(); }
    void SetSpeedSE(float speed) override { SetSpeed(m_StatusSE, speed); }
    // Stores the speed without touching the sources. They take it up at the next SetSpeedSE(speed)
    // or SetMasterSpeed, which recompute the pitch.
    void SetSpeedSE(int id, float speed) override { SetFileSpeed("SetSpeedSE", m_StatusSE, id, speed); }
    float GetSpeedSE() const override { return m_StatusSE.m_Speed; }
    float GetSpeedSE(int id) const override { return m_StatusSE.FileOrDefault(id).Speed(); }
    void SetSpeedVoice(float speed) override { SetSpeed(m_StatusVoice, speed); }
    void SetSpeedVoice(int id, float speed) override;
    float GetSpeedVoice() const override { return m_StatusVoice.m_Speed; }
    float GetSpeedVoice(int id) const override { return m_StatusVoice.FileOrDefault(id).Speed(); }

private:
    /// One source. It is busy while it has a record.
    struct AudioSourceStatus {
        // Frees the record but does not stop the source. PlayTime and TemplateVolume keep their
        // values.
        void Reset();
        /// Busy, with that file if one is given.
        bool Holds(std::optional<int> id) const { return Info && (!id || Info->Id() == id); }

        // This field and the next are filled by position in AddStatus, so they must stay first and
        // in this order.
        engine::Ref<engine::AudioSource> AudioSource;
        // The source's volume as the template set it, put back after a fade-out has taken the
        // source to 0.
        float TemplateVolume;
        // Null means free. Sharing ownership with the load list keeps the entry object alive here
        // even after Delete has emptied its slot.
        std::shared_ptr<SoundInfoEngine> Info;
        // Tells a paused source from one that has ended. Without it OnLateUpdate would free a
        // paused source, because that one is not playing either.
        bool IsPause = false;
        // Set at each start. LookupEmptySource uses it to find the oldest sound, and IsPlaying to
        // measure how far the position lags behind.
        engine::WallClock::TimePoint PlayTime = engine::WallClock::TimePoint::min();
    };
    /// It never grows after Init, so its items can be pointed at.
    using AudioSourceStatusList = std::vector<AudioSourceStatus>;

    /// One kind of sound.
    struct SOUND_STATUS {
        bool LoadListContainsKey(int id) const;
        /// Null, after an error line in the name of `funcName`, for an unknown id.
        SoundInfoEngine* Find(std::string_view funcName, int id) const;
        const SoundInfo& FileOrDefault(int id) const;
        // The result may equal the list size. AddLoadList then makes room for it.
        int GetUnusedId() const;
        void AddLoadList(int id, std::shared_ptr<SoundInfoEngine> soundInfo);

        // The highest m_LoadCount at which loading is refused. This field and the next are set by
        // position where the three kinds are declared, so their order matters.
        int m_LoadNum;
        // Points at a list in the same engine object, so a copied or moved engine would still
        // refer to the old one. Vocal, boosted and system sources are not reachable from here.
        AudioSourceStatusList* m_Sources;                          ///< The kind's plain sources.
        std::vector<std::shared_ptr<SoundInfoEngine>> m_LoadList;  ///< By id; null is a free slot.
        int m_LoadCount = 0;
        // The factor for this kind alone. The engine has a field of the same name for the overall
        // volume, and both enter the product.
        float m_MasterVolume = 1;
        float m_Speed = 1;
    };

    [[noreturn]] static void NotImplemented();

    void OnLateUpdate() override;
    void OnDestroy() override;

    // Must run once, before anything is played. Playing and fading keep pointers into the lists
    // that it fills.
    void Init(int playLimitBGM, int playLimitSE, int playLimitVoice);
    void AddStatus(AudioSourceStatusList& list, const engine::Ref<engine::SceneNode>& model, int limit);

    static bool LoadErrorCheck(std::string_view funcName, const SOUND_STATUS& status, const ASSET_PATH& path);
    int Load(SOUND_STATUS& status, const ASSET_PATH& path, bool isLocal);
    int StreamingLoad(SOUND_STATUS& status, const ASSET_PATH& path);
    // The routines are static and reach the engine only through `status`, which they use again
    // after waiting for frames.
    static engine::Routine LoadAsyncRoutine(SOUND_STATUS* status, ASSET_PATH path, int id);
    static engine::Routine StreamingLoadRoutine(SOUND_STATUS* status, ASSET_PATH path, int id);
    static bool IsLoadEnd(const SOUND_STATUS& status);
    static bool IsLoadEnd(const SOUND_STATUS& status, int id);
    static bool IsLoadEnd(const SOUND_STATUS& status, std::span<const int> idList);
    static bool Delete(SOUND_STATUS& status);
    static bool Delete(SOUND_STATUS& status, int id);
    static bool Delete(SOUND_STATUS& status, std::span<const int> idList);

    // Null if the kind has no plain sources, the id is unknown or the sound is still loading. The
    // last two are logged under `funcName`.
    static std::shared_ptr<SoundInfoEngine> Playable(std::string_view funcName, const SOUND_STATUS& status,
                                                     int id);
    // Gives a free source, or clears the one that started longest ago. Looping sources are passed
    // over unless `takesLoops` is set, so the result can be null.
    AudioSourceStatus* LookupEmptySource(AudioSourceStatusList& list, bool takesLoops = false);
    AudioSourceStatus* Start(std::string_view funcName, const SOUND_STATUS& status,
                             AudioSourceStatusList& list, std::shared_ptr<SoundInfoEngine> info,
                             std::optional<bool> isLoop);
    // Must not be called while m_PlayAudioList is being walked, because it removes the source from
    // that list.
    void Release(AudioSourceStatus& source);
    void Stop(AudioSourceStatusList& list, std::optional<int> id = {});
    static void Pause(AudioSourceStatusList& list, std::optional<int> id = {});
    static void Restart(AudioSourceStatusList& list, std::optional<int> id = {});
    // Without an id, the first source in use. IsPlaying and IsPause judge by this one source, not
    // by the whole list.
    static const AudioSourceStatus* FirstBusy(const AudioSourceStatusList& list, std::optional<int> id);
    static bool IsPlaying(const AudioSourceStatusList& list, std::optional<int> id = {});
    static bool IsPause(const AudioSourceStatusList& list, std::optional<int> id = {});

    void SetVolume(SOUND_STATUS& status, float volume, float fadeTime = 0);
    void SetFileVolume(std::string_view funcName, SOUND_STATUS& status, int id, float volume);
    void SetSpeed(SOUND_STATUS& status, float speed);
    /// It only stores the speed. False for an unknown id.
    static bool SetFileSpeed(std::string_view funcName, SOUND_STATUS& status, int id, float speed);
    // Recomputes all plain sources of the kind from the stored factors, so it can be repeated
    // without the volume drifting.
    void ReflectionVolume(const SOUND_STATUS& status) const;
    void ReflectionSpeed(const SOUND_STATUS& status) const;

    engine::Ref<engine::SceneNode> m_BGMTransform;
    engine::Ref<engine::SceneNode> m_VocalBGMTransform;
    engine::Ref<engine::SceneNode> m_SETransform;
    engine::Ref<engine::SceneNode> m_BoostSETransform;
    engine::Ref<engine::SceneNode> m_VoiceTransform;
    engine::Ref<engine::SceneNode> m_SystemSETransform;
    // The three file lists are compared with a sound's resource name at each play and decide which
    // pool it goes to. A name found in none of them gets a plain source.
    std::vector<std::string> FileListBoostSE;
    std::vector<std::string> FileListSystemSE;
    std::vector<std::string> FileListVocalBGM;
    AudioSourceStatusList m_AudioSourceBGMList;
    AudioSourceStatusList m_AudioSourceSEList;
    AudioSourceStatusList m_AudioSourceBoostSEList;
    AudioSourceStatusList m_AudioSourceVocalBGMList;
    AudioSourceStatusList m_AudioSourceVoiceList;
    AudioSourceStatusList m_AudioSourceSystemSEList;
    // The overall factors for volume and speed, stored after clamping. 1 leaves the other factors
    // as they are.
    float m_MasterVolume = 1;
    float m_AllSpeed = 1;
    SOUND_STATUS m_StatusBGM{BGM_LOAD_NUM, &m_AudioSourceBGMList};
    SOUND_STATUS m_StatusSE{SE_LOAD_NUM, &m_AudioSourceSEList};
    SOUND_STATUS m_StatusVoice{VOICE_LOAD_NUM, &m_AudioSourceVoiceList};
    // Start adds a source when it sets Info, and Release and OnLateUpdate take it out when they
    // clear Info. The pointers go into the source lists, so those must not reallocate.
    std::list<AudioSourceStatus*> m_PlayAudioList;  ///< The busy sources.
};
