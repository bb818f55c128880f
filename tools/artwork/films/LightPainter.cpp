/*
 * Builds glows, rings, stars, ribbons and dials out of coloured quads in one mesh that is shared
 * with a renderer in the studio. Callers place a shape with a Plane, whose angles count from its
 * own +x, and the shapes end up in Quad. A corner without a colour is black and adds no light,
 * which is how edges fade. Shapes that face the camera read its position or rotation while they
 * are built, so a later move of the camera leaves them askew.
 */
#include "LightPainter.h"

#include "engine/render/Renderer.h"

namespace artwork {
namespace {

constexpr int kCircleSteps = 48;
constexpr float kCircleStep = 360.0f / kCircleSteps;

}  // namespace

Vector3 Plane::At(float degrees, float radius) const {
    return middle +
           rotation * Vector3(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0) * radius;
}

// Multiplying on the right spins the plane about its own z axis: the circle stays where it is and
// just its angles shift.
Plane Plane::Turned(float degrees) const {
    return {middle, rotation * engine::AngleAxis(degrees, engine::kForward)};
}

// The spawned renderer holds the same mesh that Clear empties, so later frames need no new node.
// The studio must outlive the painter, which keeps a reference to its camera.
LightPainter::LightPainter(Studio& studio) : m_Camera(studio.GetCamera()) {
    studio.Spawn("{name: Light, MeshRenderer: {materials: [{shader: Shaders/Additive.shader}]}}")
        ->GetComponent<engine::MeshRenderer>()
        ->SetMesh(m_Mesh);
}

Plane LightPainter::Facing(Vector3 middle) const {
    return {middle, m_Camera.Node()->Rotation()};
}

Vector3 LightPainter::Behind(Vector2 screen, float distance) const {
    return m_Camera.Node()->TransformPoint({screen * 0.5f * m_Camera.ViewHeightAt(distance), distance});
}

void LightPainter::Quad(const Point& a, const Point& b, const Point& c, const Point& d) {
    const auto vertex = [](const Point& point) {
        return engine::Vertex{.position = point.position, .color = point.color.WithAlpha(1)};
    };
    m_Mesh->AddQuad(vertex(a), vertex(b), vertex(c), vertex(d));
}

// Falls from full colour to 0.3 of it at 45% of the radius and from there to black, for a bright
// core with a wide, soft rim.
void LightPainter::Glow(const Plane& plane, float radius, Color color) {
    for (float angle = 0; angle < 360; angle += 15) {
        const Point a{plane.At(angle, 0.45f * radius), color * 0.3f},
            b{plane.At(angle + 15, 0.45f * radius), color * 0.3f};
        Quad({plane.middle, color}, a, b, {plane.middle, color});
        Quad(a, {plane.At(angle, radius)}, {plane.At(angle + 15, radius)}, b);
    }
}

void LightPainter::Ring(const Plane& plane, float radius, float inwards, float outwards, Color color) {
    for (float from = 0; from < 360; from += kCircleStep) {
        const float to = from + kCircleStep;
        // The inner edge stops at the middle: with a radius of 0.5 and `inwards` of 1 it would
        // otherwise come out on the far side.
        for (const float edge : {std::max(0.0f, radius - inwards), radius + outwards}) {
            Quad({plane.At(from, radius), color}, {plane.At(from, edge)}, {plane.At(to, edge)},
                 {plane.At(to, radius), color});
        }
    }
}

void LightPainter::Star(const Plane& plane, int points, float radius, float waist, Color color) {
    // Half the angle between two tips. With 4 points it is 45, so the first tip is at 90 degrees
    // and its waist corners are at 45 and 135.
    const float half = 180.0f / points;
    for (int i = 0; i < points; ++i) {
        const float angle = 90 + 2 * half * i;
        Quad({plane.middle, color * 2}, {plane.At(angle - half, waist * radius), color * 0.6f},
             {plane.At(angle, radius), color * 0.3f}, {plane.At(angle + half, waist * radius), color * 0.6f});
    }
}

// The added white stays even when `color` is black, so fade a spark by its radius.
void LightPainter::Spark(Vector3 at, float radius, Color color) {
    Star(Facing(at), 4, radius, 0.22f, color + Color::White() * 0.4f);
}

void LightPainter::Streak(Vector3 from, Vector3 to, float width, Color color) {
    // Ribbon is widest at the middle one of the three points, so the streak is thickest at 60% of
    // the way to `to`.
    Ribbon(std::array{from, glm::mix(from, to, 0.6f), to}, width, color);
}

// `path` must not be empty, because `last` is its size less one. The width follows a sine over the
// points and is zero at both ends, so it takes three points or more to show anything.
void LightPainter::Ribbon(std::span<const Vector3> path, float width, Color color) {
    const size_t last = path.size() - 1;
    const auto across = [&](size_t i) {
        const Vector3 along = path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1];
        // At right angles to both the path and the line of sight, which turns the ribbon's flat
        // side to the camera.
        return engine::Normalized(glm::cross(along, path[i] - m_Camera.Node()->Position())) * width *
               std::sin(engine::kPi * i / last);
    };
    for (size_t i = 0; i < last; ++i) {
        for (const float side : {-1.0f, 1.0f}) {
            Quad({path[i], color}, {path[i] + side * across(i)}, {path[i + 1] + side * across(i + 1)},
                 {path[i + 1], color});
        }
    }
}

