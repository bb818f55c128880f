// Linked into every program of a sanitized build: the options that the sanitizers start with. Options given
// in LSAN_OPTIONS or UBSAN_OPTIONS are read after these and win.

#include <dlfcn.h>

extern "C" {

const char* __lsan_default_options() {
    return "suppressions=" LEAK_SUPPRESSIONS;
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

}  // extern "C"

#ifdef SOFTWARE_GL_DRIVER
namespace {

// The GL library unloads its driver when the program ends, before the leak check runs; what the driver still
// holds would then show without a module name, which no suppression can match. Holding the driver loaded
// keeps it named.
[[maybe_unused]] void* const g_Driver = dlopen(SOFTWARE_GL_DRIVER, RTLD_NOW | RTLD_NODELETE);

}  // namespace
#endif
