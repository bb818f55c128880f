#pragma once

#include <optional>
#include <span>

#include "engine/render/Material.h"

namespace engine {

class Camera;

struct BatchVertex {
    Vector3 position{0.0f};
    Vector2 uv{0.0f};
    Color32 color{255, 255, 255, 255};  ///< Straight alpha; it multiplies the texture.
};

/// The same corner in clip space.
struct FlatVertex {
    Vector4 position;
    Vector2 uv;
    Color32 color;
};

/// Collects flat, blended triangles, which are drawn in order, from both sides and without depth. Neighbours
/// with the same texture and state become one draw. Invisible ones are dropped, opaque ones are not blended,
/// and an opaque rectangle over the whole target spares all that lies below it. Textures and materials must
/// live until the frame is drawn.
class Batch {
public:
    explicit Batch(Vector2Int size);

    /// Of the target, in pixels.
    Vector2Int Size() const { return m_Size; }

    /// Positions are pixels from the target's bottom left, unless this gives their way to clip space, such as
    /// `camera.Projection() * camera.WorldToView()`.
    void SetTransform(const std::optional<Matrix4>& toClip);
    /// In pixels from the target's bottom left.
    void SetScissor(const std::optional<Rect>& pixels) { m_Scissor = pixels; }
    /// The material's first pass draws what follows, with the texture as "_MainTex". Null is the plain one.
    void SetMaterial(const Material* material) { m_Material = material; }
    /// For the plain material: Alpha (the default), Additive or Multiply.
    void SetBlend(BlendMode blend) { m_Blend = blend; }
    /// Back to the state at the start.
    void ResetState();

    /// A null texture is white. Indices count from the first of these vertices.
    void Add(const Texture* texture, std::span<const BatchVertex> vertices,
             std::span<const uint32_t> indices);
    void AddRect(const Texture* texture, Rect place, Color32 color = {255, 255, 255, 255},
                 Rect uv = {0.0f, 0.0f, 1.0f, 1.0f});

    bool IsEmpty() const { return m_Runs.empty(); }
    /// Whether nothing drawn before this batch shows through it.
    bool CoversTarget() const { return m_Covers; }
    int DrawCount() const { return static_cast<int>(m_Runs.size()); }
    void Draw(RenderTexture& target) const;

private:
    struct Run {
        const Texture* texture;
        const Material* material;
        BlendMode blend;
        std::optional<Rect> scissor;
        uint32_t first;
        uint32_t count;
    };

    bool FillsTarget(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices) const;

    Vector2Int m_Size;
    Matrix4 m_ToClip;
    std::optional<Rect> m_Scissor;
    const Material* m_Material = nullptr;
    BlendMode m_Blend = BlendMode::Alpha;
    bool m_Covers = false;
    std::vector<FlatVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<Run> m_Runs;
};

/// Something that draws flat things: a canvas, a video, the immediate-mode GUI. It paints over one camera's
/// finished picture, below the next camera of the stack, or over the whole screen after all cameras.
class Painter {
public:
    Painter() = default;
    Painter(const Painter&) = delete;
    virtual ~Painter() { SetPainting(false); }

    /// It starts off.
    void SetPainting(bool painting);

    /// `camera` is null for the whole screen.
    virtual bool PaintsFor(const Camera* camera) const = 0;
    /// Lower values paint first; equal ones in the order in which they started painting.
    virtual int PaintOrder() const { return 0; }
    /// Called only in frames that are drawn. It must not change the scene.
    virtual void Paint(Batch& batch, const Camera* camera) = 0;

private:
    bool m_Painting = false;
};

}  // namespace engine
