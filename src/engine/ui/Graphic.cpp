/*
 * Keeps a graphic's mesh and tint up to date on demand: the mesh is rebuilt when asked for after a
 * change, and the tint is worked out from the clock.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Clocks.h"

namespace engine {

void Graphic::Reflect(Type<Graphic>& type) {
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor);
    type.Field("raycastTarget", &Graphic::m_RaycastTarget);
    type.Field("additive", &Graphic::m_Additive);
}

void Graphic::SetColor(Color color) {
    ChangeMesh(m_Color, color);
}

Color Graphic::Tint() const {
    const float age = static_cast<float>(FrameClock::UnscaledElapsed() - m_TintStart);
    // A fade of zero seconds ends here at once, before the division.
    return age >= m_TintSeconds ? m_TintTo : Lerp(m_TintFrom, m_TintTo, age / m_TintSeconds);
}

void Graphic::CrossFadeTint(Color tint, float seconds) {
    // Read before the fields it depends on change, so a fade that interrupts another starts from
    // the tint now shown.
    m_TintFrom = Tint();
    m_TintTo = tint;
    m_TintStart = FrameClock::UnscaledElapsed();
    m_TintSeconds = seconds;
}

const MeshBuilder& Graphic::Mesh() {
    ChangeMesh(m_MeshRect, GetRect().LocalRect());
    // The flag is cleared first, so dirtying the vertices inside PopulateMesh asks for another
    // build next time.
    if (std::exchange(m_VerticesDirty, false)) PopulateMesh(m_Mesh);
    return m_Mesh;
}

void Graphic::PopulateMesh(MeshBuilder& mesh) {
    mesh.Clear();
    mesh.AddRect(GetRect().LocalRect(), {0.0f, 0.0f, 1.0f, 1.0f}, m_Color.ToBytes());
}

}  // namespace engine
