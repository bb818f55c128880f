/*
 * Works out a node's position and rectangle from anchors, pivot, anchored position and size delta.
 * Changes end in Place, which writes the node's position and m_LocalRect and, if that rectangle
 * changed, places the children too, as their anchor areas derive from it. FollowNode goes the
 * other way, from the node's position to the anchored one.
 */
#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vector2 min, max;
};

constexpr NamedAnchor kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"stretch", {0, 0}, {1, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},          {"top-stretch", {0, 1}, {1, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"bottom-stretch", {0, 0}, {1, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},         {"left-stretch", {0, 0}, {0, 1}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"right-stretch", {1, 0}, {1, 1}},
    {"top-left", {0, 1}, {0, 1}},           {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},        {"bottom-right", {1, 0}, {1, 0}},
};

}  // namespace

void RectTransform::Reflect(Type<RectTransform>& type) {
    type.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    type.Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    type.Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Property("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    type.Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

// Order decides which value wins: the named anchor comes first so that explicit anchor or pivot
// fields can refine it, and margins come last, replacing size and position.
void RectTransform::ReadData(const Data& data, LoadContext& context) {
    if (const Data* name = data.Find("anchor")) {
        const NamedAnchor* anchor = std::ranges::find(kAnchors, name->Text(), &NamedAnchor::name);
        if (anchor == std::end(kAnchors)) name->Fail("unknown anchor \"" + name->Text() + "\"");
        m_AnchorMin = anchor->min;
        m_AnchorMax = anchor->max;
        m_Pivot = (anchor->min + anchor->max) * 0.5f;
    }
    TypeOf<RectTransform>().ReadFields(this, data, context, {"anchor", "margins"});

    if (const Data& margins = data.Optional("margins"); !margins.IsNull()) {
        // Margins run left, bottom, right, top: (10, 20, 30, 40) gives the offsets (10, 20) and
        // (-30, -40), negative because the right and top edges move inwards.
        const auto inset = ReadAs<Vector4>(margins, context);
        SetOffsets({inset.x, inset.y}, {-inset.z, -inset.w});
    } else if (!data.Find("size")) {
        // A stretched axis fills the space between its anchors.
        m_SizeDelta = glm::mix(Vector2(0.0f), m_SizeDelta, glm::equal(m_AnchorMin, m_AnchorMax));
    }
    // Needed even without margins: m_SizeDelta may have been written directly, and setters given
    // unchanged values place nothing.
    Place();
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - AnchorArea().Size());
}

// The position makes up for the pivot: offsets (10, 20) and (-30, -40) give a delta of (-40, -60)
// and, with a centred pivot, the position (-10, -10).
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    m_SizeDelta = max - min;
    m_AnchoredPosition = min + m_SizeDelta * m_Pivot;
    Place();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = m_LocalRect.Min();
    const Vector2 max = m_LocalRect.Max();
    const auto corner = [this](float x, float y) { return Node()->TransformPoint({x, y, 0.0f}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (std::exchange(field, value) != value) Place();
}

Rect RectTransform::AnchorArea() const {
    const RectTransform* parent = Node()->m_Parent->m_Rect;
    if (!parent) return {};
    const Rect& area = parent->m_LocalRect;
    return Rect::FromCorners(area.Min() + area.Size() * m_AnchorMin, area.Min() + area.Size() * m_AnchorMax);
}

void RectTransform::Place() {
    const Rect area = AnchorArea();
    SceneNode& node = *Node();
    const Vector3 position(area.Min() + area.Size() * m_Pivot + m_AnchoredPosition, node.m_Position.z);
    if (std::exchange(node.m_Position, position) != position) node.InvalidateWorld();

    const Vector2 size = area.Size() + m_SizeDelta;
    // The pivot is the origin of this space: a width of 160 with pivot 0.5 runs from -80 to 80.
    const Rect local{-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
    // A mere move stops here, since children depend on this rectangle and their positions are
    // relative to the node.
    if (std::exchange(m_LocalRect, local) == local) return;
    for (const auto& child : node.m_Children) {
        if (child->m_Rect) child->m_Rect->Place();
    }
}

// Solves Place's formula for the anchored position. The rectangle can stay as it is, since it does
// not depend on the position.
void RectTransform::FollowNode() {
    const Rect area = AnchorArea();
    m_AnchoredPosition = Vector2(Node()->m_Position) - (area.Min() + area.Size() * m_Pivot);
}

}  // namespace engine
