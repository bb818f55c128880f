/*
 * Builds '/'-separated paths by appending one character at a time. NormalizePath is PathCombine
 * without a second path, and PathCombineSafe wraps PathCombine. The two paths are treated
 * differently: only in the second does a backslash join a run of separators.
 */
#include "util/QelStringUtil.h"

#include "content/package/QelVariableCrasher.h"

namespace QelEngineBase {

std::string QelStringUtil::NormalizePath(std::string_view FilePath) {
    return PathCombine(FilePath, std::nullopt);
}

std::string QelStringUtil::PathCombine(std::string_view Path1, std::optional<std::string_view> Path2) {
    std::string path;
    // Growing would leave copies behind that cannot be wiped.
    path.reserve(Path1.size() + 1 + Path2.value_or("").size());
    const auto separate = [&path] {
        if (!path.ends_with(PathSeparator)) path += PathSeparator;
    };

    for (const char c : Path1) {
        if (c == PathSeparator) {
            separate();
        } else {
            // Appended without a look at what precedes it, so `a\\b` with two backslashes becomes
            // `a//b`.
            path += c == '\\' ? PathSeparator : c;
        }
    }
    if (!Path2) return path;

    // An empty `Path1` also gets its '/': "" and "x" give "/x".
    separate();
    for (const char c : *Path2) {
        if (c == PathSeparator || c == '\\') {
            separate();
        } else {
            path += c;
        }
    }
    return path;
}

std::string QelStringUtil::PathCombineSafe(std::string_view Path1, std::optional<std::string_view> Path2) {
    std::string working = PathCombine(Path1, Path2);
    std::string path = working;
    QelVariableCrasher::Erase(working);
    return path;
}

}  // namespace QelEngineBase
