#pragma once

#include "engine/ui/Image.h"

/// Draws its sprite several times, each copy turned further about the rectangle's centre. The image's kind,
/// fill and aspect settings have no effect.
class SymmetricImage : public engine::Image {
protected:
    /// The first copy lies upright, from `start` to the top right corner; the others follow clockwise.
    void PopulateCopies(engine::MeshBuilder& mesh, engine::Vector2 start, int copies) const;
    bool IsSolid() const override { return false; }
};

/// The sprite is the right half; turned by 180 degrees it is the left one.
class HalfImage : public SymmetricImage {
private:
    void PopulateMesh(engine::MeshBuilder& mesh) override { PopulateCopies(mesh, {0.5f, 0.0f}, 2); }
};

/// The sprite is the top right quarter, with its bottom left corner at the centre.
class QuadImage : public SymmetricImage {
private:
    void PopulateMesh(engine::MeshBuilder& mesh) override { PopulateCopies(mesh, {0.5f, 0.5f}, 4); }
};
