#pragma once

#include <optional>

#include "kit/Mesh.h"

// The modelling kit. Lengths are metres and angles degrees. Every shape comes with smooth normals.
namespace models {

using Path = std::vector<Vector3>;
using Outline = std::vector<Vector2>;

float Sin(float degrees);
float Cos(float degrees);
/// The unit vector `azimuth` to the right of +z and `elevation` above the horizon.
Vector3 Direction(float azimuth, float elevation);
/// Evenly spaced `values`, read at 0..1.
float Ramp(std::span<const float> values, float t);
/// `count` points of a smooth curve through `points`.
Path Spline(const Path& points, int count);

/// A grid of `rows` by `columns` quads, facing away from its middle. `point` takes row and column in 0..1.
Mesh Surface(int rows, int columns, const std::function<Vector3(float, float)>& point,
             const std::function<Paint(int, int)>& paint);
/// A surface with a back and a thin edge, for cloth and for plates seen from both sides.
Mesh Sheet(const Mesh& front, float thickness, const Paint& back);

/// A cross-section of a loft. Its paint, if any, holds from here on.
struct Section {
    float y;
    float radius;
    std::optional<Paint> paint;
    float depth = 1.0f;    ///< The radius along z, as a multiple of `radius`.
    float forward = 0.0f;  ///< Offset along z.
};

/// Joins elliptic sections stacked along y; with round ones it is a lathe. Covers `arc` degrees, centred on
/// +z.
Mesh Loft(const std::vector<Section>& sections, int sides, float arc = 360.0f);
/// A superellipsoid: `squareness` 0 is an ellipsoid, and towards 1 it becomes a box with rounded edges.
Mesh Blob(Vector3 radii, const Paint& paint, int sides = 10, float squareness = 0.0f);
/// A ring about y.
Mesh Torus(float radius, float thickness, const Paint& paint, int segments, int sides = 5);

struct SweepStyle {
    int sides = 6;
    float flatness = 1.0f;            ///< The thickness along `across`, as a multiple of the radius.
    Vector3 across = engine::kRight;  ///< At the start; it is carried along the path.
    std::optional<Paint> tip;         ///< The paint from `tipFrom` on.
    float tipFrom = 0.7f;
};

/// A tube along `path`, whose radius runs through `radii`.
Mesh Sweep(const Path& path, const std::vector<float>& radii, const Paint& paint,
           const SweepStyle& style = {});
/// A flat, pointed leaf through `points`, thin along `across`: a feather, a lock of hair, a petal.
Mesh Leaf(const Path& points, float width, Vector3 across, const Paint& paint, std::optional<Paint> tip = {});
/// A bevelled extrusion of an outline in the xy plane, reaching `depth` to either side.
Mesh Plate(const Outline& outline, float depth, float bevel, const Paint& face, const Paint& edge);
/// A star in the xy plane with a raised middle and a point upwards. Its facets are light and dark in turn.
Mesh Star(int points, float radius, float waist, float depth, const Paint& paint);
/// A crescent in the xy plane with its horns upwards.
Mesh Crescent(float radius, float width, const Paint& paint);

}  // namespace models
