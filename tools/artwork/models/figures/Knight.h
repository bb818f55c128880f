#pragma once

#include "figures/Look.h"

// The parts of a knight, bound to Skeleton::Knight.
namespace models {

/// Face, hair, helm and crest.
Mesh KnightHead(const Look& look);
/// Armour and cape, from the neck down.
Mesh KnightBody(const Look& look);
/// The eight faces as an SVG picture of 2 by 4 tiles.
std::string FaceAtlas(const Look& look);

struct Arms {
    Mesh mesh;
    Vector3 tip;  ///< The point or muzzle, relative to the grip.
};

Arms KnightWeapon(const Look& look);

}  // namespace models
