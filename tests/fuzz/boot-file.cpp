// The boot file that the title and the binder fetch from the web server.

#include "Sandbox.h"
#include "app/MobileSettingMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Sandbox sandbox;
    MobileSettingMgr settings;
    settings.ReadBootFile(fuzz::AsBytes(data, size));
    settings.IsAppUpdate();
    settings.IsVisibleInfoNewIcon();
    return 0;
}
