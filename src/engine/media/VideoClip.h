#pragma once

#include "engine/assets/Asset.h"
#include "engine/media/MediaDecoder.h"

namespace engine {

/// A film (".mp4", ".webm", ".mkv"), kept as its file in memory. A VideoPlayer decodes it.
class VideoClip : public Asset {
public:
    /// Throws when the file holds no film. Any thread may call it.
    static std::shared_ptr<VideoClip> FromBytes(Bytes file);

    int64_t FrameCount() const { return m_FrameCount; }
    const MediaInput& Input() const { return m_Input; }

private:
    MediaInput m_Input;
    int64_t m_FrameCount = 0;
};

}  // namespace engine
