/*
 * Builds the copies by rotating the corners of one quad within the unit square and scaling them to
 * the node's rectangle, while the texture coordinates stay with their corner.
 */
#include "ui2d/mesh/SymmetricImage.h"

#include "engine/render/Sprite.h"

using engine::Rect;
using engine::Vector2;

namespace {

/// Bottom left, bottom right, top right, top left.
std::array<Vector2, 4> CornersOf(const Rect& rect) {
    return {rect.Min(), Vector2(rect.Max().x, rect.y), rect.Max(), Vector2(rect.x, rect.Max().y)};
}

}  // namespace

void SymmetricImage::PopulateCopies(engine::MeshBuilder& mesh, Vector2 start, int copies) const {
    const Rect area = GetRect().LocalRect();
    const std::array<Vector2, 4> uv = CornersOf(GetSprite() ? GetSprite()->UvRect() : Rect{0, 0, 1, 1});
    std::array<Vector2, 4> corners = CornersOf(Rect::FromCorners(start, Vector2(1.0f)));

    mesh.Clear();
    for (int copy = 0; copy < copies; ++copy) {
        std::array<engine::UiVertex, 4> quad;
        for (size_t i = 0; i < quad.size(); ++i) {
            quad[i] = {{area.Min() + corners[i] * area.Size(), 0.0f}, GetColor().ToBytes(), uv[i]};
            // One quarter turn clockwise about (0.5, 0.5). Two copies need two: (0.5, 0) goes to
            // (0, 0.5), then to (0.5, 1). The division must leave no remainder.
            for (int quarter = 0; quarter < 4 / copies; ++quarter)
                corners[i] = {corners[i].y, 1.0f - corners[i].x};
        }
        mesh.AddQuad(quad);
    }
}
