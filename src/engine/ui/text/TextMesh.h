#pragma once

#include "engine/ui/MeshBuilder.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class Texture;

/// How a text is coloured. Lengths are in units; a transparent outline or shadow is left out.
struct TextPaint {
    Color color = Color::White();
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{0.0f};
};

/// Fills `mesh` with the glyphs, rasterised for that many pixels a unit and lying on whole pixels when the
/// mesh's origin does. Returns the texture to draw it with.
std::shared_ptr<Texture> BuildTextMesh(MeshBuilder& mesh, const TextLayout& layout, Vector2 topLeft,
                                       const TextPaint& paint, float pixelsPerUnit);

}  // namespace engine
