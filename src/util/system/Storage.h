#pragma once

#include <cstdint>

class Storage {
public:
    /// Whole megabytes free where the cache and the persistent folder lie. Throws when that cannot be told.
    static int64_t GetFreeDiscSpaceMB();
    static int64_t GetAvailableStorageByteMB() { return GetFreeDiscSpaceMB(); }
};

class NativeMemoryTool {
public:
    /// The process's resident bytes.
    static int64_t GetUsedMemorySize();
};
