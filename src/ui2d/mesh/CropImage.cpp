/*
 * Stores what the outside renderer sets and raises a flag only where a value differs, so that
 * setting the same values each frame costs no mesh rebuild. Draw consumes the flags: it publishes
 * the texture and marks the vertices dirty, after which PopulateMesh writes the stored corners.
 */
#include "ui2d/mesh/CropImage.h"

#include <algorithm>

using engine::Color32;
using engine::Rect;
using engine::Vector2;

void CropImage::Reflect(engine::Type<CropImage>& type) {
    type.Base<engine::Graphic>();
    type.Field("CompoNo", &CropImage::CompoNo);
    type.Field("LayerNo", &CropImage::LayerNo);
}

void CropImage::ResetImage() {
    SetImage(engine::Texture::White());
    m_UpdateMaterial = true;
}

void CropImage::SetXY(const Rect& Val, bool) {
    const Vector2 min = Val.Min();
    const Vector2 max = Val.Max();
    // Vertex 0 is at minimum x and maximum y. As the last two corners coincide, the fan's third
    // triangle has no area.
    SetXY(Corners<engine::Vector3>{{{min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}, {min, 0}, {min, 0}}});
}

void CropImage::SetUV(const Rect& Val, bool) {
    // Flips y: a rectangle with y 0 and height 0.25 covers v from 0.75 to 1.
    const Vector2 first(Val.x, 1.0f - Val.Max().y);
    const Vector2 third(Val.Max().x, 1.0f - Val.y);
    SetUV(Corners<Vector2>{first, {third.x, first.y}, third, {first.x, third.y}, {first.x, third.y}});
}

void CropImage::SetColor(Color32 Val, bool) {
    SetColor(Corners<Color32>{Val, Val, Val, Val, Val});
}

void CropImage::SetColor(const Corners<Color32>& Col) {
    Change(m_Colors, Col, m_UpdateVertex);
    m_IsDrawable = std::ranges::any_of(Col, [](Color32 color) { return color.a != 0; });
}

void CropImage::SetStencilMask(bool IsEnable, bool IsMask, uint32_t StencilRef) {
    // SetVal stands to the right of |= so that it runs each time; a short-circuiting || would
    // leave later values unstored.
    m_UpdateMaterial |= SetVal(m_StencilEnable, IsEnable);
    m_UpdateMaterial |= SetVal(m_StencilMask, IsMask);
    m_UpdateMaterial |= SetVal(m_StencilValue, StencilRef);
}

void CropImage::Draw() {
    // MainTexture returns m_DrawnTexture, so a new image stays unseen until this line.
    if (std::exchange(m_UpdateMaterial, false)) m_DrawnTexture = m_Texture;
    if (std::exchange(m_UpdateVertex, false)) SetVerticesDirty();
}

void CropImage::PopulateMesh(engine::MeshBuilder& mesh) {
    // The triangles stay the same, so a mesh that already has five vertices only gets them
    // overwritten.
    if (mesh.VertexCount() != VERTEX_NUM) {
        mesh.Clear();
        for (int i = 0; i < VERTEX_NUM; ++i) mesh.AddVertex({});
        for (size_t i = 0; i < TRIANGLE_FAN.size(); i += 3)
            mesh.AddTriangle(TRIANGLE_FAN[i], TRIANGLE_FAN[i + 1], TRIANGLE_FAN[i + 2]);
    }
    for (int i = 0; i < VERTEX_NUM; ++i) mesh.SetVertex(i, {m_Vertices[i], m_Colors[i], m_Texcoords[i]});
}

void CropImage::Prepare() {
    // Runs from OnWake and from the setters, whichever comes first, and takes effect once.
    if (std::exchange(Initialize, true)) return;
    Node()->SetLayer(engine::LayerByName("UI"));
    SetRaycastTarget(false);
}
