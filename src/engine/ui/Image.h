#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

/// Shows a sprite, or without one a rectangle of its colour. It keeps its sprite alive.
class Image : public Graphic {
public:
    enum class Kind {
        Simple,  ///< Stretched; but a sprite with borders is always sliced.
        Filled   ///< Only the share `fillAmount` is shown.
    };
    /// Where a fill starts. The radial ones start at twelve o'clock.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    static void Reflect(Type<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { ChangeMesh(m_Sprite, sprite); }
    Kind GetKind() const { return m_Kind; }
    void SetKind(Kind kind) { ChangeMesh(m_Kind, kind); }
    Fill GetFill() const { return m_Fill; }
    void SetFill(Fill fill) { ChangeMesh(m_Fill, fill); }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { ChangeMesh(m_FillAmount, Clamp01(amount)); }
    /// Fits the sprite into the rectangle instead of stretching it.
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool on) { ChangeMesh(m_PreserveAspect, on); }
    /// Fills the rectangle with the middle of the sprite, cutting off what overflows instead of stretching
    /// it. For a backdrop that must cover screens of any shape.
    bool Envelope() const { return m_Envelope; }
    void SetEnvelope(bool on) { ChangeMesh(m_Envelope, on); }
    /// Multiplies the thickness of a sliced sprite's borders.
    float BorderScale() const { return m_BorderScale; }
    void SetBorderScale(float scale) { ChangeMesh(m_BorderScale, scale); }
    /// False leaves out the middle of a sliced sprite, which makes a hollow frame much cheaper to draw.
    bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool on) { ChangeMesh(m_FillCenter, on); }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override;
    float PreferredSize(int axis) const override;

protected:
    void PopulateMesh(MeshBuilder& mesh) override;
    bool IsSolid() const override;

private:
    /// What the canvas scaler makes of a sprite's units.
    float UnitScale() const;
    Vector2 NativeSize() const;
    Rect DrawnRect() const;
    /// The part of the sprite's texture that is shown.
    Rect ShownUv() const;

    std::shared_ptr<Sprite> m_Sprite;
    Kind m_Kind = Kind::Simple;
    Fill m_Fill = Fill::FromLeft;
    float m_FillAmount = 1.0f;
    float m_BorderScale = 1.0f;
    bool m_PreserveAspect = false;
    bool m_Envelope = false;
    bool m_FillCenter = true;
};

/// Shows a part of any texture, also a live one. Without a texture it is a rectangle of its colour.
class RawImage : public Graphic {
public:
    static void Reflect(Type<RawImage>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
    Rect UvRect() const { return m_UvRect; }
    void SetUvRect(Rect rect) { ChangeMesh(m_UvRect, rect); }

    std::shared_ptr<Texture> MainTexture() const override { return m_Texture; }

protected:
    void PopulateMesh(MeshBuilder& mesh) override;
    bool IsSolid() const override;

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
