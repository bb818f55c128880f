/*
 * Runs one engine player for two kinds of source: a clip fetched through the package loader, and a
 * file named by path or identifier. Loading and playback each have a coroutine that polls once per
 * step and reports through flags, so callers wait on IsLoadEnd and IsPlaying and get no callback.
 * The Play overloads differ in how they set the source, then meet in StartPlaying, which makes the
 * texture and starts the watch for the end. The player is fetched in OnStart, so loading and
 * playing have to come after it.
 */
#include "sound/video/QelVideoMgr.h"

#include "content/QelPackageLoader.h"
#include "engine/base/Log.h"
#include "engine/media/VideoClip.h"

using engine::Log;
using engine::VideoSource;

namespace {

constexpr float kVideoVolume = 0.1f;

}  // namespace

void QelVideoMgr::OnBeforeSceneLoadRuntimeMethod() {
    InitializeOnBeforeSceneLoad("Templates/Video/QelVideoMgr");
}

void QelVideoMgr::OnStart() {
    m_Player = GetComponent<engine::VideoPlayer>();
    m_Player->SetSource(VideoSource::Url);
    m_Player->SetVolume(kVideoVolume);
    // The lambda captures this, so the listener's id is kept for OnDestroy to remove it.
    m_LoopListener =
        m_Player->loopPointReached.Add([this](engine::VideoPlayer& player) { OnLoopEnd(player); });
    m_IsLoadEnd = true;
}

void QelVideoMgr::OnDestroy() {
    if (m_VideoInst) m_VideoInst->Dispose();
    // Without a player OnStart has not run, so there is neither a listener nor a texture to undo.
    if (!m_Player) return;
    m_Player->loopPointReached.Remove(m_LoopListener);
    DeleteRenderTexture();
}

void QelVideoMgr::Load(const ASSET_PATH& path) {
    if (!path.IsValid()) return Log::Error("{}：有効なパスではありません！", TypeName());
    // An earlier load is stopped first, since both routines would otherwise work on the same
    // m_VideoInst and flags.
    m_LoadRoutine.Stop();
    m_IsLoadEnd = false;
    m_IsError = false;
    m_LoadRoutine = StartRoutine(LoadRoutine(path));
}

engine::Routine QelVideoMgr::LoadRoutine(ASSET_PATH path) {
    if (m_VideoInst) ReleaseClip();
    m_VideoInst = QelEngineBase::QelPackageLoader::I()->LoadVideoAsync(path);
    while (!m_VideoInst->IsLoadEnd()) co_yield engine::NextFrame();

    if (!IsLoadError()) {
        m_Player->SetClip(m_VideoInst->GetSubstance());
        m_Player->SetSource(VideoSource::Clip);
        m_Player->Prepare();
        // Failure ends the wait too, because a clip that cannot be prepared would otherwise keep
        // IsLoadEnd false for good.
        while (!m_Player->IsPrepared() && !m_Player->HasFailed()) {
            m_Player->Prepare();  // A Stop in the meantime has closed the clip again.
            co_yield engine::NextFrame();
        }
    }
    m_IsError = IsLoadError() || m_Player->HasFailed();
    if (m_IsError) Log::Error("{}：ロードに失敗しました！ path = {}", TypeName(), path.Text());
    m_IsLoadEnd = true;
}

void QelVideoMgr::Release() {
    // A stopped routine does not reach its last line, so the flag is raised here for whoever waits
    // on it.
    if (m_LoadRoutine.IsRunning()) m_IsLoadEnd = true;
    m_LoadRoutine.Stop();
    ReleaseClip();
}

void QelVideoMgr::ReleaseClip() {
    // The player lets go of the clip before the instance behind it is disposed, and the exchange
    // leaves null, so a second call disposes nothing.
    m_Player->SetClip(nullptr);
    if (m_VideoInst) std::exchange(m_VideoInst, nullptr)->Dispose();
}

bool QelVideoMgr::IsLoadError() const {
    return m_VideoInst && m_VideoInst->IsFatalError();
}

