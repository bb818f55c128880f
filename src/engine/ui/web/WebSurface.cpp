/*
 * Shows a laid-out page as a textured rectangle that a scroll view moves. Layout runs again when
 * the window's size changes, and painting when the visible part leaves the painted band or the
 * scale changes. Page coordinates run down from the top while local ones run up, so the mesh and
 * clicks both flip them.
 */
#include "engine/ui/web/WebSurface.h"

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/web/WebPage.h"

namespace engine {
namespace {

constexpr float kBandMargin = 0.75f;  ///< Of the window's height, painted above it and below.

}  // namespace

WebSurface::WebSurface() = default;
WebSurface::~WebSurface() = default;

void WebSurface::Show(std::unique_ptr<WebPage> page, float scroll) {
    m_Page = std::move(page);
    // A window of zero makes `Lay` treat the new page as not yet laid; it then clamps the scroll
    // set below.
    m_Window = Vector2(0.0f);
    GetRect().SetAnchoredPosition({0.0f, scroll});
    Lay();
}

bool WebSurface::Lay() {
    const Vector2 window = Node()->Parent()->RequireRect().Size();
    if (!m_Page || !IsActiveAndEnabled() || window.x < 1.0f || window.y < 1.0f) return false;
    if (window == m_Window) return true;

    m_Window = window;
    // Marks the band as stale, so the next drawing paints anew.
    m_BandScale = 0.0f;
    float height = m_Page->Lay(window);
    // The page's height is whole units: one that fills the window must not count as longer than it.
    if (height <= std::ceil(window.y)) height = window.y;
    GetRect().SetSizeDelta({0.0f, height});
    GetRect().SetAnchoredPosition({0.0f, std::clamp(Scroll(), 0.0f, height - window.y)});
    return true;
}

void WebSurface::PrepareToDraw(float, float scale) {
    if (!Lay()) return;
    const float height = GetRect().Size().y;
    // Pulling past either end shows no more of the page, and so needs no painting.
    const float top = std::clamp(Scroll(), 0.0f, std::max(height - m_Window.y, 0.0f));
    if (scale == m_BandScale && top >= m_Band.y && top + m_Window.y <= m_Band.Max().y + 0.01f) return;

    const float margin = m_Window.y * kBandMargin;
    // A window 800 high at scroll 1000 gets the band 400 to 2400, good for scrolls from 400 to
    // 1600.
    const Vector2 first(0.0f, std::max(top - margin, 0.0f));
    const Vector2 last(m_Window.x, std::min(top + m_Window.y + margin, height));
    m_Band = Rect::FromCorners(glm::floor(first * scale) / scale, glm::ceil(last * scale - 0.01f) / scale);
    m_BandScale = scale;

    const Bitmap pixels = m_Page->Paint(m_Band, scale);
    if (!m_Texture) m_Texture = std::make_shared<Texture>();
    // The band is drawn pixel for pixel, and so stays sharp at any scroll position.
    m_Texture->SetFilter(TextureFilter::Point);
    m_Texture->SetOpaquePixels(reinterpret_cast<const uint8_t*>(pixels.Pixels().data()), pixels.Size(),
                               pixels.Width() * static_cast<int>(sizeof(Color32)), RowOrder::TopFirst);
    SetVerticesDirty();
}

void WebSurface::PopulateMesh(MeshBuilder& mesh) {
    mesh.Clear();
    if (!m_Texture) return;
    const Rect own = GetRect().LocalRect();
    // The band's lower end on the page is the bottom of its rectangle here.
    mesh.AddRect({own.x, own.Max().y - m_Band.Max().y, m_Band.width, m_Band.height}, {0.0f, 0.0f, 1.0f, 1.0f},
                 GetColor().ToBytes());
}

void WebSurface::OnPointerClick(const PointerEvent& event) {
    const std::optional<Vector2> point = ScreenToLocalPoint(*Node(), event.position, event.pressCamera);
    if (!point || event.dragging || !Lay()) return;
    const Rect own = GetRect().LocalRect();
    const std::string link = m_Page->LinkAt({point->x - own.x, own.Max().y - point->y});
    if (!link.empty()) onLink.Invoke(link);
}

}  // namespace engine
