/*
 * Builds the shapes that models are assembled from, mostly by bending a grid. Surface samples a
 * function of row and column, joins the points with triangles and passes the result to
 * FaceOutwards, so a shape need not care which way its grid runs. Loft, Blob, Sweep and Star
 * supply such functions; Torus goes through Loft, and Leaf and Crescent through Sweep. Plate
 * triangulates an outline itself, and Sheet gives a finished mesh a back.
 */
#include "kit/Shapes.h"

#include <algorithm>
#include <numeric>

namespace models {
namespace {

// Positive if b points anticlockwise of a, zero if they are parallel.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Turns a grid position back into an index. It rounds because a fraction such as 2/6 times 6 may
// land just below 2, which a plain cast would make 1.
int IndexAt(float t, size_t count) {
    return static_cast<int>(std::lround(t * (count - 1)));
}

// Leaves out triangles with two corners in one place, which arise where a grid row shrinks to a
// point, as at the poles of a Blob. Their vertices stay in the mesh.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, const Paint& paint) {
    const auto at = [&](uint32_t corner) { return mesh.vertices[corner].position; };
    const auto apart = [&](uint32_t p, uint32_t q) { return glm::distance(at(p), at(q)) > 1e-5f; };
    if (apart(a, b) && apart(b, c) && apart(c, a)) mesh.triangles.push_back({{a, b, c}, paint});
}

// Sums the signed volumes of the pyramids from the middle to each triangle. A negative sum means
// that the faces look inwards on the whole. Measuring from the middle makes this work for open
// surfaces and for those far from the origin.
Mesh& FaceOutwards(Mesh& mesh) {
    Vector3 middle{};
    for (const Vertex& vertex : mesh.vertices) middle += vertex.position / float(mesh.vertices.size());
    float volume = 0;
    for (const Triangle& triangle : mesh.triangles) {
        const auto at = [&](int i) { return mesh.vertices[triangle.corners[i]].position - middle; };
        volume += glm::dot(at(0), glm::cross(at(1), at(2)));
    }
    if (volume < 0) mesh.TurnInsideOut();
    return mesh.Smooth();
}

/// Clips the ears of an anticlockwise outline.
std::vector<std::array<uint32_t, 3>> Triangulate(const Outline& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<uint32_t, 3>> triangles;
    // Each cut removes one corner, so five corners give three triangles. Fewer than three give
    // none.
    for (size_t i = 0, misses = 0; left.size() > 2; ++i) {
        const size_t n = left.size();
        const std::array ear{left[i % n], left[(i + 1) % n], left[(i + 2) % n]};
        const Vector2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        // An ear is blocked if its middle corner bends inwards or another corner lies strictly
        // inside. The ear's own corners give a zero in the test and so never block it.
        const bool blocked =
            Cross(b - a, c - b) < 0 || std::ranges::any_of(left, [&](uint32_t other) {
                const Vector2 p = outline[other];
                return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) > 0;
            });
        // If a whole round finds no ear, the next one is cut anyway. Otherwise an outline that
        // crosses itself would loop forever.
        if (blocked && ++misses <= n) continue;
        triangles.push_back(ear);
        left.erase(left.begin() + (i + 1) % n);
        misses = 0;
    }
    return triangles;
}

}  // namespace

// Works in double so that a full turn comes back to within about 1e-15 of zero. Radians in float
// would miss by about 2e-7.
float Sin(float degrees) {
    return static_cast<float>(std::sin(glm::radians(double(degrees))));
}

float Cos(float degrees) {
    return Sin(degrees + 90.0f);
}

Vector3 Direction(float azimuth, float elevation) {
    return {Sin(azimuth) * Cos(elevation), Sin(elevation), Cos(azimuth) * Cos(elevation)};
}

// Six values read at 0.5 give position 2.5, halfway between the third and the fourth. At 1 there
// is no next value, so the last one stands in for it. `values` must not be empty.
float Ramp(std::span<const float> values, float t) {
    const float at = engine::Clamp01(t) * (values.size() - 1);
    const auto i = static_cast<size_t>(at);
    return glm::mix(values[i], values[std::min(i + 1, values.size() - 1)], at - i);
}

