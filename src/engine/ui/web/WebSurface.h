#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class WebPage;

/// Shows a page as the content of a scroll view; its rectangle hangs from the top of its parent's. It keeps a
/// band of the page around the window in a texture, so it paints again only after a long scroll or a resize.
class WebSurface final : public Graphic, public PressHandler {
public:
    WebSurface();
    ~WebSurface() override;

    void Show(std::unique_ptr<WebPage> page, float scroll);
    /// Units from the page's top to the window's.
    float Scroll() const { return GetRect().AnchoredPosition().y; }

    std::shared_ptr<Texture> MainTexture() const override { return m_Texture; }
    void OnPointerClick(const PointerEvent& event) override;

    /// With the link's absolute address.
    Event<const std::string&> onLink;

private:
    void OnLateUpdate() override { Lay(); }
    void PrepareToDraw(float pixelsPerUnit, float canvasScale) override;
    void PopulateMesh(MeshBuilder& mesh) override;
    bool IsSolid() const override { return true; }

    /// False while there is no page, or no room for it.
    bool Lay();

    std::unique_ptr<WebPage> m_Page;
    Vector2 m_Window{0.0f};  ///< For which the page was laid.
    std::shared_ptr<Texture> m_Texture;
    Rect m_Band;  ///< What the texture holds, in the page's units.
    float m_BandScale = 0.0f;
};

}  // namespace engine
