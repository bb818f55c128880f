/*
 * Reports loading for the first two calls, and after that while the engine core, the package
 * loader or the audio player is busy.
 */
#include "core/system/WorldSystem.h"

#include "content/QelPackageLoader.h"
#include "core/system/QelEngineCore.h"
#include "sound/QelEngineAudioPlayer.h"

using namespace QelEngineBase;

bool WorldSystem::OnLoading() {
    constexpr int kCallsAlwaysLoading = 2;
    if (m_LocalTimer < kCallsAlwaysLoading) {
        ++m_LocalTimer;
        return true;
    }
    return QelEngineCore::I()->IsBusy() || QelPackageLoader::I()->IsBusy() ||
           QelEngineAudioPlayer::I()->IsBusy();
}
