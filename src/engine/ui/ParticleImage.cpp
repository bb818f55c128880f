/*
 * Shows a particle system as the mesh of a canvas graphic. Waking takes the system away from the
 * cameras and copies its sprite and blend mode once; later changes to those settings are not
 * followed.
 */
#include "engine/ui/ParticleImage.h"

#include "engine/base/Log.h"
#include "engine/render/particles/ParticleSystem.h"

namespace engine {

void ParticleImage::Reflect(Type<ParticleImage>& type) {
    type.Base<Image>();
}

void ParticleImage::OnWake() {
    m_System = GetComponent<ParticleSystem>();
    if (!m_System)
        return Log::Error("The ParticleImage of {} has no ParticleSystem beside it", Node()->Path());
    m_System->SetDrawnByCameras(false);
    SetSprite(m_System->Settings().sprite);
    SetAdditive(m_System->Settings().blend == BlendMode::Additive);
}

void ParticleImage::PrepareToDraw(float, float) {
    // Particles move between frames, so the mesh is marked stale each time.
    SetVerticesDirty();
}

void ParticleImage::PopulateMesh(MeshBuilder& mesh) {
    mesh.Clear();
    if (!m_System || m_System->Particles().empty()) return;

    const std::vector<Vertex>& vertices = m_System->BuildMesh(Node()->Rotation()).vertices;
    const auto corner = [&](size_t i) {
        const Vector2 place = Node()->InverseTransformPoint(vertices[i].position);
        return UiVertex{Vector3(place, 0.0f), (vertices[i].color * GetColor()).ToBytes(), vertices[i].uv};
    };
    // Each four vertices in a row form one quad, so their number must be a multiple of four.
    for (size_t i = 0; i < vertices.size(); i += 4) {
        mesh.AddQuad({corner(i), corner(i + 1), corner(i + 2), corner(i + 3)});
    }
}

}  // namespace engine
