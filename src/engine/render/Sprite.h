#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A part of a texture, to be shown by the UI. A ".png" holds its texture, a sprite of all of it, and the
/// named sprites of its options; see docs/rendering.md.
class Sprite final : public Asset {
public:
    Sprite() = default;
    /// All of the texture, under its name.
    explicit Sprite(std::shared_ptr<Texture> texture);
    Sprite(std::shared_ptr<Texture> texture, Rect pixels, Vector4 border = Vector4(0.0f), float scale = 1.0f);

    /// Never null.
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    /// In pixels of the texture, from its bottom left.
    Rect PixelRect() const { return m_Pixels; }
    Rect UvRect() const;
    /// Pixels of the texture to one unit.
    float Scale() const { return m_Scale; }
    /// In units.
    Vector2 Size() const { return m_Pixels.Size() / m_Scale; }
    /// The nine-slice margins in units: left, bottom, right, top.
    Vector4 Border() const { return m_Border; }

private:
    std::shared_ptr<Texture> m_Texture = Texture::White();
    Rect m_Pixels{0.0f, 0.0f, 1.0f, 1.0f};
    Vector4 m_Border{0.0f};
    float m_Scale = 1.0f;
};

}  // namespace engine
