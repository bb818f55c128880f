/*
 * Sets up a web view cockpit for one fixed page, chosen by a reflected address type.
 */
#include "app/web/CmnWebViewScript.h"

void CmnWebViewScript::Reflect(engine::Type<CmnWebViewScript>& type) {
    type.Base<WebViewCockpit>();
    type.Field("m_URL_Type", &CmnWebViewScript::m_URL_Type);
}

void CmnWebViewScript::InitOriginal() {
    WebViewCockpit::InitOriginal();
    if (!m_WebViewPanel) return;
    // Must come before SetWebUrl, which does nothing without a web view.
    m_WebViewPanel->InitWebView();
    m_WebViewPanel->SetWebUrl(MobileSettingMgr::GetURL(m_URL_Type));
}
