/*
 * Gathers the registration of the developer tools' types with the engine in a single call.
 * Profiling and event scripts bring their own functions, which run first; the GUI manager, the
 * selector, the test scenes and the debug menu parts are listed here directly, and a new tool type
 * of that kind is added to these lists.
 */
#include "devtools/DevToolTypes.h"

#include "devtools/eventscript/EventScriptTypes.h"
#include "devtools/gui/QelGuiDrawMgr.h"
#include "devtools/profiling/ProfilingTypes.h"
#include "devtools/scenes/DebugMenuParts.h"
#include "devtools/scenes/FlowMovieTest.h"
#include "devtools/scenes/FlowResourceCheckTool.h"
#include "devtools/scenes/FlowScanTest.h"
#include "devtools/scenes/WebViewTest.h"
#include "devtools/selector/FlowSelector.h"
#include "devtools/selector/FlowSelectorMenu.h"

void RegisterDevToolTypes() {
    RegisterProfilingTypes();
    RegisterEventScriptTypes();
    engine::RegisterTypes<QelEngineBase::QelGuiDrawMgr>();
    engine::RegisterTypes<FlowSelector, QelEngineBase::FlowSelectorMenu, FlowSelectorMenuObjectBinder>();
    engine::RegisterTypes<FlowResourceCheckTool, FlowResourceCheckToolObjectBinder>();
    engine::RegisterTypes<FlowScanTest, FlowScanTestObjectBinder, FlowMovieTest, FlowMovieTestObjectBinder>();
    engine::RegisterTypes<WebViewTest, Debug_AutoPlay, Debug_CardScan, Debug_DropdownScroll>();
}
