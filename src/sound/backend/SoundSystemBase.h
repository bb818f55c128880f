/*
 * Defines the interface through which a sound back end is driven. A load returns an id, and that
 * id then selects the file in the calls of the same kind. Calls without an id address the whole
 * kind, and the calls for everything have default bodies made of those. The rest is pure virtual,
 * so a concrete back end must supply it.
 */
#pragma once

#include <span>

#include "content/ASSET_PATH.h"
#include "core/agent/QelBaseAgent.h"

namespace engine {
// A declaration is enough for the shared pointer returned below; code that uses the clip needs its
// full header.
class AudioClip;
}

/// A sound back end. It loads files of three kinds, each file under an id of its kind (-1 when refused), and
/// keeps volumes (0 to 1) and speeds (0 to 10) for all, for each kind and for each file.
class SoundSystemBase : public QelEngineBase::QelBaseAgent {
public:
    // Nothing in this class reads these limits, so applying them is left to other code. For each
    // kind the load number exceeds the play number, such as 50 against 20 for effects.
    static constexpr int BGM_LOAD_NUM = 10;
    static constexpr int SE_LOAD_NUM = 50;
    static constexpr int VOICE_LOAD_NUM = 30;
    static constexpr int BGM_PLAY_NUM = 2;
    static constexpr int SE_PLAY_NUM = 20;
    static constexpr int VOICE_PLAY_NUM = 10;

    // A volume of 1.5 becomes 1, and -0.2 becomes 0. Being static, both clamps can be used without
    // a back end.
    static float ClampVolume(float volume);
    static float ClampSpeed(float speed);

    // The results of the three deletions are dropped, so a caller who needs them must delete each
    // kind separately.
    virtual void DeleteAll();
    /// It does not wait for effects.
    virtual bool IsLoadEndAll() const;
    // Uses the form of StopBGM without a fade time.
    virtual void StopAll();
    // It has no counterpart that restarts everything; each kind is restarted by its own call.
    virtual void PauseAll();
    /// These two ask for all three kinds at once.
    virtual bool IsPlayingAll() const;
    virtual bool IsPauseAll() const;

    // Ids belong to their kind, so one from LoadSE must not be passed to a music or voice call.
    // Check for -1 before using the result.
    virtual int LoadBGM(const ASSET_PATH& path) = 0;
    virtual int LoadSE(const ASSET_PATH& path) = 0;
    virtual int LoadVoice(const ASSET_PATH& path) = 0;

    virtual bool DeleteBGM() = 0;
    virtual bool DeleteBGM(int id) = 0;
    // A std::vector<int> converts to the span. The span owns nothing, so an implementation that
    // keeps the ids beyond the call must copy them.
    virtual bool DeleteBGM(std::span<const int> idList) = 0;
    virtual bool DeleteSE() = 0;
    virtual bool DeleteSE(int id) = 0;
    virtual bool DeleteSE(std::span<const int> idList) = 0;
    virtual bool DeleteVoice() = 0;
    virtual bool DeleteVoice(int id) = 0;
    virtual bool DeleteVoice(std::span<const int> idList) = 0;

    virtual bool IsLoadEndBGM() const = 0;
    virtual bool IsLoadEndBGM(int id) const = 0;
    virtual bool IsLoadEndBGM(std::span<const int> idList) const = 0;
    // IsLoadEndAll leaves this out, so a caller who needs the effects has to ask here as well.
    virtual bool IsLoadEndSE() const = 0;
    virtual bool IsLoadEndSE(int id) const = 0;
    virtual bool IsLoadEndSE(std::span<const int> idList) const = 0;
    virtual bool IsLoadEndVoice() const = 0;
    virtual bool IsLoadEndVoice(int id) const = 0;
    virtual bool IsLoadEndVoice(std::span<const int> idList) const = 0;

    virtual void PlayBGM(int id) = 0;
    virtual void PlayBGM(int id, bool isLoop) = 0;
    // The type of the second argument picks the overload: true means a loop, 2.0f a fade. A plain
    // 2 or 2.0 does not compile, since it converts equally well to bool and to float.
    virtual void PlayBGM(int id, float fadeInTime) = 0;
    virtual void PlayBGM(int id, bool isLoop, float fadeInTime) = 0;
    virtual void PlaySE(int id) = 0;
    virtual void PlaySE(int id, bool isLoop) = 0;
    virtual void PlayVoice(int id) = 0;
    // The returned pointer shares ownership, so the clip object lives at least as long as the
    // caller holds it.
    virtual std::shared_ptr<engine::AudioClip> GetAudioClipVoice(int id) const = 0;

