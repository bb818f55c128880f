#pragma once

#include <cmath>

#include "engine/base/Math.h"

namespace qel {

/// A rectangle turned about its centre. Its top is the smaller y.
struct HitRect {
    /// `angle` is in degrees.
    HitRect(float cx, float cy, float w, float h, float angle)
        : CX(cx), CY(cy), Width(w), Height(h), Rad(angle * 0.017453292f) {}
    HitRect(const engine::Rect& rect, float angle)
        : HitRect(rect.Center().x, rect.Center().y, rect.width, rect.height, angle) {}

    float Left() const { return CX - Width / 2; }
    float Right() const { return CX + Width / 2; }
    float Top() const { return CY - Height / 2; }
    float Bottom() const { return CY + Height / 2; }

    /// The border counts as inside.
    bool IsInside(float px, float py) const {
        const float dx = px - CX;
        const float dy = py - CY;
        const float angle = std::atan2(dy, dx) - Rad;
        const float distance = std::sqrt(dx * dx + dy * dy);
        const float x = CX + distance * std::cos(angle);
        const float y = CY + distance * std::sin(angle);
        return Left() <= x && x <= Right() && Top() <= y && y <= Bottom();
    }

    float CX, CY, Width, Height, Rad;
};

}  // namespace qel
