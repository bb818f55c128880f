#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/Alignment.h"

// An axis is 0 for x and 1 for y. All widths are settled before any height, because a text's height depends
// on its width.
namespace engine {

/// Lays out the active nodes on and below `node` now. Each frame's layout stage does so for all canvases.
void RebuildLayout(SceneNode& node);

/// Sizes or places rectangles.
class LayoutController : public Component {
public:
    virtual void Arrange(int axis) = 0;
};

/// Overrides what a node asks of the layout. A negative size leaves it to the node's group or graphic.
class LayoutElement final : public Component {
public:
    static void Reflect(Type<LayoutElement>& type);

    bool ignoreLayout = false;
    Vector2 preferredSize{-1.0f};
    Vector2 flexibleSize{0.0f};  ///< Its share of a group's spare room.
};

/// Gives its node the size that its group, graphic or layout element prefers.
class ContentSizeFitter final : public LayoutController {
public:
    static void Reflect(Type<ContentSizeFitter>& type);
    void Arrange(int axis) override;

    bool horizontal = false;
    bool vertical = false;
};

/// Places its active children, in their order.
class LayoutGroup : public LayoutController {
public:
    static void Reflect(Type<LayoutGroup>& type);

    /// What the children need, with padding and spacing.
    virtual float PreferredSize(int axis) const = 0;

    Vector4 padding{0.0f};  ///< Left, bottom, right, top.
    Alignment childAlignment = Alignment::TopLeft;

protected:
    std::vector<RectTransform*> Children() const;
    float Padding(int axis) const { return padding[axis] + padding[axis + 2]; }
    /// The room inside the padding.
    float Room(int axis) const;
    /// `offset` runs from the padding's left or top edge.
    void Place(RectTransform& child, int axis, float offset, float size) const;
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Reflect(Type<LinearLayoutGroup>& type);

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

    float spacing = 0.0f;
    /// Whether the children get their preferred size in place of their own. They shrink if room is short.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Whether the children share the spare room.
    bool expandWidth = false;
    bool expandHeight = false;
    bool reverse = false;

protected:
    explicit LinearLayoutGroup(int axis) : m_Axis(axis) {}

private:
    float SizeOf(const RectTransform& child, int axis) const;

    int m_Axis;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Equal cells, row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Reflect(Type<GridLayoutGroup>& type);

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

    Vector2 cellSize{100.0f};
    Vector2 spacing{0.0f};
    int columns = 0;  ///< 0 for as many as fit.

private:
    /// Columns and rows in use.
    Vector2Int CellCounts(int children) const;
};

}  // namespace engine
