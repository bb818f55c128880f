/*
 * Registers the sound components and data assets with the engine in one call. The includes are
 * needed because the template takes the types themselves.
 */
#include "sound/SoundTypes.h"

#include "sound/CharacterSound.h"
#include "sound/QelEngineAudioSource.h"
#include "sound/SoundSheets.h"
#include "sound/backend/SoundSystemEngine.h"
#include "sound/video/QelVideoMgr.h"
#include "sound/video/TLVideoPlayer.h"

void RegisterSoundTypes() {
    using namespace QelEngineBase;
    engine::RegisterTypes<QelEngineAudioPlayer, QelEngineAudioSource, SoundSystemEngine, CharacterSound,
                          CharacterVoiceList, Entity_SoundInfo, Entity_SoundList, QelVideoMgr,
                          qel::TLVideoPlayer>();
}
