/*
 * Turns a sprite or a texture into the mesh that fills a UI rectangle. For a sprite, the rectangle
 * to draw and the part of the texture to show are worked out first. A partial radial fill then
 * becomes a fan of triangles, while anything else is cropped to a window, either as one quad or as
 * up to nine slices. The sizes reported to layout come from the sprite and the canvas scaler. The
 * raw variant needs none of these steps and draws a single quad.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Projection.h"

namespace engine {
namespace {

constexpr Rect kWhole{0.0f, 0.0f, 1.0f, 1.0f};

// Maps `share`, in fractions of 0 to 1, into `whole`. For a whole of {10, 0, 100, 50}, a share of
// {0.25, 0, 0.5, 1} runs from x = 35 to x = 85.
Rect PartOf(const Rect& whole, const Rect& share) {
    return Rect::FromCorners(whole.Min() + whole.Size() * share.Min(),
                             whole.Min() + whole.Size() * share.Max());
}

// The default case serves FromLeft, and also the radial fills, which get here only with an amount
// of 1 and so receive the whole.
Rect FilledShare(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::FromRight: return {1.0f - amount, 0.0f, amount, 1.0f};
        case Image::Fill::FromBottom: return {0.0f, 0.0f, 1.0f, amount};
        case Image::Fill::FromTop: return {0.0f, 1.0f - amount, 1.0f, amount};
        default: return {0.0f, 0.0f, amount, 1.0f};
    }
}

/// Adds the part of `rect` that lies in `window`.
void AddCropped(MeshBuilder& mesh, const Rect& rect, const Rect& uv, const Rect& window, Color32 color) {
    if (!Overlap(rect, window)) return;
    const Rect seen = Intersection(rect, window);
    // The texture must be cut by the same fractions as the rectangle, or the picture would be
    // squeezed instead of cropped. A rectangle 100 wide that is seen up to 40 keeps the first 0.4
    // of its uv.
    const Rect share =
        Rect::FromCorners((seen.Min() - rect.Min()) / rect.Size(), (seen.Max() - rect.Min()) / rect.Size());
    mesh.AddRect(seen, PartOf(uv, share), color);
}

/// A fan from the middle, an eighth of the way round at a time, so that each triangle keeps to one side.
void AddSweep(MeshBuilder& mesh, const Rect& rect, const Rect& uv, float amount, bool clockwise,
              Color32 color) {
    const auto add = [&](Vector2 share) {
        mesh.AddVertex(
            {Vector3(rect.Min() + rect.Size() * share, 0.0f), color, uv.Min() + uv.Size() * share});
    };
    // The middle has to be vertex 0 and edge point i vertex i + 1, since the triangles below use
    // fixed indices. The mesh must therefore be empty on entry.
    add(Vector2(0.5f));
    // An amount of 0.3 gives three steps, ending at 0.125, 0.25 and 0.3 of a turn. An amount of 0
    // adds no triangle.
    const int eighths = static_cast<int>(std::ceil(amount * 8.0f));
    for (int i = 0; i <= eighths; ++i) {
        const float angle = std::min(i / 8.0f, amount) * 2.0f * (clockwise ? kPi : -kPi);
        const Vector2 ray(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the ray out to the edge of the square: at an
        // eighth of a turn (0.71, 0.71) becomes (1, 1), a corner.
        add(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
        if (i > 0) mesh.AddTriangle(0, i, i + 1);
    }
}

}  // namespace

void Image::Reflect(Type<Image>& type) {
    type.Base<Graphic>();
    type.Property("sprite", &Image::GetSprite, &Image::SetSprite);
    type.Property("kind", &Image::GetKind, &Image::SetKind);
    type.Property("fill", &Image::GetFill, &Image::SetFill);
    type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    type.Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect);
    type.Property("envelope", &Image::Envelope, &Image::SetEnvelope);
    type.Property("borderScale", &Image::BorderScale, &Image::SetBorderScale);
    type.Property("fillCenter", &Image::FillCenter, &Image::SetFillCenter);
}

void Image::SetNativeSize() {
    if (m_Sprite) GetRect().SetSize(NativeSize());
}

std::shared_ptr<Texture> Image::MainTexture() const {
    return m_Sprite ? m_Sprite->GetTexture() : nullptr;
}

float Image::PreferredSize(int axis) const {
    return NativeSize()[axis];
}

float Image::UnitScale() const {
    const Ref<CanvasScaler> scaler = Node()->GetComponentInParents<CanvasScaler>();
    return scaler ? scaler->referencePixelsPerUnit / 100.0f : 1.0f;
}

Vector2 Image::NativeSize() const {
    return m_Sprite ? m_Sprite->Size() * UnitScale() : Vector2(0.0f);
}

Rect Image::DrawnRect() const {
    const Rect rect = GetRect().LocalRect();
    if (!m_PreserveAspect || !m_Sprite) return rect;
    // The smaller ratio lets the whole sprite fit, and the pivot divides the room left over. A 50
    // by 50 sprite in 200 by 100 has ratios 4 and 2, is drawn 100 by 100, and with a pivot of 0.5
    // starts 50 from the left.
    const Vector2 ratio = rect.Size() / m_Sprite->Size();
    const Vector2 size = m_Sprite->Size() * std::min(ratio.x, ratio.y);
    const Vector2 min = rect.Min() + (rect.Size() - size) * GetRect().Pivot();
    return Rect::FromCorners(min, min + size);
}

Rect Image::ShownUv() const {
    if (!m_Sprite) return kWhole;
    const Rect uv = m_Sprite->UvRect();
    if (!m_Envelope || m_PreserveAspect || m_Sprite->Border() != Vector4(0.0f)) return uv;
    const Vector2 ratio = GetRect().LocalRect().Size() / m_Sprite->Size();
    // The axis that needs the greater stretch keeps its full uv range. A 50 by 50 sprite over 200
    // by 100 keeps (1, 0.5), so the middle half of its height is shown.
    const Vector2 kept = ratio / std::max(ratio.x, ratio.y);
    const Vector2 size = uv.Size() * kept;
    const Vector2 min = uv.Min() + (uv.Size() - size) * 0.5f;
    return Rect::FromCorners(min, min + size);
}

void Image::PopulateMesh(MeshBuilder& mesh) {
    mesh.Clear();
    const Rect rect = DrawnRect();
    const Rect uv = ShownUv();
    const Color32 color = GetColor().ToBytes();
    const float amount = m_Kind == Kind::Filled ? m_FillAmount : 1.0f;
    if (amount < 1.0f && (m_Fill == Fill::Clockwise || m_Fill == Fill::Anticlockwise)) {
        return AddSweep(mesh, rect, uv, amount, m_Fill == Fill::Clockwise, color);
    }
    const Rect window = PartOf(rect, FilledShare(m_Fill, amount));
    const Vector4 border = m_Sprite ? m_Sprite->Border() : Vector4(0.0f);
    if (border == Vector4(0.0f)) return AddCropped(mesh, rect, uv, window, color);

    // Borders that do not fit shrink alike in both directions, so that round corners stay round.
    const Vector2 low(border.x, border.y), high(border.z, border.w);
    // The greatest scale at which both borders fit, for each axis. The lower limit avoids a
    // division by zero where an axis has no border.
    const Vector2 room = rect.Size() / glm::max(low + high, 1e-3f);
    const float thickness = std::max(std::min({m_BorderScale * UnitScale(), room.x, room.y}), 0.0f);
    const Vector2 texel = uv.Size() / m_Sprite->Size();
    const Vector2 edges[] = {rect.Min(), rect.Min() + low * thickness, rect.Max() - high * thickness,
                             rect.Max()};
    // Thickness is left out here on purpose of the slicing: thinner borders still show their whole
    // strip of the texture. The sprite cannot be null, as only a sprite yields borders other than
    // zero.
    const Vector2 cuts[] = {uv.Min(), uv.Min() + low * texel, uv.Max() - high * texel, uv.Max()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !m_FillCenter) continue;
            const auto cell = [&](const Vector2* lines) {
                return Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            };
            AddCropped(mesh, cell(edges), cell(cuts), window, color);
        }
    }
}

bool Image::IsSolid() const {
    // A subclass may build any mesh.
    return typeid(*this) == typeid(Image) && m_Kind == Kind::Simple && m_FillCenter &&
           (!m_Sprite || m_Sprite->GetTexture()->IsOpaque());
}

void RawImage::Reflect(Type<RawImage>& type) {
    type.Base<Graphic>();
    // A plain field is enough for the texture, because the mesh does not depend on it; uvRect goes
    // through its setter, which reports the change of mesh.
    type.Field("texture", &RawImage::m_Texture);
    type.Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

void RawImage::PopulateMesh(MeshBuilder& mesh) {
    mesh.Clear();
    mesh.AddRect(GetRect().LocalRect(), m_UvRect, GetColor().ToBytes());
}

bool RawImage::IsSolid() const {
    return typeid(*this) == typeid(RawImage) && (!m_Texture || m_Texture->IsOpaque());
}

}  // namespace engine
