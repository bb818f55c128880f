#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/MeshBuilder.h"

namespace engine {

class Texture;

/// Something that a canvas draws, and that takes touches over its node's rectangle while it is enabled, also
/// when it is transparent or its mesh is empty. By itself it is a rectangle of its colour.
class Graphic : public Component {
public:
    static void Reflect(Type<Graphic>& type);

    RectTransform& GetRect() const { return Node()->RequireRect(); }

    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }
    /// Adds its light to what is behind, for glows and flashes.
    bool Additive() const { return m_Additive; }
    void SetAdditive(bool on) { m_Additive = on; }

    /// Multiplies the colour without changing it; controls use it to show their state.
    Color Tint() const;
    /// Over unscaled time.
    void CrossFadeTint(Color tint, float seconds);

    /// Null draws white. It is asked for in every frame, so a change needs no notice.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    /// The size that a layout should give it, along x (0) or y (1).
    virtual float PreferredSize(int /*axis*/) const { return 0.0f; }

    /// The mesh is built anew before it is next drawn. A change of colour or rectangle does this by itself.
    void SetVerticesDirty() { m_VerticesDirty = true; }
    /// The up-to-date mesh.
    const MeshBuilder& Mesh();

protected:
    /// `mesh` still holds what the last call left in it.
    virtual void PopulateMesh(MeshBuilder& mesh);
    /// Called before each drawing with the screen pixels that one unit covers; it may dirty the vertices.
    virtual void PrepareToDraw(float /*pixelsPerUnit*/, float /*canvasScale*/) {}
    /// Whether its mesh is one rectangle that, at full alpha, hides all that is behind it.
    virtual bool IsSolid() const { return false; }
    /// Whether to move the mesh by less than a pixel so that the node's origin lies on a pixel's corner.
    virtual bool SnapsToPixels() const { return false; }

    /// Stores the value, and dirties the vertices if it is a new one.
    template <class T>
    void ChangeMesh(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }

private:
    friend class CanvasPainter;

    Color m_Color = Color::White();
    bool m_RaycastTarget = true;
    bool m_Additive = false;

    Color m_TintFrom = Color::White();
    Color m_TintTo = Color::White();
    double m_TintStart = 0.0;
    float m_TintSeconds = 0.0f;

    MeshBuilder m_Mesh;
    Rect m_MeshRect;
    bool m_VerticesDirty = true;
};

}  // namespace engine
