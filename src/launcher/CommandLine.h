#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

/// A program's options. It keeps the parser's large header out of everything else.
class CommandLine {
public:
    static constexpr int kUsageError = 2;

    explicit CommandLine(const std::string& description);
    ~CommandLine();

    void Flag(const std::string& name, bool& value, const std::string& help);
    /// T is std::string, uint16_t, std::optional<uint64_t>, or std::vector<std::string> for an option that
    /// may be repeated. A name without dashes is a positional argument.
    template <class T>
    void Option(const std::string& name, const std::string& placeholder, T& value, const std::string& help);
    void Require(const std::string& name);

    /// The exit code, if the program is to end here: after --help, or after a mistake and the usage.
    std::optional<int> Parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> m_Parser;
};
