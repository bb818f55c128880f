#pragma once

#include <initializer_list>

#include "sound/SoundManager.h"

/// Short forms of what the battle asks of the sound manager all the time.
namespace BattleSound {

inline QelEngineBase::SoundManager& Manager() {
    return *QelEngineBase::SoundManager::I();
}

inline void PlaySE(int soundNo) {
    Manager().PlaySE(soundNo);
}

/// In place of the current voice and of those that are queued.
inline void Say(int soundNo) {
    Manager().StopVoice();
    Manager().PlayVoice(soundNo);
}

inline void SayOneOf(std::initializer_list<int> voices) {
    Manager().StopVoice();
    Manager().PlayVoiceRandom(voices, false);
}

}  // namespace BattleSound
