/*
 * Brings a run up in steps that build on each other: the log, the folders, the settings and the
 * random seed, then the engine, its types and a check of the scene's name. Start comes afterwards,
 * reads the server addresses from the settings and loads the first scene. Main encloses all of it,
 * turns exceptions into exit codes and waits for the workers at the end.
 */
#include "launcher/Launch.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <random>

#include "app/Application.h"
#include "devtools/DevToolTypes.h"
#include "devtools/selector/FlowSelector.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/Workers.h"
#include "engine/device/Platform.h"
#include "launcher/CommandLine.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Settings;

std::string AsFolder(const std::string& path) {
    // The empty part adds a trailing slash, so that parent_path removes just that and not the last
    // folder: in /home, "a/../b" becomes /home/b/ and then /home/b. An argument that already ends
    // in a slash gives the same result.
    return (fs::absolute(path) / "").lexically_normal().parent_path();
}

void ChooseFolders(const LaunchOptions& options) {
    engine::Folders& folders = engine::Folders::Current();
    if (!options.dataDir.empty()) folders.persistent = AsFolder(options.dataDir);
    if (!options.appData.empty()) folders.readOnly = AsFolder(options.appData);
    // Checked before the persistent folder is created, so a wrong --app-data leaves no new folder
    // behind.
    if (!fs::exists(folders.readOnly + "/resources.bundle")) {
        throw std::runtime_error(folders.readOnly + " does not hold the application's data; ./run builds it");
    }
    fs::create_directories(folders.persistent);
}

void LoadSettings(const LaunchOptions& options) {
    // The order matters: the application's own settings, then the files in the order given, and
    // last the camera from the command line. ChooseFolders must have run, since the first path
    // depends on it.
    Settings::Load(engine::Folders::Current().readOnly + "/settings.json");
    for (const std::string& file : options.settings) Settings::Load(file);
    if (!options.camera.empty()) Settings::Set("CAMERA", options.camera);
}

void RequireBuiltInScene(const std::string& name) {
    std::vector<std::string> known;
    for (const std::string& path : engine::AssetLibrary::Get().ResourcePaths(".engine")) {
        known.emplace_back(engine::AssetNameOf(path));
    }
    // The name must match exactly. The message lists the names that would have worked, and the
    // UsageError makes Main return 2 instead of 1.
    if (std::ranges::count(known, name) == 0) {
        throw UsageError(
            fmt::format("There is no scene {}. These can come first:\n  {}", name, fmt::join(known, "\n  ")));
    }
}

}  // namespace

// The parser keeps references to these fields, so this object must not move or die before Parse. A
// field whose option is not given keeps its default.
void LaunchOptions::AddTo(CommandLine& commandLine) {
    commandLine.Option("--data-dir", "DIR", dataDir, "The folder for the player's data");
    commandLine.Option("--app-data", "DIR", appData, "The read-only data, in place of the installed one");
    commandLine.Option("--settings", "FILE", settings, "JSON with server addresses and the content password");
    commandLine.Option("--camera", "SOURCE", camera, "A video device, a picture or video file, or \"deck\"");
    commandLine.Option("--scene", "NAME", scene, "The first scene");
    commandLine.Flag("--offline", offline, "Act as if there were no network");
    commandLine.Flag("--log", log, "Print the log, although the application switches it off");
    commandLine.Option("--seed", "N", seed, "Make the random draws repeatable");
}

Launch::Launch(LaunchOptions options) : m_Options(std::move(options)) {
    // Comes first, so that the steps below can already print.
    if (m_Options.log) Log::SetSink(Log::Print);
    ChooseFolders(m_Options);
    LoadSettings(m_Options);
    // Only a missing option falls back on random_device; "--seed 0" is a seed like any other.
    engine::Random::Shared().Seed(m_Options.seed.value_or(std::random_device()()));

    m_Engine.emplace();
    RegisterApplicationTypes();
    RegisterDevToolTypes();
    // A mistyped scene fails here, before main opens a window.
    RequireBuiltInScene(m_Options.scene);
    if (m_Options.offline) engine::Platform::ReplaceReachability(false);
}

void Launch::Start() {
    engine::Platform::UseServer(Settings::Get("WEB_SERVER_ROOT"));
    engine::Platform::UseServer(Settings::Get("CONTENT_SERVER_ROOT"));
    const bool isSelector = m_Options.scene == "SceneFlowSelector";
    // The selector is not started directly. A fresh LaunchOptions supplies the default,
    // ScenePowerOn, which starts in its place, and the selector is asked to open after it.
    const std::string first = isSelector ? LaunchOptions().scene : m_Options.scene;
    if (!StartApplication(first)) throw std::runtime_error(first + " cannot be loaded");
    if (isSelector) FlowSelector::OpenAfterPowerOn();
}

int Launch::Main(const std::function<int()>& body) {
    std::signal(SIGPIPE, SIG_IGN);  // A peer that hangs up only fails its request.
    // Stands for exceptions other than UsageError, since body() assigns its own code only when it
    // returns.
    int exitCode = 1;
    try {
        exitCode = body();
    } catch (const std::exception& error) {
        // Calls Print itself rather than going through the sink, so the message does not depend on
        // --log.
        Log::Print(engine::LogLevel::Error, error.what());
        if (dynamic_cast<const UsageError*>(&error)) exitCode = CommandLine::kUsageError;
    }
    // Reached after a failure too. The body's locals, such as the Launch in main, are already
    // destroyed by now.
    engine::Workers::WaitUntilIdle();
    return exitCode;
}
