/*
 * Builds the calls for all sounds from the calls for each kind, which a back end supplies. Those
 * are virtual, so the back end's own versions run.
 */
#include "sound/backend/SoundSystemBase.h"

#include <algorithm>

#include "sound/backend/SoundInfo.h"

float SoundSystemBase::ClampVolume(float volume) {
    return std::clamp(volume, SoundInfo::VOLUME_MIN, SoundInfo::VOLUME_MAX);
}
// A speed of 12 becomes 10, and -1 becomes 0.
float SoundSystemBase::ClampSpeed(float speed) {
    return std::clamp(speed, SoundInfo::SPEED_MIN, SoundInfo::SPEED_MAX);
}

void SoundSystemBase::DeleteAll() {
    DeleteBGM();
    DeleteSE();
    DeleteVoice();
}

bool SoundSystemBase::IsLoadEndAll() const {
    return IsLoadEndBGM() && IsLoadEndVoice();
}

void SoundSystemBase::StopAll() {
    StopBGM();
    StopSE();
    StopVoice();
}

void SoundSystemBase::PauseAll() {
    PauseBGM();
    PauseSE();
    PauseVoice();
}

// Music playing alone gives false; an effect and a voice must sound as well.
bool SoundSystemBase::IsPlayingAll() const {
    return IsPlayingBGM() && IsPlayingSE() && IsPlayingVoice();
}
bool SoundSystemBase::IsPauseAll() const {
    return IsPauseBGM() && IsPauseSE() && IsPauseVoice();
}
