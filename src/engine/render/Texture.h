#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/LiveCount.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Point, Linear, Mipmaps };
enum class RowOrder { BottomFirst, TopFirst };

/// A picture to draw with; v runs upwards. It reaches GL only when it is first drawn. Pixels come and go with
/// straight alpha, but shaders see them premultiplied.
class Texture : public Asset {
public:
    Texture() = default;
    /// Transparent.
    Texture(int width, int height);
    explicit Texture(Bitmap pixels);
    Texture(const Texture&) = delete;
    ~Texture() override;

    /// How many textures exist, render textures and pooled temporaries included.
    static size_t LiveCount() { return engine::LiveCount<Texture>::Live(); }

    /// One white pixel.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    Vector2Int Size() const { return m_Size; }
    /// Whether every pixel is known to be opaque, so that drawing it needs no blending.
    bool IsOpaque() const { return m_Opaque; }

    TextureWrap Wrap() const { return m_Wrap; }
    void SetWrap(TextureWrap wrap) { m_Wrap = wrap; }
    TextureFilter Filter() const { return m_Filter; }
    void SetFilter(TextureFilter filter) { m_Filter = filter; }

    /// Replaces all pixels, and the size. On a render texture too.
    void SetPixels(Bitmap pixels);
    /// The same for a frame of video: four bytes a pixel (R, G, B, unused), `stride` bytes a row.
    void SetOpaquePixels(const uint8_t* rgbx, Vector2Int size, int stride, RowOrder order);
    /// Replaces a part, whose bottom left corner is `corner`. For atlases.
    void SetRegion(Vector2Int corner, const Bitmap& pixels);
    Bitmap ReadPixels() const;

    /// Frees the pixels now. The size stays, and the texture is transparent from here on.
    void Release();

private:
    friend class Device;
    friend class RenderTexture;

    struct Patch {
        Vector2Int corner;
        Bitmap pixels;
    };

    void Replace(Bitmap premultiplied, bool opaque);

    Vector2Int m_Size{1, 1};
    TextureWrap m_Wrap = TextureWrap::Clamp;
    TextureFilter m_Filter = TextureFilter::Linear;
    bool m_Opaque = false;

    mutable std::vector<Patch> m_Pending;  ///< Premultiplied, and not yet given to GL.
    mutable unsigned m_Handle = 0;
    mutable int m_AppliedSampling = -1;
    unsigned m_DepthHandle = 0;  ///< Of a render texture.
    [[no_unique_address]] engine::LiveCount<Texture> m_Counted;
};

/// A texture that cameras and blits draw into, of 8 bits a channel. As a document (".rendertexture") it has
/// `size` and `depth`.
class RenderTexture final : public Texture {
public:
    enum class Format { ARGB32 };

    static void Reflect(Type<RenderTexture>& type);

    RenderTexture() = default;
    /// With `depthBits` 0, what is drawn into it is not tested for depth.
    RenderTexture(int width, int height, int depthBits = 0);

    /// One from the pool, with whatever it last held. Dropping the pointer gives it back.
    static std::shared_ptr<RenderTexture> Temporary(Vector2Int size, int depthBits = 0);

    int DepthBits() const { return m_DepthBits; }
    Format GetFormat() const { return Format::ARGB32; }

    /// It changes whenever something is drawn into the texture.
    uint64_t WriteCount() const { return m_WriteCount; }

    /// Exchanges the colours of two textures of one size. It saves an effect the copy back to its source.
    void SwapPixels(RenderTexture& other);

private:
    friend class Device;

    int m_DepthBits = 24;
    uint64_t m_WriteCount = 0;
};

}  // namespace engine
