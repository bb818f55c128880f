#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class CameraSource;

/// A running camera and its live picture, which is not mirrored. Destroying it stops the camera.
class CameraTexture {
public:
    /// The setting CAMERA names the only one: a video device, a picture or video file, or "deck". Without it,
    /// the machine's video devices. A device or file is listed only while it is there.
    static std::vector<std::string> Devices();

    /// `size` and `rate` are requests, which only a video device looks at.
    CameraTexture(const std::string& device, Vector2Int size, int rate);
    CameraTexture(const CameraTexture&) = delete;
    ~CameraTexture();

    /// Transparent until the first frame has arrived.
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    /// The newest frame, at its real size; empty until the first has arrived.
    const Bitmap& Frame() const { return m_Frame; }
    /// How many have arrived.
    uint64_t FrameCount() const { return m_FrameCount; }

private:
    struct Running;

    void TakeFrame();

    std::unique_ptr<CameraSource> m_Source;
    std::shared_ptr<Texture> m_Texture = std::make_shared<Texture>(1, 1);
    Bitmap m_Frame;
    uint64_t m_FrameCount = 0;
};

}  // namespace engine
