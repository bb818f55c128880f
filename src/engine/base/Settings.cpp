/*
 * Keeps one process-wide table of named texts. Load parses a JSON file and passes each member on
 * to Set, so a file replaces only the names it mentions and later calls win over earlier ones. Get
 * hands out a copy, which stays valid when the table changes. Nothing here takes a lock.
 */
#include "engine/base/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Data.h"

namespace engine {
namespace {

// The transparent comparison lets Get search with a string_view without building a string first.
std::map<std::string, std::string, std::less<>> g_Values;

}  // namespace

void Settings::Load(const std::filesystem::path& path) {
    const std::optional<Bytes> text = ReadFile(path);
    if (!text) throw DataError(path.string() + ": cannot be read");
    const auto errorAt = [&](size_t offset, std::string_view reason) {
        const auto line = std::ranges::count(std::string_view(*text).substr(0, offset), '\n') + 1;
        return DataError(fmt::format("{}:{}: {}", path.string(), line, reason));
    };

    nlohmann::json values;
    try {
        values = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1, while the offset counts from 0.
        throw errorAt(error.byte - 1, "this is not valid JSON");
    } catch (const nlohmann::json::exception&) {
        throw errorAt(0, "a number is out of range");
    }
    if (!values.is_object()) throw errorAt(0, "expected an object of settings");
    // Members are applied one by one, so those before a rejected value stay set.
    for (const auto& [name, value] : values.items()) {
        if (value.is_structured() || value.is_null()) {
            throw errorAt(text->find('"' + name + '"'), name + " must be a text, a number or a boolean");
        }
        // Numbers and booleans are stored in their JSON spelling: true becomes the text "true".
        Set(name, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

std::string Settings::Get(std::string_view name, std::string_view fallback) {
    const auto found = g_Values.find(name);
    return std::string(found == g_Values.end() ? fallback : found->second);
}

void Settings::Set(std::string_view name, std::string_view value) {
    g_Values[std::string(name)] = value;
}

void Settings::Clear() {
    g_Values.clear();
}

}  // namespace engine
