/*
 * Opens a configured page in a web view when the component starts, then moves marker nodes to the
 * corners that the panel reports, converting them from screen positions to the canvas's local
 * space.
 */
#include "devtools/scenes/WebViewTest.h"

#include "app/web/UIWebViewPanel.h"
#include "engine/base/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "ui2d/layers/QelUISetHelper.h"

using namespace engine;

void WebViewTest::Reflect(Type<WebViewTest>& type) {
    type.Field("Markers", &WebViewTest::Markers);
}

void WebViewTest::OnStart() {
    const auto layer = Node()->GetComponentInParents<QelEngineBase::QelUISetHelper>();
    layer->UISetCanvas->RefCanvas()->FitToScreen();

    const std::string page = Settings::Get("WEB_VIEW_TEST_PAGE");
    const auto panel = Node()->GetComponent<UIWebViewPanel>();
    panel->InitWebView();
    // A page that begins with a slash is a path on the configured server: "/help" is appended to
    // WEB_SERVER_ROOT. Other values go to the panel as they are.
    panel->SetWebUrl(page.starts_with('/') ? Settings::Get("WEB_SERVER_ROOT") + page : page);
    panel->OpenWebView();

    const auto corners = panel->GetRect_ScreenPosition();
    for (size_t k = 0; k < std::min(corners.size(), Markers.size()); ++k) {
        const auto point = ScreenToLocalPoint(*layer->UISetCanvas->Node(), Vector2(corners[k]),
                                              layer->UISetCamera->RefCamera());
        // A corner that has no local point leaves its marker where it was.
        if (point) Markers[k]->Node()->SetLocalPosition(Vector3(*point, 0.0f));
    }
}
