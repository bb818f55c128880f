// Linked into every program of a sanitized build: the options that the sanitizers start with. Options given
// in ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS are read after these and win.

#include <dlfcn.h>

extern "C" {

// The runtime keeps its own record of the thread-local blocks of libraries opened later (the GL driver's code
// generator has one). Of a block that lies 16 bytes past the start of a page it takes the 16 bytes in front
// for a header with the block's bounds; in a sanitized heap those are the heap's own, the record is a range
// at a wild address, and the leak check crashes at the program's end. Without that record the blocks are
// still read for pointers: the leak check counts what the dynamic loader allocates as reachable.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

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
