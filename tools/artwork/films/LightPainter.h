#pragma once

#include <span>

#include "artwork/studio/Studio.h"
#include "engine/render/Mesh.h"

namespace artwork {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

/// A circle's middle and plane: its own xy plane, turned by `rotation`.
struct Plane {
    Vector3 middle;
    Quaternion rotation;

    Vector3 At(float degrees, float radius) const;
    Plane Turned(float degrees) const;
};

/// Draws with light: additive shapes that fade to black at their edges, made anew for each frame. Aim the
/// camera first, because most of them face it.
class LightPainter {
public:
    explicit LightPainter(Studio& studio);

    void Clear() { m_Mesh->Clear(); }
    void Finish() { m_Mesh->UpdateBounds(); }

    /// Faces the camera.
    Plane Facing(Vector3 middle) const;
    /// The point at that distance behind a place on the screen, whose top and bottom edges are at y = 1 and
    /// -1.
    Vector3 Behind(Vector2 screen, float distance) const;

    void Glow(const Plane& plane, float radius, Color color);
    /// A band that is brightest at `radius`, and fades over `inwards` and `outwards`.
    void Ring(const Plane& plane, float radius, float inwards, float outwards, Color color);
    void Star(const Plane& plane, int points, float radius, float waist, Color color);
    void Spark(Vector3 at, float radius, Color color);
    /// A stroke that is thickest in its middle and pointed at both ends.
    void Streak(Vector3 from, Vector3 to, float width, Color color);
    void Ribbon(std::span<const Vector3> path, float width, Color color);
    /// A sickle of light, `sweep` degrees long, whose belly is the plane's +x.
    void Crescent(const Plane& plane, float radius, float width, float sweep, Color color);
    /// A wedge that fades from the plane's middle outwards.
    void Ray(const Plane& plane, float degrees, float spread, float length, Color color);
    /// A graduated dial with a star in it.
    void Astrolabe(const Plane& plane, float radius, Color color);
    /// Covers the whole picture.
    void Flash(Color color);

private:
    struct Point {
        Vector3 position;
        Color color = Color::Black();
    };

    void Quad(const Point& a, const Point& b, const Point& c, const Point& d);

    engine::Camera& m_Camera;
    std::shared_ptr<engine::Mesh> m_Mesh = std::make_shared<engine::Mesh>();
};

}  // namespace artwork