void QelVideoMgr::Play(int w, int h, bool loop) {
    if (m_Player->Source() != VideoSource::Clip) {
        Log::Warning("{}：VideoClip再生なのに参照元がUrlです！ 設定を変更して再生します", TypeName());
        m_Player->SetSource(VideoSource::Clip);
    }
    StartPlaying(w, h, loop);
}

void QelVideoMgr::Play(qel::VideoID id, int w, int h, bool loop) {
    if (RefusesWhilePlaying()) return;
    if (const auto path = qel::VideoIDTable::GetRawFullPath(id)) {
        PlayCorePath(*path, w, h, loop);
    } else {
        Log::Error("{}.Play : there is no video with the identifier {}", TypeName(), engine::EnumName(id));
    }
}

void QelVideoMgr::Play(std::string_view path, int w, int h, bool loop) {
    if (!RefusesWhilePlaying()) PlayCorePath(qel::VideoIDTable::GetRawFullPath(path), w, h, loop);
}

bool QelVideoMgr::RefusesWhilePlaying() const {
    if (m_bPlaying) Log::Error("{}.Play : 再生中です。", TypeName());
    return m_bPlaying;
}

void QelVideoMgr::PlayCorePath(std::string path, int w, int h, bool loop) {
    m_Player->SetSource(VideoSource::Url);
    m_Player->SetUrl(std::move(path));
    StartPlaying(w, h, loop);
}

void QelVideoMgr::StartPlaying(int w, int h, bool loop) {
    // The old watch must end first, or it could clear m_bPlaying for the new video.
    m_PlayRoutine.Stop();
    m_Player->SetLooping(loop);
    if (m_Player->RenderMode() == engine::VideoRenderMode::RenderTexture) {
        CreateRenderTexture(w, h, DEFUALT_TEX_DEPTH, DEFUALT_TEX_FORMAT);
    }
    m_bPlaying = true;
    // A pause left over from before would keep IsOver false, and the new watch would not end.
    m_bPause = false;
    m_PlayRoutine = StartRoutine(PlayRoutine());
}

engine::Routine QelVideoMgr::PlayRoutine() {
    m_Player->Play();
    while (!m_Player->IsPrepared() && !IsOver()) co_yield engine::NextFrame();
    // A looping video has no end to watch for, so m_bPlaying stays set until Stop clears it.
    if (m_Player->IsPrepared() && m_Player->IsLooping()) co_return;
    while (!IsOver()) co_yield engine::WaitSeconds(PLAYING_CHECK_INTERVAL);
    m_bPlaying = false;
}

// A player that failed, or whose clip was released, has stopped; one at its end has paused.
bool QelVideoMgr::IsOver() const {
    return !m_bPause && !m_Player->IsPlaying();
}

void QelVideoMgr::PauseOn() {
    m_Player->Pause();
    m_bPause = true;
}

void QelVideoMgr::PauseOff() {
    m_Player->Resume();
    m_bPause = false;
}

void QelVideoMgr::Stop() {
    m_PlayRoutine.Stop();
    m_Player->Stop();
    // The routine that would have cleared this was stopped above.
    m_bPlaying = false;
}

std::shared_ptr<engine::RenderTexture> QelVideoMgr::GetTexture() const {
    return m_Player ? m_Player->TargetTexture() : nullptr;
}

void QelVideoMgr::CreateRenderTexture(int w, int h, int depth, engine::RenderTexture::Format format) {
    if (m_Player->HasTargetTexture({w, h}, depth) && GetTexture()->GetFormat() == format) return;
    // Holders of the old texture are left with a released one, so they must call GetTexture again
    // after a change of size.
    DeleteRenderTexture();
    m_Player->SetTargetTexture(std::make_shared<engine::RenderTexture>(w, h, depth));
}

void QelVideoMgr::DeleteRenderTexture() {
    if (const auto texture = GetTexture()) texture->Release();
    m_Player->SetTargetTexture(nullptr);
}