    virtual void StopBGM() = 0;
    // The number is a time, not an id: StopBGM(2) asks for a fade of 2, while StopSE(2) stops the
    // effect with id 2.
    virtual void StopBGM(float fadeOutTime) = 0;
    virtual void StopSE() = 0;
    virtual void StopSE(int id) = 0;
    virtual void StopVoice() = 0;
    virtual void StopVoice(int id) = 0;

    virtual bool IsPlayingBGM() const = 0;
    virtual bool IsPlayingBGM(int id) const = 0;
    virtual bool IsPlayingSE() const = 0;
    virtual bool IsPlayingSE(int id) const = 0;
    virtual bool IsPlayingVoice() const = 0;
    virtual bool IsPlayingVoice(int id) const = 0;

    // Music is restarted and paused without an id, unlike effects and voices.
    virtual void RestartBGM() = 0;
    virtual void RestartSE() = 0;
    virtual void RestartSE(int id) = 0;
    virtual void RestartVoice() = 0;
    virtual void RestartVoice(int id) = 0;

    virtual void PauseBGM() = 0;
    virtual void PauseSE() = 0;
    virtual void PauseSE(int id) = 0;
    virtual void PauseVoice() = 0;
    virtual void PauseVoice(int id) = 0;

    virtual bool IsPauseBGM() const = 0;
    virtual bool IsPauseBGM(int id) const = 0;
    virtual bool IsPauseSE() const = 0;
    virtual bool IsPauseSE(int id) const = 0;
    virtual bool IsPauseVoice() const = 0;
    virtual bool IsPauseVoice(int id) const = 0;

    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetMasterVolume(float volume, float fadeTime) = 0;
    virtual float GetMasterVolume() const = 0;
    virtual void SetVolumeBGM(float volume) = 0;
    // With two arguments the first one's type decides. SetVolumeBGM(1, 0.5f) sets file 1 to 0.5,
    // but SetVolumeBGM(1.0f, 0.5f) sets the whole kind to 1 with a fade of 0.5. Effects and voices
    // follow the same pattern.
    virtual void SetVolumeBGM(float volume, float fadeTime) = 0;
    virtual void SetVolumeBGM(int id, float volume) = 0;
    virtual void SetVolumeBGM(int id, float volume, float fadeTime) = 0;
    virtual float GetVolumeBGM() const = 0;
    virtual float GetVolumeBGM(int id) const = 0;
    virtual void SetVolumeSE(float volume) = 0;
    virtual void SetVolumeSE(float volume, float fadeTime) = 0;
    virtual void SetVolumeSE(int id, float volume) = 0;
    virtual void SetVolumeSE(int id, float volume, float fadeTime) = 0;
    virtual float GetVolumeSE() const = 0;
    virtual float GetVolumeSE(int id) const = 0;
    virtual void SetVolumeVoice(float volume) = 0;
    virtual void SetVolumeVoice(float volume, float fadeTime) = 0;
    virtual void SetVolumeVoice(int id, float volume) = 0;
    virtual void SetVolumeVoice(int id, float volume, float fadeTime) = 0;
    virtual float GetVolumeVoice() const = 0;
    virtual float GetVolumeVoice(int id) const = 0;

    // Speeds have no forms with a fade. A single argument is always the speed, so SetSpeedSE(2)
    // changes the kind and SetSpeedSE(2, 1.5f) changes file 2.
    virtual void SetMasterSpeed(float speed) = 0;
    virtual float GetMasterSpeed() const = 0;
    virtual void SetSpeedBGM(float speed) = 0;
    virtual void SetSpeedBGM(int id, float speed) = 0;
    virtual float GetSpeedBGM() const = 0;
    virtual float GetSpeedBGM(int id) const = 0;
    virtual void SetSpeedSE(float speed) = 0;
    virtual void SetSpeedSE(int id, float speed) = 0;
    virtual float GetSpeedSE() const = 0;
    virtual float GetSpeedSE(int id) const = 0;
    virtual void SetSpeedVoice(float speed) = 0;
    virtual void SetSpeedVoice(int id, float speed) = 0;
    virtual float GetSpeedVoice() const = 0;
    virtual float GetSpeedVoice(int id) const = 0;
};
