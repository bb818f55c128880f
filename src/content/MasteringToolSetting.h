/*
 * Holds one process-wide setting, which the package loader reads when it wakes.
 */
#pragma once

/// Where content comes from.
struct MasteringToolSetting {
    enum class MASTERING_MODE { AUTOMATIC, LOCAL_RESOURCE, DOWNLOAD_RESOURCE };

    static inline MASTERING_MODE Mode = MASTERING_MODE::DOWNLOAD_RESOURCE;
};
