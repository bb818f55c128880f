#pragma once

#include "app/web/UIWebViewPanel.h"
#include "ui2d/widget/AnimatedCockpit.h"

/// A cockpit around a web view. The view cannot move or fade with it, and so shows only from the end of In to
/// the start of Out. The node must start active, and is switched off after each Out.
class WebViewCockpit : public AnimatedCockpit {
public:
    static void Reflect(engine::Type<WebViewCockpit>& type);

protected:
    void InOriginal() override;
    void OutOriginal() override;
    void Job_In() override;
    void Job_Out() override;

    engine::Ref<UIWebViewPanel> m_WebViewPanel;  ///< Without one, the cockpit only animates.
};
