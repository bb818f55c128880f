/*
 * Ties a web view to a cockpit's In and Out animations: the jobs poll for the animation's end,
 * then open the view or switch the node off.
 */
#include "app/web/WebViewCockpit.h"

void WebViewCockpit::Reflect(engine::Type<WebViewCockpit>& type) {
    type.Base<AnimatedCockpit>();
    type.Field("m_WebViewPanel", &WebViewCockpit::m_WebViewPanel);
}

void WebViewCockpit::InOriginal() {
    Node()->SetActive(true);
    SetVisible(true);
    SetButtonInteractable(false);
    AnimatedCockpit::InOriginal();
}

void WebViewCockpit::OutOriginal() {
    // Closed before the animation starts, or the view would stay in place while the cockpit moves
    // away.
    if (m_WebViewPanel) m_WebViewPanel->CloseWebView();
    AnimatedCockpit::OutOriginal();
}

void WebViewCockpit::Job_In() {
    if (!IsAnimationEnd()) return;
    if (m_WebViewPanel) m_WebViewPanel->OpenWebView();
    ChangeJob(m_Job_Loop);
}

void WebViewCockpit::Job_Out() {
    if (!IsAnimationEnd()) return;
    SetVisible(false);
    Node()->SetActive(false);
    ChangeJob(m_Job_End);
}
