/*
 * Plays the sounds of card reading: one looping effect, which Begin starts and End stops, and a
 * voice that goes through Say, so that a new line replaces the old. Accept and Refuse leave the
 * loop running.
 */
#include "cards/scan/ScanSounds.h"

#include "sound/SoundManager.h"

using QelEngineBase::SoundManager;

void ScanSounds::Begin(int voiceNo) {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0004, true);
    Say(voiceNo);
}

void ScanSounds::End() {
    SoundManager::I()->StopSE(SoundNo::PLOX_SE_0004);
    SoundManager::I()->StopVoice();
}

void ScanSounds::Accept() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0005);
    Say(SoundNo::PLOX_VOICE_0034);
}

void ScanSounds::Refuse() {
    Refuse(SoundNo::PLOX_VOICE_0040);
}

void ScanSounds::Refuse(int voiceNo) {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0006);
    Say(voiceNo);
}

void ScanSounds::Say(int voiceNo) {
    SoundManager::I()->StopVoice();
    SoundManager::I()->PlayVoice(voiceNo);
}
