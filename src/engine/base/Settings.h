#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Named texts that replace built-in values, such as the server addresses. Main thread only.
class Settings {
public:
    /// Lays a JSON object of texts, numbers and booleans over the present values. Throws DataError, whose
    /// message never quotes the file: it may hold a password.
    static void Load(const std::filesystem::path& path);

    static std::string Get(std::string_view name, std::string_view fallback = {});
    static void Set(std::string_view name, std::string_view value);
    static void Clear();
};

}  // namespace engine
