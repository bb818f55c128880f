#pragma once

#include "engine/ui/Image.h"

namespace engine {

class ParticleSystem;

/// Draws the particle system of its node on the canvas, in its turn among the graphics, and takes no touches.
/// The system's lengths are then canvas units. Its own colour tints the particles.
class ParticleImage final : public Image {
public:
    static void Reflect(Type<ParticleImage>& type);

    ParticleImage() { SetRaycastTarget(false); }

private:
    void OnWake() override;
    void PrepareToDraw(float pixelsPerUnit, float canvasScale) override;
    void PopulateMesh(MeshBuilder& mesh) override;

    Ref<ParticleSystem> m_System;
};

}  // namespace engine
