/*
 * Keeps several videos ready at once, each with its own player component on this node and its own
 * texture. Load creates or reuses the player and starts its preparation, PrepareCompleted pauses
 * it when ready, and Play then starts it. The other calls go through PlayerOf and do nothing, or
 * give false or null, when it finds no player.
 */
#include "sound/video/TLVideoPlayer.h"

#include <algorithm>

namespace qel {

using engine::VideoPlayer;

void TLVideoPlayer::Load(VideoID id, int w, int h) {
    engine::Ref<VideoPlayer>& player = m_PlayerArray[id];
    if (!player) player = Node()->AddComponent<VideoPlayer>();
    player->SetSource(engine::VideoSource::Url);
    player->SetUrl(VideoIDTable::GetRawFullPath(id).value_or(""));
    player->SetRenderMode(engine::VideoRenderMode::RenderTexture);
    if (!player->HasTargetTexture({w, h}, DEFUALT_TEX_DEPTH)) {
        player->SetTargetTexture(std::make_shared<engine::RenderTexture>(w, h, DEFUALT_TEX_DEPTH));
    }
    // Added before Prepare so that the completion cannot be missed.
    player->prepareCompleted.Add(PrepareCompleted);
    player->Prepare();
}

void TLVideoPlayer::PrepareCompleted(VideoPlayer& player) {
    // Each Load adds the listener again, so it is cleared here and does not pile up on a reused
    // player.
    player.prepareCompleted.RemoveAll();
    player.Pause();
}

bool TLVideoPlayer::Loaded(VideoID id) const {
    return PlayerOf(id) && PlayerOf(id)->IsPrepared();
}

bool TLVideoPlayer::Loaded() const {
    // True when nothing has been loaded, as there is no entry to wait for.
    return std::ranges::all_of(m_PlayerArray, [this](const auto& entry) { return Loaded(entry.first); });
}

void TLVideoPlayer::Play(VideoID id, bool loop) {
    if (VideoPlayer* player = PlayerOf(id)) {
        player->SetLooping(loop);
        player->Play();
    }
}

void TLVideoPlayer::PauseOn(VideoID id) {
    if (VideoPlayer* player = PlayerOf(id)) player->Pause();
}

void TLVideoPlayer::PauseOff(VideoID id) {
    if (VideoPlayer* player = PlayerOf(id)) player->Play();
}

void TLVideoPlayer::Stop(VideoID id) {
    if (VideoPlayer* player = PlayerOf(id)) player->Stop();
}

bool TLVideoPlayer::IsPlaying(VideoID id) const {
    return PlayerOf(id) && PlayerOf(id)->IsPlaying();
}

std::shared_ptr<engine::RenderTexture> TLVideoPlayer::GetTexture(VideoID id) const {
    return PlayerOf(id) ? PlayerOf(id)->TargetTexture() : nullptr;
}

VideoPlayer* TLVideoPlayer::PlayerOf(VideoID id) const {
    const auto found = m_PlayerArray.find(id);
    return found == m_PlayerArray.end() ? nullptr : found->second.Get();
}

}  // namespace qel