void LightPainter::Crescent(const Plane& plane, float radius, float width, float sweep, Color color) {
    constexpr int kSteps = 24;
    const auto at = [&](int step, float depth) {
        const float t = float(step) / kSteps;
        // Depth 0 is the outer edge and depth 1 the inner one. With radius 2 and width 1 the belly
        // reaches from 2 in to 1, while the tips have no thickness.
        return plane.At((t - 0.5f) * sweep, radius - depth * width * std::sin(engine::kPi * t));
    };
    // The white is scaled by the strongest channel, so the core fades along with the colour.
    const Color core = color + Color::White() * std::max({color.r, color.g, color.b});
    for (int i = 0; i < kSteps; ++i) {
        Quad({at(i, 0), core}, {at(i, 0.25f), color}, {at(i + 1, 0.25f), color}, {at(i + 1, 0), core});
        Quad({at(i, 0.25f), color}, {at(i, 1)}, {at(i + 1, 1)}, {at(i + 1, 0.25f), color});
    }
}

void LightPainter::Ray(const Plane& plane, float degrees, float spread, float length, Color color) {
    Quad({plane.middle, color}, {plane.At(degrees - spread, length)}, {plane.At(degrees + spread, length)},
         {plane.middle, color});
}

void LightPainter::Astrolabe(const Plane& plane, float radius, Color color) {
    const float line = 0.014f * radius;
    for (const float share : {1.0f, 0.86f, 0.5f}) Ring(plane, share * radius, line, line, color);
    const auto stroke = [&](float fromAngle, float from, float toAngle, float to) {
        const Vector3 a = plane.At(fromAngle, from * radius), b = plane.At(toAngle, to * radius);
        const Vector3 side =
            engine::Normalized(glm::cross(b - a, plane.rotation * engine::kForward)) * 0.4f * line;
        Quad({a - side, color}, {a + side, color}, {b + side, color}, {b - side, color});
    };
    // Marks stand 6 degrees apart, and every fifth is longer, starting at 0.86 of the radius
    // instead of 0.94.
    for (int i = 0; i < 60; ++i) stroke(6.0f * i, i % 5 ? 0.94f : 0.86f, 6.0f * i, 1);
    for (int i = 0; i < 8; ++i) {
        const float angle = 45.0f * i;
        // The two strokes from each of eight outer points meet those of its neighbours at half the
        // radius, which closes the outline of an eight-pointed star.
        stroke(angle, 0.86f, angle + 22.5f, 0.5f);
        stroke(angle, 0.86f, angle - 22.5f, 0.5f);
        Star({plane.At(angle + 22.5f, 0.73f * radius), plane.Turned(angle + 22.5f).rotation}, 4,
             0.08f * radius, 0.3f, color);
    }
}

void LightPainter::Flash(Color color) {
    if (color.r + color.g + color.b <= 0) return;
    // Reaches 2 half heights to each side, past the 1.78 of a 16:9 picture. A picture wider than
    // 2:1 would show bare strips.
    const auto corner = [&](float x, float y) { return Point{Behind({2 * x, 1.1f * y}, 0.25f), color}; };
    Quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
}

}  // namespace artwork
