#pragma once

#include <string>

/// A place for the text of the build's revision.
struct VCSInfo {
    static inline std::string Version;
};
