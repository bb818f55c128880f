#pragma once

#include <array>
#include <list>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

/// A textured polygon of five vertices, for an outside renderer to fill in. The setters only collect changes;
/// Draw hands them to the canvas. The order, blend and stencil values are kept for that renderer and not
/// used.
class CropImage : public engine::Graphic {
public:
    static constexpr int VERTEX_NUM = 5;
    template <class T>
    using Corners = std::array<T, VERTEX_NUM>;
    /// A list of one entry, which an outside list can splice in without allocating.
    using ListNode = std::list<CropImage*>;

    enum class ALPHA_TYPE : uint8_t { DEFAULT, ADDITIVE };

    // The shader properties through which a renderer applies the texture, blend and stencil values.
    static constexpr std::string_view PROPERTY_MAIN_TEX_ID = "_MainTex";
    static constexpr std::string_view PROPERTY_SRC_BLEND = "_SrcBlend";
    static constexpr std::string_view PROPERTY_DST_BLEND = "_DstBlend";
    static constexpr std::string_view PROPERTY_BLEND_OP = "_BlendOp";
    static constexpr std::string_view PROPERTY_STENCIL_COMP = "_StencilComp";
    static constexpr std::string_view PROPERTY_STENCIL_OP = "_StencilOp";
    static constexpr std::string_view PROPERTY_STENCIL = "_Stencil";
    static constexpr std::string_view PROPERTY_COLOR_MASK = "_ColorMask";
    /// Three triangles about vertex 0.
    static constexpr std::array<uint16_t, 9> TRIANGLE_FAN{0, 1, 2, 0, 2, 3, 0, 3, 4};

    static void Reflect(engine::Type<CropImage>& type);

    void SetImage(const std::shared_ptr<engine::Texture>& img) { Change(m_Texture, img, m_UpdateMaterial); }
    /// Plain white.
    void ResetImage();
    /// The fifth vertex repeats the fourth.
    void SetXY(const engine::Rect& Val, bool bPolygon = false);
    void SetXY(const Corners<engine::Vector3>& Vertex) { Change(m_Vertices, Vertex, m_UpdateVertex); }
    /// The rectangle's y runs downward.
    void SetUV(const engine::Rect& Val, bool bPolygon = false);
    void SetUV(const Corners<engine::Vector2>& Uv) { Change(m_Texcoords, Uv, m_UpdateVertex); }
    void SetColor(engine::Color32 Val, bool bPolygon = false);
    void SetColor(const Corners<engine::Color32>& Col);
    int GetOT() const { return m_OrderTransparent; }
    void SetOT(int ot) { Change(m_OrderTransparent, ot, m_UpdateMaterial); }
    void SetAlphaType(ALPHA_TYPE Val) { Change(m_AlphaType, Val, m_UpdateMaterial); }
    void SetStencilMask(bool IsEnable, bool IsMask, uint32_t StencilRef);

    void Eval() {}
    void Draw();

    /// Whether any vertex is not fully transparent.
    bool IsDrawable() const { return m_IsDrawable; }
    ListNode& GetPoolNode() { return m_PoolNode ? *m_PoolNode : m_PoolNode.emplace(1, this); }
    ListNode& GetCanvasRegisterNode() {
        return m_CanvasRegisterNode ? *m_CanvasRegisterNode : m_CanvasRegisterNode.emplace(1, this);
    }
    engine::Ref<engine::SceneNode> ObjBase() const { return Node(); }
    engine::Ref<engine::SceneNode> RefTransform() const { return Node(); }
    std::shared_ptr<engine::Texture> MainTexture() const override { return m_DrawnTexture; }

    static bool Color32Equals(engine::Color32 a, engine::Color32 b) { return a == b; }
    /// Returns whether the value is a new one.
    template <class T>
    static bool SetVal(T& o, const T& i) {
        return std::exchange(o, i) != i;
    }

    int CompoNo = 0;
    int LayerNo = 0;
    int RenderingHistoryID = 0;
    int RenderingPriority = 0;
    bool IsVisible = false;

private:
    void OnWake() override { Prepare(); }
    void PopulateMesh(engine::MeshBuilder& mesh) override;
    void Prepare();

    template <class T>
    void Change(T& field, const T& value, bool& pending) {
        Prepare();
        pending |= SetVal(field, value);
    }

    std::optional<ListNode> m_PoolNode;
    std::optional<ListNode> m_CanvasRegisterNode;
    std::shared_ptr<engine::Texture> m_Texture;
    std::shared_ptr<engine::Texture> m_DrawnTexture;  ///< As of the last Draw.
    Corners<engine::Vector3> m_Vertices{};
    Corners<engine::Vector2> m_Texcoords{};
    Corners<engine::Color32> m_Colors{{{.a = 0}, {.a = 0}, {.a = 0}, {.a = 0}, {.a = 0}}};
    int m_OrderTransparent = -999999;
    ALPHA_TYPE m_AlphaType = ALPHA_TYPE::DEFAULT;
    bool m_UpdateMaterial = true;
    bool m_UpdateVertex = true;
    bool m_IsDrawable = false;
    bool Initialize = false;
    bool m_StencilEnable = false;
    bool m_StencilMask = false;
    uint32_t m_StencilValue = 0;
};
