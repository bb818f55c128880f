#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

/// One line of a walk.
struct ScriptLine {
    std::string where;  ///< "file:line".
    std::string command;
    std::vector<std::string> arguments;
    std::filesystem::path folder;  ///< Of its file.

    /// Throws for an argument that is no number.
    float Number(size_t index) const;
    /// The arguments from `first` on, but for the last `except`, with spaces between them.
    std::string Joined(size_t first, size_t except = 0) const;
};

/// Splits lines into words, drops comments and follows `include`. Errors give file and line.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);

}  // namespace tools
