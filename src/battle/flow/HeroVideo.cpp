/*
 * Loads a hero's video into the shared QelVideoMgr and plays it; after Load, UpdateLoad is polled
 * until it returns true, and it tries the fallback hero's video once on failure.
 */
#include "battle/flow/HeroVideo.h"

#include "battle/state/BattleMgr.h"
#include "engine/base/Log.h"
#include "sound/video/QelVideoMgr.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

}  // namespace

void HeroVideo::Load(CHAR_NO charNo) {
    const ASSET_PATH path = m_PathOf(charNo);
    // The player refuses an invalid path without reporting a failure.
    m_HasPath = path.IsValid();
    QelVideoMgr::I()->Release();
    QelVideoMgr::I()->Load(path);
}

bool HeroVideo::UpdateLoad() {
    if (!QelVideoMgr::I()->IsLoadEnd()) return false;
    if (m_HasPath && !QelVideoMgr::I()->IsError()) return true;
    // The first failure finds false and loads the fallback; a second finds true and gives up, so
    // loading always ends.
    if (std::exchange(m_IsFallback, true)) {
        engine::Log::Error("HeroVideo: the fallback video is missing too, so the battle goes on without one");
        return true;
    }
    Load(BattleMgr::kFallbackHero);
    return false;
}

void HeroVideo::Play() {
    if (QelVideoMgr::I()->IsPrepared()) QelVideoMgr::I()->Play(kWidth, kHeight, false);
}
