#pragma once

#include <array>

#include "core/agent/QelBaseAgent.h"
#include "engine/ui/web/WebView.h"

/// Lays a web view over its node's rectangle. Until InitWebView there is none, and the calls do nothing.
class UIWebViewPanel : public QelEngineBase::QelBaseAgent {
public:
    static void Reflect(engine::Type<UIWebViewPanel>& type);

    void InitWebView(engine::WebView::PageStarted started = {});
    engine::Ref<engine::WebView> WebViewObject() const { return m_WebViewObject; }

    void SetWebUrl(const std::string& url);
    void OpenWebView();
    void CloseWebView();
    void goBack();
    void Reload();
    /// Forgets the cookies and the cache.
    void Clear();

    /// Bottom left, top left, top right, bottom right.
    std::array<engine::Vector3, 4> GetRect_ScreenPosition() const;
    /// Fits the web view to where the rectangle is now.
    void CalcMargin();

private:
    std::string m_WebUrl;  ///< Loaded by InitWebView, unless it is empty.
    engine::Ref<engine::WebView> m_WebViewObject;
};
