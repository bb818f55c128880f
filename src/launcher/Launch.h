#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"

class CommandLine;

/// The options that the application and the walks share.
struct LaunchOptions {
    void AddTo(CommandLine& commandLine);

    std::string dataDir;
    std::string appData;
    std::vector<std::string> settings;
    std::string camera;
    std::string scene = "ScenePowerOn";
    bool offline = false;
    bool log = false;
    std::optional<uint64_t> seed;
};

/// An option that parsed, but names nothing usable.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One run of the application. Its owner steps the engine.
class Launch {
public:
    /// Sets up folders, settings, the engine and all types. Throws UsageError, or whatever else went wrong.
    explicit Launch(LaunchOptions options);

    /// Runs the start hooks and wakes the first scene. Throws when that cannot be loaded.
    void Start();

    /// Calls a program's body and returns its exit code. An exception is reported, and gives one that is not
    /// 0.
    static int Main(const std::function<int()>& body);

private:
    LaunchOptions m_Options;
    std::optional<engine::Engine> m_Engine;
};
