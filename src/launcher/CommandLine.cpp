/*
 * Binds options to the caller's own variables and fills them in a single CLI11 parse, so those
 * variables must stay in place until Parse has run. Parse turns the parser's exceptions into an
 * exit code, or returns nothing when the program may go on.
 */
#include "launcher/CommandLine.h"

#include <CLI/CLI.hpp>

CommandLine::CommandLine(const std::string& description) : m_Parser(std::make_unique<CLI::App>(description)) {
    m_Parser->failure_message(CLI::FailureMessage::help);
}

CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    m_Parser->add_flag(name, value, help);
}

template <class T>
void CommandLine::Option(const std::string& name, const std::string& placeholder, T& value,
                         const std::string& help) {
    // Without allow_extra_args(false), a vector option would also take the plain arguments that
    // follow it; now each value needs its own flag, as in "--settings a --settings b".
    m_Parser->add_option(name, value, help)->allow_extra_args(false)->option_text(placeholder);
}

using Text = const std::string&;
// The template's body is only visible here, so every T in use needs its own line.
template void CommandLine::Option(Text, Text, std::string&, Text);
template void CommandLine::Option(Text, Text, uint16_t&, Text);
template void CommandLine::Option(Text, Text, std::optional<uint64_t>&, Text);
template void CommandLine::Option(Text, Text, std::vector<std::string>&, Text);

void CommandLine::Require(const std::string& name) {
    // The option must have been added before, because get_option throws for an unknown name.
    m_Parser->get_option(name)->required();
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        m_Parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Help also arrives as a ParseError, with code 0. The parser's many other codes all become
        // 2.
        return m_Parser->exit(error) == 0 ? 0 : kUsageError;
    }
}
