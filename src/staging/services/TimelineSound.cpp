/*
 * Turns clip requests into SoundManager calls, translating names to catalogue numbers first. The
 * same numbers serve as handles, so a sound effect or voice is stopped by its number and not by a
 * particular playback. Without a SoundManager nothing sounds, yet playing by number still returns
 * that number.
 */
#include "staging/services/TimelineSound.h"

#include "sound/SoundManager.h"

using QelEngineBase::SoundManager;

namespace {

int NumberOf(std::string_view toneName) {
    const SoundManager* const sound = SoundManager::I();
    return sound ? sound->GetId_FromName(toneName) : -1;
}

}  // namespace

// Assigning a fresh object puts every field back to its default initialiser, so a field added
// later is reset too.
void TimelineSound::Init() {
    *this = {};
}

void TimelineSound::Update(float) {
    if (m_BgmStep == BgmStep::BgmChange) Init();
}

int TimelineSound::BGM_Play(std::string_view toneName) {
    const int number = NumberOf(toneName);
    if (SoundManager* const sound = SoundManager::I()) sound->PlayBGM(number, true);
    return number;
}

int TimelineSound::BGM_Play(int soundID, float fadeTime) {
    if (SoundManager* const sound = SoundManager::I()) sound->PlayBGM(soundID, false, fadeTime);
    return soundID;
}

void TimelineSound::BGM_Stop(int) {
    BGM_AllStop(0.0f);
}

void TimelineSound::BGM_AllStop(float fadeTime) {
    if (SoundManager* const sound = SoundManager::I()) sound->StopBGM(fadeTime);
}

int TimelineSound::SE_Play(std::string_view toneName) {
    return SE_Play(NumberOf(toneName));
}

int TimelineSound::SE_Play(int soundID) {
    if (SoundManager* const sound = SoundManager::I()) sound->PlaySE(soundID);
    return soundID;
}

void TimelineSound::SE_Stop(int hdl) {
    if (SoundManager* const sound = SoundManager::I()) sound->StopSE(hdl);
}

void TimelineSound::VOICE_Stop(int hdl) {
    if (SoundManager* const sound = SoundManager::I()) sound->StopVoice(hdl);
}

void TimelineSound::Stop(std::string_view toneName, float) {
    SE_Stop(NumberOf(toneName));
}

int TimelineSound::GetPlayingHandle(std::string_view toneName) const {
    // "SE_Door" is looked up as "Door". A name that contains "SE_" has at least three characters,
    // so substr(3) stays in range.
    return NumberOf(toneName.find("SE_") != toneName.npos ? toneName.substr(3) : toneName);
}
