/*
 * Runs the news cockpit and decides for each page that starts whether it stays in the panel. Each
 * In loads the list again, and each Out clears the cookies and the cache. Page starts reach
 * OnPageStarted through a callback set at InitOriginal, which also switches the back button.
 */
#include "app/web/InfomationScript.h"

#include "app/MobileSettingMgr.h"
#include "engine/base/Settings.h"
#include "engine/device/Platform.h"
#include "engine/ui/Image.h"

namespace {

using URL_TYPE = MobileSettingMgr::URL_TYPE;

bool IsOnSearchEngine(const std::string& address) {
    std::string home = engine::Settings::Get("SEARCH_ENGINE_HOME");
    // A setting that is not a web address matches no page at all.
    if (!engine::IsWebAddress(home)) return false;
    // A bare host would also match every longer host name.
    if (std::ranges::count(home, '/') == 2) home += '/';
    return (address + '/').starts_with(home);
}

bool StaysInside(const std::string& address) {
    return address.starts_with(MobileSettingMgr::GetURL(URL_TYPE::INFO_DEFAULT)) ||
           IsOnSearchEngine(address) || address.starts_with("about:blank");
}

}  // namespace

void InfomationScript::Reflect(engine::Type<InfomationScript>& type) {
    type.Base<WebViewCockpit>();
    type.Field("m_BackButton", &InfomationScript::m_BackButton);
    type.Method("goBack", &InfomationScript::goBack);
}

void InfomationScript::goBack() {
    if (m_WebViewPanel) m_WebViewPanel->goBack();
}

void InfomationScript::InitOriginal() {
    WebViewCockpit::InitOriginal();
    if (!m_WebViewPanel) return;
    // The web view may call after this script is gone, so the reference is tested first.
    m_WebViewPanel->InitWebView([self = engine::Ref<InfomationScript>(this)](const std::string& address) {
        if (self) self->OnPageStarted(address);
    });
}

void InfomationScript::InOriginal() {
    Prepare();
    if (m_WebViewPanel) m_WebViewPanel->SetWebUrl(MobileSettingMgr::GetURL(URL_TYPE::INFOMATION));
    WebViewCockpit::InOriginal();
}

void InfomationScript::OutOriginal() {
    if (m_WebViewPanel) m_WebViewPanel->Clear();
    WebViewCockpit::OutOriginal();
    ShowBackButton(false);
}

void InfomationScript::Job_In() {
    WebViewCockpit::Job_In();
    // The base enters the loop only when the In animation has ended, so the news counts as opened
    // then, and not if it is closed earlier.
    if (GetNowJob() == m_Job_Loop) MobileSettingMgr::OpenInfo();
}

void InfomationScript::OnFocus(bool focused) {
    // Reloads only when focus returns after a loss. The old state starts as true, so a first
    // report of focus does not reload.
    if (focused && !m_OldFocus && m_WebViewPanel) m_WebViewPanel->Reload();
    m_OldFocus = focused;
}

void InfomationScript::OnPageStarted(const std::string& address) {
    if (!engine::Platform::IsNetworkReachable()) return;
    // The back button is hidden on pages whose address begins with the back-key entry, and shown
    // on all others.
    ShowBackButton(!address.starts_with(MobileSettingMgr::GetURL(URL_TYPE::INFOMATION_BACK_KEY)));
    if (StaysInside(address)) return;
    m_WebViewPanel->Reload();
    engine::Platform::OpenInBrowser(address);
}

void InfomationScript::ShowBackButton(bool shown) {
    if (m_BackButton) m_BackButton->Node()->SetActive(shown);
}
