/*
 * Asks the system for free disk space and resident memory, anew on each call.
 */
#include "util/system/Storage.h"

#include <unistd.h>

#include <fstream>

#include "engine/base/Files.h"

int64_t Storage::GetFreeDiscSpaceMB() {
    const auto bytes =
        static_cast<int64_t>(std::filesystem::space(engine::Folders::Current().Cache()).available);
    // Rounds up to kilobytes, then down to megabytes.
    return (bytes + 1023) / 1024 / 1024;
}

int64_t NativeMemoryTool::GetUsedMemorySize() {
    int64_t mappedPages = 0;
    int64_t residentPages = 0;
    // If the file cannot be read, the count stays 0 and so does the result.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}
