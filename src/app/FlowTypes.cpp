/*
 * Registers the flows, each together with its object binder, and then the web panel and the web
 * page scripts, which are listed without one. RegisterApplicationTypes calls it among the other
 * folders' registrations.
 */
#include "app/FlowTypes.h"

#include "app/boot/FlowPowerOn.h"
#include "app/boot/FlowShutdown.h"
#include "app/boot/FlowStartup.h"
#include "app/download/FlowDownload.h"
#include "app/title/FlowTitleMobile.h"
#include "app/web/CmnWebViewScript.h"
#include "app/web/InfomationScript.h"

void RegisterFlowTypes() {
    engine::RegisterTypes<FlowPowerOn, FlowPowerOnObjectBinder, FlowStartup, FlowStartupObjectBinder>();
    engine::RegisterTypes<FlowTitleMobile, FlowTitleMobileObjectBinder, FlowDownload,
                          FlowDownloadObjectBinder>();
    engine::RegisterTypes<FlowShutdown, FlowShutdownObjectBinder>();
    engine::RegisterTypes<UIWebViewPanel, CmnWebViewScript, InfomationScript>();
}
