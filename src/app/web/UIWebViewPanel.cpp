/*
 * Wraps the engine's web view and keeps it fitted to the node's rectangle. InitWebView has to come
 * first, as the other calls pass straight to the web view it sets up. Opening recomputes the
 * margins from the node's corners and then shows the view.
 */
#include "app/web/UIWebViewPanel.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

void UIWebViewPanel::Reflect(engine::Type<UIWebViewPanel>& type) {
    type.Field("m_WebUrl", &UIWebViewPanel::m_WebUrl);
}

void UIWebViewPanel::InitWebView(engine::WebView::PageStarted started) {
    // A web view already on the node is reused, so a repeated call does not add a second one.
    m_WebViewObject = GetComponent<engine::WebView>();
    if (!m_WebViewObject) m_WebViewObject = Node()->AddComponent<engine::WebView>();
    m_WebViewObject->Init(std::move(started));
    if (!m_WebUrl.empty()) SetWebUrl(m_WebUrl);
}

void UIWebViewPanel::SetWebUrl(const std::string& url) {
    if (m_WebViewObject) m_WebViewObject->LoadURL(url);
}

void UIWebViewPanel::OpenWebView() {
    // The margins are set before the view is shown, so it does not appear in an old place.
    CalcMargin();
    if (m_WebViewObject) m_WebViewObject->SetVisibility(true);
}

void UIWebViewPanel::CloseWebView() {
    if (m_WebViewObject) m_WebViewObject->SetVisibility(false);
}

void UIWebViewPanel::goBack() {
    if (m_WebViewObject) m_WebViewObject->GoBack();
}

void UIWebViewPanel::Reload() {
    if (m_WebViewObject) m_WebViewObject->Reload();
}

void UIWebViewPanel::Clear() {
    if (m_WebViewObject) m_WebViewObject->ClearCookiesAndCache();
}

std::array<engine::Vector3, 4> UIWebViewPanel::GetRect_ScreenPosition() const {
    std::array<engine::Vector3, 4> corners = Node()->RequireRect().WorldCorners();
    const engine::Ref<engine::Canvas> canvas = engine::Canvas::RootOf(*Node());
    // Without a canvas camera the world corners are already taken as screen pixels.
    if (!canvas || !canvas->WorldCamera()) return corners;
    for (engine::Vector3& corner : corners)
        corner = {engine::WorldToScreenPoint(canvas->WorldCamera(), corner), 0.0f};
    return corners;
}

void UIWebViewPanel::CalcMargin() {
    if (!m_WebViewObject) return;
    // The way through a camera leaves a corner a hair off its pixel, which must not cost a whole one.
    const auto whole = [](float pixels) { return static_cast<int>(pixels + 0.01f); };
    const std::array<engine::Vector3, 4> corners = GetRect_ScreenPosition();
    // The order is left, top, right, bottom. Corners are measured from the bottom left, so top and
    // right are subtracted from the screen size. On a 1000 by 2000 screen, a rectangle from (100,
    // 200) to (900, 1700) gives 100, 300, 100, 200.
    m_WebViewObject->SetMargins(whole(corners[0].x), whole(engine::Screen::Height() - corners[2].y),
                                whole(engine::Screen::Width() - corners[2].x), whole(corners[0].y));
}
