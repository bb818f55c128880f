#pragma once

#include <map>

#include "engine/media/VideoPlayer.h"
#include "engine/render/Texture.h"
#include "sound/video/VideoIDTable.h"

namespace qel {

/// Keeps a player and a texture for each stored video. An identifier that was not loaded is ignored.
class TLVideoPlayer : public engine::Component {
public:
    static constexpr int DEFUALT_TEX_DEPTH = 24;
    static constexpr auto DEFUALT_TEX_FORMAT = engine::RenderTexture::Format::ARGB32;

    /// Forgets all players.
    void Init() { m_PlayerArray.clear(); }
    /// Prepares the video, which then waits paused.
    void Load(VideoID id, int w, int h);
    bool Loaded(VideoID id) const;
    bool Loaded() const;

    void Play(VideoID id, bool loop);
    void PauseOn(VideoID id);
    void PauseOff(VideoID id);
    void Stop(VideoID id);
    bool IsPlaying(VideoID id) const;
    std::shared_ptr<engine::RenderTexture> GetTexture(VideoID id) const;

private:
    static void PrepareCompleted(engine::VideoPlayer& player);

    engine::VideoPlayer* PlayerOf(VideoID id) const;

    std::map<VideoID, engine::Ref<engine::VideoPlayer>> m_PlayerArray;
};

}  // namespace qel
