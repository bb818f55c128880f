/*
 * Reads a walk into a flat list of lines. Append cuts each line into words and calls itself for an
 * `include`, whose lines land where it stood. Each line keeps its own file's folder and place, for
 * relative paths and messages.
 */
#include "walk/Script.h"

#include <fmt/format.h>

#include <cmath>

#include "common/BuildTools.h"
#include "engine/base/Text.h"

namespace tools {
namespace {

constexpr int kMaxIncludeDepth = 16;

std::vector<std::string> WordsOf(std::string_view line, const std::string& where) {
    std::vector<std::string> words;
    // A # starts a comment only where a word could start: `tap "Big Button" # go` gives two words,
    // while `a#b` is one.
    while (!(line = engine::Trim(line)).empty() && line.front() != '#') {
        const bool isQuoted = line.front() == '"';
        if (isQuoted) line.remove_prefix(1);
        const size_t end = line.find_first_of(isQuoted ? "\"" : " \t");
        if (isQuoted && end == line.npos) throw std::runtime_error(where + ": a quotation is not closed");
        words.push_back(engine::ReplaceAll(line.substr(0, end), "\\n", "\n"));
        // Skips the closing quote or the blank as well.
        line.remove_prefix(end == line.npos ? line.size() : end + 1);
    }
    return words;
}

void Append(const std::filesystem::path& file, int depth, std::vector<ScriptLine>& script) {
    const Bytes text = ReadSource(file);
    int number = 0;
    for (const std::string_view line : engine::Split(text, '\n')) {
        const std::string where = fmt::format("{}:{}", file.string(), ++number);
        const std::vector<std::string> words = WordsOf(line, where);
        if (words.empty()) continue;
        if (words.front() != "include") {
            script.push_back({where, words.front(), {words.begin() + 1, words.end()}, file.parent_path()});
        } else if (words.size() != 2 || !is_regular_file(file.parent_path() / words[1])) {
            throw std::runtime_error(where + ": expected include FILE, with a file beside this one");
        } else if (depth == kMaxIncludeDepth) {
            // Stops a circle of includes by depth alone; the first file has depth 0.
            throw std::runtime_error(where + ": this file includes itself");
        } else {
            Append(file.parent_path() / words[1], depth + 1, script);
        }
    }
}

}  // namespace

float ScriptLine::Number(size_t index) const {
    const std::optional<float> number = engine::ParseNumber<float>(arguments.at(index));
    // Infinity and NaN are refused too.
    if (!number || !std::isfinite(*number)) throw std::runtime_error(arguments[index] + " is not a number");
    return *number;
}

// `first` and `except` together must not exceed the number of arguments.
std::string ScriptLine::Joined(size_t first, size_t except) const {
    return fmt::format("{}", fmt::join(arguments.begin() + first, arguments.end() - except, " "));
}

std::vector<ScriptLine> ReadScript(const std::filesystem::path& file) {
    std::vector<ScriptLine> script;
    Append(file, 0, script);
    return script;
}

}  // namespace tools
