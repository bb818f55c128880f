/*
 * Cuts a rectangle out of a texture for display, with white standing in for a null texture.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture) {
    if (!texture) return;
    m_Pixels = Rect::FromCorners({0.0f, 0.0f}, texture->Size());
    SetName(texture->Name());
    m_Texture = std::move(texture);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixels, Vector4 border, float scale)
    : m_Texture(std::move(texture)), m_Pixels(pixels), m_Border(border), m_Scale(scale) {
    if (!m_Texture) m_Texture = Texture::White();
}

Rect Sprite::UvRect() const {
    const Vector2 size = m_Texture->Size();
    // On a 64 by 32 texture, pixels (16, 8) to (32, 16) give (0.25, 0.25) to (0.5, 0.5).
    return Rect::FromCorners(m_Pixels.Min() / size, m_Pixels.Max() / size);
}

}  // namespace engine
