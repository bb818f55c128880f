/*
 * Wraps a film's bytes as a clip, opening them once for the frame count, so unreadable films throw
 * here.
 */
#include "engine/media/VideoClip.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::FromBytes(Bytes file) {
    auto clip = std::make_shared<VideoClip>();
    clip->m_Input.bytes = std::make_shared<const Bytes>(std::move(file));
    clip->m_FrameCount = VideoDecoder(clip->m_Input).FrameCount();
    return clip;
}

}  // namespace engine
