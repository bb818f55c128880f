#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QelEngineBase {

class QelStringUtil {
public:
    static constexpr char PathSeparator = '/';

    /// Runs of '/' collapse to one, but each backslash gives a '/' of its own.
    static std::string NormalizePath(std::string_view FilePath);
    /// `Path1` normalised; then, if there is a `Path2`, one '/' and `Path2` with all its separators collapsed.
    static std::string PathCombine(std::string_view Path1, std::optional<std::string_view> Path2);
    /// As PathCombine, and wipes its working text.
    static std::string PathCombineSafe(std::string_view Path1, std::optional<std::string_view> Path2);
};

}  // namespace QelEngineBase
