#pragma once

#include "app/web/WebViewCockpit.h"

/// The binder's news and guides. It starts on their list each time, keeps to the product's own pages, and
/// hands every other link to the system's browser.
class InfomationScript : public WebViewCockpit {
public:
    static void Reflect(engine::Type<InfomationScript>& type);

    void goBack();

private:
    void InitOriginal() override;
    void InOriginal() override;
    void OutOriginal() override;
    void Job_In() override;
    void OnFocus(bool focused) override;

    void OnPageStarted(const std::string& address);
    void ShowBackButton(bool shown);

    engine::Ref<engine::Image> m_BackButton;
    bool m_OldFocus = true;
};