// A Catmull-Rom curve, which passes through the given points. Each end is extended by a point
// mirrored about it, so the end spans have neighbours too. Both `points` and `count` must be at
// least 2.
Path Spline(const Path& points, int count) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int i) {
        return i < 0      ? 2.0f * points[0] - points[1]
               : i > last ? 2.0f * points[last] - points[last - 1]
                          : points[i];
    };
    Path path;
    for (int step = 0; step < count; ++step) {
        const float at = float(step) * last / (count - 1);
        // The last step stays in the final span with t = 1, which yields the last point exactly.
        const int i = std::min(static_cast<int>(at), last - 1);
        const float t = at - i;
        const Vector3 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
        path.push_back(
            b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
    return path;
}

Mesh Surface(int rows, int columns, const std::function<Vector3(float, float)>& point,
             const std::function<Paint(int, int)>& paint) {
    Mesh mesh;
    // A grid has one more line of vertices than quads each way. A closed shape thus has two
    // vertices along its seam, with uv 0 and 1.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 uv(float(column) / columns, float(row) / rows);
            mesh.vertices.push_back({.position = point(uv.y, uv.x), .uv = uv});
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 4 columns a row has 5 vertices, so the quad at row 1, column 2 has a = 7, b =
            // 8, c = 12 and d = 13.
            const uint32_t a = row * (columns + 1) + column, b = a + 1, c = b + columns, d = c + 1;
            // The diagonals mirror each other about the middle column, so that symmetric shapes stay so.
            const bool firstHalf = 2 * column < columns;
            AddTriangle(mesh, a, b, firstHalf ? d : c, paint(row, column));
            AddTriangle(mesh, firstHalf ? a : b, d, c, paint(row, column));
        }
    }
    return FaceOutwards(mesh);
}

Mesh Sheet(const Mesh& front, float thickness, const Paint& back) {
    Mesh behind = front;
    for (Vertex& vertex : behind.vertices) {
        // Relies on Surface's uv, which are exactly 0 and 1 on the border. There the back lies
        // closer to the front: a thickness of 0.02 shrinks to 0.006.
        const bool onEdge = vertex.uv.x == 0 || vertex.uv.x == 1 || vertex.uv.y == 0 || vertex.uv.y == 1;
        vertex.position -= vertex.normal * thickness * (onEdge ? 0.3f : 1.0f);
    }
    for (Triangle& triangle : behind.triangles) triangle.paint = back;
    return behind.TurnInsideOut().Add(front);
}

// The band between two sections takes the paint of the first of them. The first section must have
// a paint, because there is none before it to carry on.
Mesh Loft(const std::vector<Section>& sections, int sides, float arc) {
    std::vector<Paint> paints;
    paints.reserve(sections.size());
    for (const Section& section : sections) paints.push_back(section.paint ? *section.paint : paints.back());
    const auto point = [&](float row, float column) {
        const Section& section = sections[IndexAt(row, sections.size())];
        // Runs from minus to plus half the arc, so 180 degrees covers -90 to 90 and a full circle
        // has its seam at the back.
        const float angle = (column - 0.5f) * arc;
        return Vector3(Sin(angle) * section.radius, section.y,
                       Cos(angle) * section.radius * section.depth + section.forward);
    };
    return Surface(static_cast<int>(sections.size()) - 1, sides, point,
                   [&](int row, int) { return paints[row]; });
}

Mesh Blob(Vector3 radii, const Paint& paint, int sides, float squareness) {
    // Squareness 0 gives the power 2, an ellipsoid, and 0.5 gives 4. It has to stay below 1.
    const float power = 2.0f / (1.0f - squareness);
    const auto point = [&](float row, float column) {
        const Vector3 direction = Direction(column * 360 - 180, row * 180 - 90);
        const Vector3 terms = glm::pow(glm::abs(direction), Vector3(power));
        // Divides by the length measured with that power. With power 4, the diagonal direction
        // (0.71, 0.71, 0) is pushed out to (0.84, 0.84, 0), towards the corner of a box.
        return radii * direction / std::pow(terms.x + terms.y + terms.z, 1.0f / power);
    };
    return Surface(std::max(3, sides * 6 / 10), sides, point, [&](int, int) { return paint; });
}

Mesh Torus(float radius, float thickness, const Paint& paint, int segments, int sides) {
    std::vector<Section> sections;
    for (int i = 0; i <= sides; ++i) {
        // The remainder makes the last section repeat the first exactly, which closes the tube
        // without a gap.
        const float angle = 360.0f * (i % sides) / sides;
        sections.push_back({thickness * Sin(angle), radius + thickness * Cos(angle), paint});
    }
    return Loft(sections, segments);
}

