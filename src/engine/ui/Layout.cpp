/*
 * Sizes and places UI rectangles from what their contents ask for. A rebuild gathers the enabled
 * controllers of a subtree and runs them all for the width, then all for the height. Preferred
 * sizes are asked for from the top down, a group adding up those of its children, so a parent can
 * be arranged before its children have been. Placing a child sets its size, which that child's own
 * group then reads as its room.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Graphic.h"

namespace engine {
namespace {

template <class T>
T* EnabledOn(const SceneNode& node) {
    T* const component = node.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

/// A node that asks for nothing keeps its size.
float PreferredSizeOf(const RectTransform& rect, int axis) {
    // A disabled component counts as absent, and a negative preferredSize as not set. An element
    // with neither size, group nor graphic asks for 0, so one with only a flexibleSize lives off
    // the spare room.
    const SceneNode& node = *rect.Node();
    const auto* element = EnabledOn<LayoutElement>(node);
    if (element && element->preferredSize[axis] >= 0.0f) return element->preferredSize[axis];
    if (const auto* group = EnabledOn<LayoutGroup>(node)) return group->PreferredSize(axis);
    if (const auto* graphic = EnabledOn<Graphic>(node)) return graphic->PreferredSize(axis);
    return element ? 0.0f : rect.Size()[axis];
}

/// Parents before children, and on one node the fitter before the group, which needs its size.
void CollectControllers(const SceneNode& node, std::vector<LayoutController*>& controllers) {
    // Marks where this node's controllers begin, so that a fitter goes ahead of its own node's
    // group but stays behind the parents.
    const size_t first = controllers.size();
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* const controller = dynamic_cast<LayoutController*>(node.ComponentAt(i));
        if (!controller || !controller->Enabled()) continue;
        const bool fitter = dynamic_cast<ContentSizeFitter*>(controller) != nullptr;
        controllers.insert(fitter ? controllers.begin() + first : controllers.end(), controller);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i)->ActiveSelf()) CollectControllers(*node.Child(i), controllers);
    }
}

}  // namespace

void RebuildLayout(SceneNode& node) {
    std::vector<LayoutController*> controllers;
    CollectControllers(node, controllers);
    // All widths must be final before any height is asked for, since the height of a wrapped label
    // depends on its width.
    for (const int axis : {0, 1}) {
        for (LayoutController* controller : controllers) controller->Arrange(axis);
    }
}

void LayoutElement::Reflect(Type<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    type.Field("preferredSize", &LayoutElement::preferredSize);
    type.Field("flexibleSize", &LayoutElement::flexibleSize);
}

void ContentSizeFitter::Reflect(Type<ContentSizeFitter>& type) {
    type.Field("horizontal", &ContentSizeFitter::horizontal);
    type.Field("vertical", &ContentSizeFitter::vertical);
}

void ContentSizeFitter::Arrange(int axis) {
    if (!(axis == 0 ? horizontal : vertical)) return;
    RectTransform& rect = Node()->RequireRect();
    Vector2 size = rect.Size();
    // Only this axis changes. On a node with no element, group or graphic the preferred size is
    // the present one, so nothing happens.
    size[axis] = PreferredSizeOf(rect, axis);
    if (size != rect.Size()) rect.SetSize(size);
}

void LayoutGroup::Reflect(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding);
    type.Field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (int i = 0; i < Node()->ChildCount(); ++i) {
        const SceneNode& child = *Node()->Child(i);
        if (!child.ActiveSelf() || !child.GetRect()) continue;
        const auto* element = EnabledOn<LayoutElement>(child);
        // ignoreLayout counts only while its element is enabled.
        if (!element || !element->ignoreLayout) children.push_back(child.GetRect());
    }
    return children;
}

float LayoutGroup::Room(int axis) const {
    // Negative when the padding is larger than the rectangle.
    return Node()->RequireRect().Size()[axis] - Padding(axis);
}

void LayoutGroup::Place(RectTransform& child, int axis, float offset, float size) const {
    // Size and position are read before the anchors move, as a stretched child's size depends on
    // them. Both anchors are set in either pass, so a child is in its right place only after both
    // axes are done.
    Vector2 sizes = child.Size();
    Vector2 position = child.AnchoredPosition();
    sizes[axis] = size;
    // Offsets run right and down from the top left corner, so y is negative. With a top padding of
    // 10, an offset of 20, a size of 40 and a pivot of 0.5, y is -(10 + 20 + 20) = -50.
    position[axis] = axis == 0 ? padding.x + offset + size * child.Pivot().x
                               : -(padding.w + offset + size * (1.0f - child.Pivot().y));
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    child.SetSizeDelta(sizes);
    child.SetAnchoredPosition(position);
}

void LinearLayoutGroup::Reflect(Type<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LinearLayoutGroup::spacing);
    type.Field("controlWidth", &LinearLayoutGroup::controlWidth);
    type.Field("controlHeight", &LinearLayoutGroup::controlHeight);
    type.Field("expandWidth", &LinearLayoutGroup::expandWidth);
    type.Field("expandHeight", &LinearLayoutGroup::expandHeight);
    type.Field("reverse", &LinearLayoutGroup::reverse);
}

float LinearLayoutGroup::SizeOf(const RectTransform& child, int axis) const {
    // A fitted child is measured by its preferred size even without control: its fitter runs after
    // this group, so its present size may be out of date.
    const auto* fitter = EnabledOn<ContentSizeFitter>(*child.Node());
    const bool fitted = fitter && (axis == 0 ? fitter->horizontal : fitter->vertical);
    return fitted || (axis == 0 ? controlWidth : controlHeight) ? PreferredSizeOf(child, axis)
                                                                : child.Size()[axis];
}

float LinearLayoutGroup::PreferredSize(int axis) const {
    const std::vector<RectTransform*> children = Children();
    // Starting at minus one spacing leaves a gap only between children: three of 50 with a spacing
    // of 10 give -10 + 3 * 60 = 170. Across the axis the largest child decides.
    float total = axis == m_Axis && !children.empty() ? -spacing : 0.0f;
    for (const RectTransform* child : children) {
        const float size = SizeOf(*child, axis);
        total = axis == m_Axis ? total + size + spacing : std::max(total, size);
    }
    return total + Padding(axis);
}

void LinearLayoutGroup::Arrange(int axis) {
    std::vector<RectTransform*> children = Children();
    if (reverse) std::ranges::reverse(children);
    const bool control = axis == 0 ? controlWidth : controlHeight;
    const float share = SpareShare(childAlignment)[axis];
    const float room = Room(axis);
    const auto flexibility = [&](const RectTransform& child) {
        const auto* element = EnabledOn<LayoutElement>(*child.Node());
        const float least = (axis == 0 ? expandWidth : expandHeight) ? 1.0f : 0.0f;
        // Expanding makes every child at least 1 flexible; a greater flexibleSize still counts for
        // more.
        return std::max(element ? element->flexibleSize[axis] : 0.0f, least);
    };

    if (axis != m_Axis) {
        for (RectTransform* child : children) {
            float size = SizeOf(*child, axis);
            // A controlled child is cut to the room if too large and stretched to it if flexible.
            // Without control it keeps its size, and may overhang.
            if (control && (size > room || flexibility(*child) > 0.0f)) size = room;
            Place(*child, axis, (room - size) * share, size);
        }
        return;
    }

    float wanted = 0.0f, flexible = 0.0f;
    for (const RectTransform* child : children) {
        wanted += SizeOf(*child, axis);
        flexible += flexibility(*child);
    }
    // The count is made a float before 1 is taken off, as an unsigned 0 would wrap round.
    const float spare = room - wanted - spacing * (static_cast<float>(children.size()) - 1.0f);
    const bool grow = spare > 0.0f && flexible > 0.0f;
    // The small tolerance keeps rounding errors from counting as a lack of room.
    const bool shrink = spare < -0.01f && control && wanted > 0.0f;
    // Growing or shrinking uses up the room, so only a row that does neither is aligned as a
    // block.
    float offset = grow || shrink ? 0.0f : spare * share;
    for (RectTransform* child : children) {
        const float own = SizeOf(*child, axis);
        // With 200 to spare and flexibilities of 1 and 3, two children of 50 get cells of 100 and
        // 200. When 100 is missing from a wanted 300, each shrinks to two thirds; the limit of 0
        // matters when the spacing alone overfills the room.
        const float cell = grow     ? own + spare * flexibility(*child) / flexible
                           : shrink ? own * std::max(1.0f + spare / wanted, 0.0f)
                                    : own;
        // Without control the child keeps its own size and is aligned inside the grown cell.
        const float size = control ? cell : own;
        Place(*child, axis, offset + (cell - size) * share, size);
        offset += cell + spacing;
    }
}

void GridLayoutGroup::Reflect(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayoutGroup::cellSize);
    type.Field("spacing", &GridLayoutGroup::spacing);
    type.Field("columns", &GridLayoutGroup::columns);
}

Vector2Int GridLayoutGroup::CellCounts(int children) const {
    // The lower limit keeps the division below from meeting zero or a negative pitch.
    const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
    // One spacing is added because n cells have n - 1 gaps: a room of 320 with cells of 100 and a
    // spacing of 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing the last column.
    const int across =
        columns > 0 ? columns : std::max(static_cast<int>((Room(0) + spacing.x + 0.01f) / pitch), 1);
    // Rows are rounded up, so 7 children in 3 columns take 3 rows. No children give 0 by 0.
    return {std::min(across, children), (children + across - 1) / across};
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int cells = CellCounts(static_cast<int>(Children().size()))[axis];
    // The limit turns the lone negative spacing of an empty grid into 0. With `columns` at 0, the
    // width asked for depends on the width the grid has now.
    return std::max(cells * (cellSize + spacing)[axis] - spacing[axis], 0.0f) + Padding(axis);
}

void GridLayoutGroup::Arrange(int axis) {
    const std::vector<RectTransform*> children = Children();
    const int count = static_cast<int>(children.size());
    const Vector2Int cells = CellCounts(count);
    const float pitch = (cellSize + spacing)[axis];
    // A grid too large for its room starts at the padding whatever its alignment, since the spare
    // room never goes below 0.
    const float spare = std::max(Room(axis) - (cells[axis] * pitch - spacing[axis]), 0.0f);
    for (int i = 0; i < count; ++i) {
        // Cells fill row by row: with 3 columns, child 4 lands in column 1 of row 1. cells.x is at
        // least 1 here, as the loop does not run without children.
        const int cell = axis == 0 ? i % cells.x : i / cells.x;
        Place(*children[i], axis, spare * SpareShare(childAlignment)[axis] + cell * pitch, cellSize[axis]);
    }
}

}  // namespace engine
