/*
 * Draws a root canvas's graphics, leaving out hidden ones and grouping those that can share a
 * draw. Paint first walks the items from front to back, where Prepare turns each into a piece
 * unless it would not be seen. It then walks the pieces from back to front, gathers them into
 * groups of equal state, and Submit hands them to the batch. Pieces point at the graphics' meshes
 * and groups point into m_Pieces, so both hold only within one Paint, and m_Pieces must not grow
 * once grouping starts.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Projection.h"

namespace engine {
namespace {

// Half a step of an 8-bit channel; less would round to 0.
constexpr float kInvisible = 0.5f / 255.0f;
constexpr size_t kMostCovers = 8;
constexpr float kLeastCoverArea = 128.0f * 128.0f;
constexpr size_t kGroupsSearched = 32;

/// Whether all of the plane z = 0 is equally far away, so that it maps to pixels without perspective.
bool IsFlat(const Matrix4& toPixels) {
    // The w of the first two columns is how depth changes along x and y, measured here against the
    // depth at the origin. A depth of 0 or less is never flat.
    return std::abs(toPixels[0].w) + std::abs(toPixels[1].w) < 1e-7f * toPixels[3].w;
}

bool IsUpright(const Matrix4& toPixels) {
    return IsFlat(toPixels) && std::abs(toPixels[0].y) + std::abs(toPixels[1].x) < 1e-5f * toPixels[3].w;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.01f;
    return glm::all(glm::lessThanEqual(outer.Min() - kSlack, inner.Min())) &&
           glm::all(glm::greaterThanEqual(outer.Max() + kSlack, inner.Max()));
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Matrix4 ScaleAndShift(Vector2 scale, Vector2 shift) {
    return Compose(Vector3(shift, 0.0f), kNoRotation, Vector3(scale, 0.0f));
}

Color32 Multiply(Color32 a, Color32 b) {
    // Adding 127 rounds to nearest: 10 * 100 gives 4, where plain division gives 3.
    const auto times = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

}  // namespace

struct CanvasPainter::Piece {
    const MeshBuilder* mesh;
    std::shared_ptr<Texture> texture;
    Matrix4 toPixels;
    Color32 tint;
    Rect bounds;
    std::optional<Rect> clip;
    bool additive;

    // Tint is worked into the vertices, as is a flat transform, so neither has to match.
    bool SharesStateWith(const Piece& other) const {
        return texture == other.texture && clip == other.clip && additive == other.additive;
    }
};

CanvasPainter::CanvasPainter(const Canvas& canvas) : m_Canvas(canvas) {
    SetPainting(true);
}

CanvasPainter::~CanvasPainter() = default;

bool CanvasPainter::PaintsFor(const Camera* camera) const {
    // A nested canvas has a painter too, but it answers false here: its graphics are among the
    // root's items.
    return m_Canvas.IsRoot() && m_Canvas.WorldCamera() == camera;
}

int CanvasPainter::PaintOrder() const {
    return m_Canvas.SortingOrder();
}

void CanvasPainter::Paint(Batch& batch, const Camera*) {
    const std::vector<CanvasItem> items = ItemsOf(m_Canvas);
    const float canvasScale = m_Canvas.ScaleFactor();
    const Rect target = Rect::FromCorners(Vector2(0.0f), batch.Size());
    std::vector<Rect> covers;
    m_Pieces.clear();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        Guarded("building a graphic's mesh", [&] { Prepare(*item, canvasScale, target, covers); });
    }

    // A piece joins an earlier group of its state if it overlaps nothing that is drawn in between.
    struct Group {
        Rect bounds;
        std::vector<const Piece*> pieces;
    };
    std::vector<Group> groups;
    for (auto piece = m_Pieces.rbegin(); piece != m_Pieces.rend(); ++piece) {
        const auto overlaps = [&](const Piece* other) { return Overlap(other->bounds, piece->bounds); };
        const auto last = groups.rbegin() + std::min(groups.size(), kGroupsSearched);
        // Searches from the newest group back and stops at the first that shares the state or is
        // overlapped. Icon, label, icon, label in two separate rows become two groups, one per
        // texture; if the second icon overlapped the first label, it would start a group of its
        // own.
        const auto found = std::find_if(groups.rbegin(), last, [&](const Group& group) {
            return group.pieces.front()->SharesStateWith(*piece) ||
                   (Overlap(group.bounds, piece->bounds) && std::ranges::any_of(group.pieces, overlaps));
        });
        if (found != last && found->pieces.front()->SharesStateWith(*piece)) {
            found->bounds = Union(found->bounds, piece->bounds);
            found->pieces.push_back(&*piece);
        } else {
            groups.push_back({piece->bounds, {&*piece}});
        }
    }
    for (const Group& group : groups) {
        for (const Piece* piece : group.pieces) Submit(batch, *piece);
    }
    // Keeps the last piece's scissor, blend and transform from reaching what is drawn next.
    batch.ResetState();
}

void CanvasPainter::Prepare(const CanvasItem& item, float canvasScale, const Rect& target,
                            std::vector<Rect>& covers) {
    Graphic& graphic = *item.graphic;
    Color tint = graphic.Tint();
    tint.a *= item.alpha;
    const float depth = item.toPixels[3].w;
    // A depth of 0 or less puts the node's origin level with or behind the camera, and the code
    // below divides by it.
    if (tint.a * graphic.GetColor().a < kInvisible || depth <= 0.0f) return;

    // Rows far down a list are left out before their text is set. A mesh may overhang its rectangle somewhat.
    const Rect visible = item.clip ? Intersection(*item.clip, target) : target;
    if (item.clip) {
        const Rect near =
            Rect::FromCorners(visible.Min() - target.Size() * 0.5f, visible.Max() + target.Size() * 0.5f);
        const Rect own = ProjectRect(item.toPixels, graphic.GetRect().LocalRect());
        if (!Overlap(near, Rect::FromCorners(own.Min() - 1.0f, own.Max() + 1.0f))) return;
    }

    const auto pixelsAlong = [&](int axis) {
        // The quotient rule: how far the projected point moves at the origin for one unit along
        // the axis, perspective included.
        return glm::length(Vector2(item.toPixels[axis]) -
                           Vector2(item.toPixels[3]) / depth * item.toPixels[axis].w) /
               depth;
    };
    graphic.PrepareToDraw(std::max(pixelsAlong(0), pixelsAlong(1)), canvasScale);
    const MeshBuilder& mesh = graphic.Mesh();
    if (mesh.Indices().empty()) return;

    Vector2 shift = item.pressShift;
    if (graphic.SnapsToPixels() && item.pressScale == 1.0f && IsUpright(item.toPixels)) {
        const Vector2 origin = Vector2(item.toPixels[3]) / depth;
        // The bias keeps an origin halfway between two pixels from flickering between them.
        shift = glm::floor(origin + 0.49f) - origin;
    }
    // Multiplied from the left, so the scale and shift act in pixels even under perspective.
    const Matrix4 toPixels = ScaleAndShift(Vector2(item.pressScale), shift) * item.toPixels;
    const Rect bounds = Intersection(ProjectRect(toPixels, mesh.Bounds()), visible);
    if (bounds.width <= 0.0f) return;
    if (std::ranges::any_of(covers, [&](const Rect& cover) { return Encloses(cover, bounds); })) return;

    const bool opaque = tint.a * graphic.GetColor().a >= 1.0f && !graphic.Additive() && graphic.IsSolid();
    // Only an upright piece fills its box, so a turned one cannot serve as a cover. The least area
    // and the limit of 8 keep the list short to search.
    if (opaque && covers.size() < kMostCovers && bounds.width * bounds.height >= kLeastCoverArea &&
        IsUpright(toPixels)) {
        covers.push_back(bounds);
    }
    // A clip that takes nothing away would only keep the piece from sharing a draw.
    const bool clipped = item.clip && !Encloses(*item.clip, ProjectRect(toPixels, mesh.Bounds()));
    m_Pieces.push_back({&mesh, graphic.MainTexture(), toPixels, tint.ToBytes(), bounds,
                        clipped ? item.clip : std::nullopt, graphic.Additive()});
}

void CanvasPainter::Submit(Batch& batch, const Piece& piece) {
    const bool flat = IsFlat(piece.toPixels);
    // A flat piece is placed here, which lets it share a draw with others. One in perspective
    // keeps its own space and leaves the transform to the batch, since the divide differs from
    // vertex to vertex.
    const Matrix4 place = flat ? piece.toPixels / piece.toPixels[3].w : Matrix4(1.0f);
    m_Vertices.clear();
    for (const UiVertex& vertex : piece.mesh->Vertices()) {
        const Vector2 position =
            Vector2(place[0]) * vertex.position.x + Vector2(place[1]) * vertex.position.y + Vector2(place[3]);
        // On the rasteriser's own grid, so that an edge meant for the screen's edge lies exactly there.
        const Vector2 rounded = flat ? glm::round(position * 256.0f) / 256.0f : position;
        m_Vertices.push_back({Vector3(rounded, 0.0f), vertex.uv, Multiply(vertex.color, piece.tint)});
    }
    // Maps pixel 0 to -1 and the full width or height to 1.
    const Matrix4 pixelsToClip = ScaleAndShift(2.0f / Vector2(batch.Size()), Vector2(-1.0f));
    batch.SetTransform(flat ? std::nullopt : std::optional(pixelsToClip * piece.toPixels));
    batch.SetScissor(piece.clip);
    batch.SetBlend(piece.additive ? BlendMode::Additive : BlendMode::Alpha);
    batch.Add(piece.texture.get(), m_Vertices, piece.mesh->Indices());
}

}  // namespace engine
