#pragma once

#include "app/MobileSettingMgr.h"
#include "app/web/WebViewCockpit.h"

/// Shows one page of the address table, which it loads at set-up. Links are followed wherever they lead.
class CmnWebViewScript : public WebViewCockpit {
public:
    static void Reflect(engine::Type<CmnWebViewScript>& type);

private:
    void InitOriginal() override;

    MobileSettingMgr::URL_TYPE m_URL_Type = MobileSettingMgr::URL_TYPE::TERMS;
};
