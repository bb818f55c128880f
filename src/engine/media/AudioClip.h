#pragma once

#include "engine/assets/Asset.h"
#include "engine/media/MediaDecoder.h"

namespace engine {

/// A sound (".wav", ".ogg"). It keeps its file; a long one is decoded bit by bit while it plays.
class AudioClip : public Asset {
public:
    using Samples = std::vector<StereoSample>;

    /// Throws when the input holds no sound. Any thread may call it.
    static std::shared_ptr<AudioClip> Open(MediaInput input);
    static std::shared_ptr<AudioClip> FromBytes(Bytes file);

    /// Seconds.
    float Length() const { return m_Length; }

    /// Decodes a short clip whole, so that each play need not. A long clip stays compressed.
    void LoadSamples();
    /// Only a hint: what plays goes on, and playing works without loaded samples.
    void UnloadSamples() { m_Samples = nullptr; }
    /// Null unless loaded.
    const std::shared_ptr<const Samples>& LoadedSamples() const { return m_Samples; }
    const MediaInput& Input() const { return m_Input; }

private:
    MediaInput m_Input;
    float m_Length = 0;
    std::shared_ptr<const Samples> m_Samples;
};

}  // namespace engine
