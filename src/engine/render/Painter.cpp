/*
 * Collects flat geometry and replays it as few draws. Add takes vertices to clip space at once and
 * records the current texture, material, blend and scissor in a run, so later state changes do not
 * touch what was added. Draw then walks the runs in order over the shared vertex and index lists.
 * Painter, apart from this, only keeps its own membership in the list of active painters.
 */
#include "engine/render/Painter.h"

#include "engine/render/Active.h"
#include "engine/render/Device.h"

namespace engine {

Batch::Batch(Vector2Int size) : m_Size(size) {
    ResetState();
}

void Batch::SetTransform(const std::optional<Matrix4>& toClip) {
    const Vector2 size = m_Size;
    // Maps pixels to -1 to 1: on a target 200 wide, x = 50 becomes 50 * 2 / 200 - 1 = -0.5.
    m_ToClip =
        toClip.value_or(Compose({-1.0f, -1.0f, 0.0f}, kNoRotation, {2.0f / size.x, 2.0f / size.y, 0.0f}));
}

void Batch::ResetState() {
    SetTransform(std::nullopt);
    m_Scissor.reset();
    m_Material = nullptr;
    m_Blend = BlendMode::Alpha;
}

bool Batch::FillsTarget(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices) const {
    if (vertices.size() != 4 || indices.size() != 6 || m_Scissor) return false;

    // Each corner of the target has a vertex beyond it, and the two triangles meet in a diagonal.
    const Vector2 edge = 1.0f - 0.5f / Vector2(m_Size);
    // One set of bits for each triangle: bit 0 is bottom left, 1 bottom right, 2 top left and 3
    // top right.
    unsigned corners[2] = {};
    for (size_t i = 0; i < 6; ++i) {
        const Vector4 position = vertices[indices[i]].position;
        // The margin forgives rounding by a quarter of a pixel: at 200 pixels wide the edge is
        // 0.9975, and a pixel measures 0.01.
        if (std::abs(position.x) < edge.x || std::abs(position.y) < edge.y || position.w != 1.0f)
            return false;
        corners[i / 3] |= 1u << ((position.x > 0.0f) + 2 * (position.y > 0.0f));
    }
    // Together the triangles must touch all four corners and share two opposite ones. AddRect
    // gives 0b1101 and 0b1011, which share 0b1001.
    const unsigned shared = corners[0] & corners[1];
    return (corners[0] | corners[1]) == 0b1111 && (shared == 0b1001 || shared == 0b0110);
}

void Batch::Add(const Texture* texture, std::span<const BatchVertex> vertices,
                std::span<const uint32_t> indices) {
    // The maximum of an empty list is undefined, so this test comes first. Once the index check
    // has passed there is at least one vertex, as minmax and m_Vertices[base] need.
    if (indices.empty() || (m_Scissor && (m_Scissor->width <= 0.0f || m_Scissor->height <= 0.0f))) return;
    if (std::ranges::max(indices) >= vertices.size()) throw std::out_of_range("an index names no vertex");
    // White and null draw alike; using null for both lets them share a run.
    if (texture == Texture::White().get()) texture = nullptr;

    const auto [faintest, strongest] = std::ranges::minmax(vertices, {}, [](auto& v) { return v.color.a; });
    // Only the plain material is known to show nothing at zero alpha; another may use the colour
    // differently.
    if (strongest.color.a == 0 && !m_Material) return;

    auto base = static_cast<uint32_t>(m_Vertices.size());
    // The box starts inside out. If perspective leaves it unset, the extent below becomes zero and
    // the geometry is not treated as opaque.
    Vector2 low(1.0f), high(-1.0f);
    for (const BatchVertex& vertex : vertices) {
        Vector4 clip = m_ToClip * Vector4(vertex.position, 1.0f);
        // Depth plays no part, so nothing is cut off by the camera's planes.
        clip.z = 0.0f;
        m_Vertices.push_back({clip, vertex.uv, vertex.color});
    }

    // With one w there is no perspective; its place on the target is then known.
    const float w = m_Vertices[base].position.w;
    const std::span added = std::span(m_Vertices).subspan(base);
    if (w > 0.0f &&
        std::ranges::all_of(added, [w](auto& v) { return std::abs(v.position.w - w) < w * 1e-4f; })) {
        for (FlatVertex& vertex : added) {
            vertex.position /= vertex.position.w;
            low = glm::min(low, Vector2(vertex.position));
            high = glm::max(high, Vector2(vertex.position));
        }
        // Wholly outside the target, so the vertices just appended are taken off again.
        if (high.x <= -1.0f || high.y <= -1.0f || low.x >= 1.0f || low.y >= 1.0f)
            return m_Vertices.resize(base);
    }

    // Blending a small opaque thing costs less than the extra draw would.
    constexpr float kWorthADraw = 0.1f;
    // Clip space is 2 wide, so half the size is a share of the target: 100 by 50 pixels on 200 by
    // 100 give 0.5 * 0.5 = 0.25, above the limit.
    const Vector2 extent = glm::max(high - low, 0.0f) * 0.5f;
    const bool opaque = !m_Material && m_Blend == BlendMode::Alpha && faintest.color.a == 255 &&
                        (!texture || texture->IsOpaque()) && extent.x * extent.y > kWorthADraw;
    if (opaque && FillsTarget(added, indices)) {
        // Drops the earlier vertices and moves the new ones to the front, so base must become 0 in
        // the same step. The span added no longer matches the list after this.
        m_Vertices.erase(m_Vertices.begin(), m_Vertices.begin() + std::exchange(base, 0));
        m_Indices.clear();
        m_Runs.clear();
        m_Covers = true;
    }

    const BlendMode blend = opaque ? BlendMode::Opaque : m_Blend;
    const Run* last = m_Runs.empty() ? nullptr : &m_Runs.back();
    // Only the latest run may grow; joining an earlier one would change the order of drawing.
    if (!last || last->texture != texture || last->material != m_Material || last->blend != blend ||
        last->scissor != m_Scissor) {
        m_Runs.push_back({texture, m_Material, blend, m_Scissor, static_cast<uint32_t>(m_Indices.size()), 0});
    }
    for (const uint32_t index : indices) m_Indices.push_back(base + index);
    m_Runs.back().count += static_cast<uint32_t>(indices.size());
}

void Batch::AddRect(const Texture* texture, Rect place, Color32 color, Rect uv) {
    const auto corner = [&](Vector2 at) {
        return BatchVertex{{place.Min() + place.Size() * at, 0.0f}, uv.Min() + uv.Size() * at, color};
    };
    const BatchVertex corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    constexpr uint32_t kIndices[] = {0, 1, 2, 2, 3, 0};
    Add(texture, corners, kIndices);
}

void Batch::Draw(RenderTexture& target) const {
    if (IsEmpty()) return;
    Device& device = Device::Get();
    device.SetTarget(target, false);
    for (const Run& run : m_Runs) {
        // A texture cannot be read while it is being drawn into, so such a run is left out.
        if (run.texture == &target) continue;
        device.SetScissor(run.scissor);
        if (run.material) {
            // The run's blend is not passed on here; SetBlend affects the plain material only.
            device.Use(*run.material, 0, {.main = run.texture, .flat = true});
        } else {
            device.Use(device.PlainMaterial(), 0, {.main = run.texture, .blend = run.blend, .flat = true});
        }
        device.Draw(m_Vertices, std::span(m_Indices).subspan(run.first, run.count));
    }
}

void Painter::SetPainting(bool painting) {
    // Acts only on a change, so a painter does not join twice, and the destructor may call this
    // for one that never started.
    if (std::exchange(m_Painting, painting) == painting) return;
    painting ? Active<Painter>::Join(this) : Active<Painter>::Leave(this);
}

}  // namespace engine
