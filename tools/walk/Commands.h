#pragma once

#include "walk/Script.h"

namespace tools {

class Walk;

/// One form of a walk's command.
struct Command {
    /// Its name and arguments: "[X]" may be left out, and "X..." is one word or more.
    std::string_view usage;
    void (*run)(Walk& walk, const ScriptLine& line);
};

/// Throws, giving file and line, when no command has that name and that number of arguments.
const Command& CommandFor(const ScriptLine& line);

}  // namespace tools
