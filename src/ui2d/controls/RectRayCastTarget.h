#pragma once

#include "engine/ui/Graphic.h"

/// An area that takes touches and draws nothing.
class RectRayCastTarget : public engine::Graphic {
private:
    void PopulateMesh(engine::MeshBuilder& mesh) override { mesh.Clear(); }
};