// Lays a ring of points around each path point. The radii are spread evenly over the points, not
// over the length of the path.
Mesh Sweep(const Path& path, const std::vector<float>& radii, const Paint& paint, const SweepStyle& style) {
    const int last = static_cast<int>(path.size()) - 1;
    std::vector<std::array<Vector3, 2>> axes;
    Vector3 across = style.across;
    for (int i = 0; i <= last; ++i) {
        const Vector3 along = glm::normalize(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
        // Removes the part of the previous axis that runs along the path, so the tube follows
        // bends without sudden twists. `style.across` must not be parallel to the start of the
        // path.
        across = glm::normalize(across - along * glm::dot(across, along));
        axes.push_back({across * style.flatness, glm::cross(along, across)});
    }
    const auto point = [&](float row, float column) {
        const int i = IndexAt(row, path.size());
        return path[i] + Ramp(radii, row) * (axes[i][0] * Cos(column * 360) + axes[i][1] * Sin(column * 360));
    };
    return Surface(last, style.sides, point, [&](int row, int) {
        // The middle of a band decides its paint. A Leaf through 4 points has 9 bands and a limit
        // of 5.58, so the tip starts at band 6, counted from 0.
        return style.tip && row + 0.5f >= style.tipFrom * last ? *style.tip : paint;
    });
}

Mesh Leaf(const Path& points, float width, Vector3 across, const Paint& paint, std::optional<Paint> tip) {
    // Makes three steps for each span, so the given points are all kept: 4 points become 10. The
    // last radius of 0 closes the leaf in a point.
    return Sweep(Spline(points, 3 * static_cast<int>(points.size()) - 2),
                 {0.35f * width, 0.8f * width, width, 0.95f * width, 0.65f * width, 0}, paint,
                 {.sides = 4, .flatness = 0.38f, .across = across, .tip = tip, .tipFrom = 0.62f});
}

Mesh Plate(const Outline& given, float depth, float bevel, const Paint& face, const Paint& edge) {
    Outline outline = given;
    const auto n = static_cast<uint32_t>(outline.size());
    float area = 0;
    for (uint32_t i = 0; i < n; ++i) area += Cross(outline[i], outline[(i + 1) % n]);
    // Triangulate and the inset below both need an anticlockwise outline, and a negative area
    // means it runs clockwise.
    if (area < 0) std::ranges::reverse(outline);

    Outline inner;
    for (uint32_t i = 0; i < n; ++i) {
        const Vector2 in = glm::normalize(outline[i] - outline[(i + n - 1) % n]);
        const Vector2 along = glm::normalize(in + glm::normalize(outline[(i + 1) % n] - outline[i]));
        // Moves the corner inwards along its mitre, so that both edges shift by `bevel`. At a
        // right angle that is 1.41 times the bevel. The floor of 0.35 keeps sharp points from
        // moving more than about 2.9 times.
        inner.push_back(outline[i] +
                        Vector2(-along.y, along.x) * bevel / std::max(glm::dot(in, along), 0.35f));
    }
    Mesh half;
    // The inner outline takes vertices 0 to n - 1 at full depth, the given one n to 2n - 1 at z =
    // 0. The bevel triangles count on this order.
    for (const Vector2 point : inner) half.vertices.push_back({.position = {point, depth}});
    for (const Vector2 point : outline) half.vertices.push_back({.position = {point, 0}});
    for (const auto& [a, b, c] : Triangulate(inner)) AddTriangle(half, a, b, c, face);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t next = (i + 1) % n;
        AddTriangle(half, i, n + i, n + next, edge);
        AddTriangle(half, i, n + next, next, edge);
    }
    // The copy is made before Scale flips `half` itself, so it still holds the front.
    return Mesh(half).Add(half.Scale({1, 1, -1})).Smooth();
}

Mesh Star(int points, float radius, float waist, float depth, const Paint& paint) {
    const auto point = [&](float row, float column) {
        // The outer rows shrink to the two raised middles, and only the middle row draws the
        // outline. Its even columns are points and its odd ones notches, so each facet runs from a
        // point to a notch.
        if (row != 0.5f) return Vector3(0, 0, row == 0 ? -depth : depth);
        const float reach = IndexAt(column, 2 * points + 1) % 2 == 0 ? radius : radius * waist;
        return Vector3(Sin(column * 360), Cos(column * 360), 0) * reach;
    };
    return Surface(2, 2 * points, point,
                   [&](int, int column) { return column % 2 ? paint.Darker(0.18f) : paint; });
}

Mesh Crescent(float radius, float width, const Paint& paint) {
    Path path;
    // Runs from -144 to 144 degrees, measured from the bottom, which leaves a gap of 72 degrees at
    // the top. The radii fall to 0 at both ends to form the horns.
    for (int i = -6; i <= 6; ++i) path.push_back(Vector3(Sin(i * 24.0f), -Cos(i * 24.0f), 0) * radius);
    return Sweep(path, {0, 0.55f * width, 0.9f * width, width, 0.9f * width, 0.55f * width, 0}, paint,
                 {.sides = 4, .flatness = 0.5f, .across = engine::kForward});
}

}  // namespace models
