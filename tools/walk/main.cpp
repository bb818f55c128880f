/*
 * Plays a script against the application and turns the outcome into an exit code. The options read
 * in main go to Run, which clears the previous results, makes the walk and hands it to Play. Play
 * holds the running application and steps it through the script. The walk belongs to Run and so
 * outlives the application, which lets its errors be read and reported after the application is
 * gone.
 */
#include <sstream>

#include "app/Application.h"
#include "engine/base/Settings.h"
#include "engine/device/CameraDeck.h"
#include "engine/device/Platform.h"
#include "engine/device/Window.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "launcher/CommandLine.h"
#include "launcher/Launch.h"
#include "serve/FileServer.h"
#include "walk/Walk.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;

struct WalkOptions {
    std::string script;
    std::string out;
    std::string size;  ///< "WIDTHxHEIGHT" of the screen; empty for its default.
    bool noDraw = false;
    // A fixed seed unless the command line gives another, so that runs of one script start alike.
    LaunchOptions launch{.seed = 1};
};

/// The screen size that "2340x1080" names.
engine::Vector2Int ParseSize(const std::string& text) {
    engine::Vector2Int size;
    char separator = 0;
    std::istringstream stream(text);
    // "2340x1080" reads as 2340, 'x' and 1080, and reading the last number reaches the end of the
    // text. Anything after it, even a space, leaves the end unreached and is refused, as are
    // "2340x" and a zero side.
    if (!(stream >> size.x >> separator >> size.y) || separator != 'x' || !stream.eof() || size.x < 1 ||
        size.y < 1) {
        throw UsageError("--size " + text + " is no size such as 1920x1080");
    }
    return size;
}

/// Runs the application from start to end. False when a line of the script failed.
bool Play(tools::Walk& walk, const std::vector<tools::ScriptLine>& script, const WalkOptions& options) {
    // Parsed before the launch exists, so a bad size throws before any of the application is set
    // up.
    std::optional<engine::Vector2Int> size;
    if (!options.size.empty()) size = ParseSize(options.size);
    // Declared before the launch so that it is destroyed after it. It stays empty when the options
    // bring their own settings.
    std::optional<tools::FileServer> server;
    Launch launch(options.launch);
    if (size) engine::Window::SetResolution(*size, false);
    if (options.launch.settings.empty()) {
        for (const auto& [name, value] : server.emplace().AddressSettings())
            engine::Settings::Set(name, value);
    }
    engine::Platform::ReplaceBrowser([](const std::string& address) { Log::Info("Browser: {}", address); });
    if (options.launch.camera.empty()) engine::CameraDeck::Get().Show({});
    engine::Screen::SetDrawing(!options.noDraw);
    // As the application does once its window is open, so that frame times are the same.
    if (!options.noDraw) engine::RenderPipeline::Get().WarmUpAfterFirstFrame();
    walk.WatchScenes();
    walk.WatchCover(IsScreenCovered);
    try {
        launch.Start();
        walk.Play(script);
        return true;
    } catch (const std::exception& error) {
        // Handled here because the launch still lives: once this function returns, there is no
        // picture left to shoot.
        Log::Print(LogLevel::Error, error.what());
        engine::Guarded("the last screenshot", [&] { walk.Shoot("failure"); });
        return false;
    }
}

int Run(WalkOptions options) {
    const std::vector<tools::ScriptLine> script = tools::ReadScript(options.script);
    const fs::path out = options.out;
    fs::remove(out / "failure.png");
    fs::remove(out / "summary.json");
    // Only the default folder is emptied. One named in the options keeps its data.
    if (options.launch.dataDir.empty()) {
        options.launch.dataDir = out / "walk-data";
        fs::remove_all(options.launch.dataDir);
    }

    // The exchange gives the log flag to the walk and clears it for the launch.
    tools::Walk walk(out, std::exchange(options.launch.log, false), options.launch.seed.value_or(1));
    const int exitCode = Launch::Main([&] {
        const bool passed = Play(walk, script, options);
        // Reached after a failed script too, but not when Play throws, as for a bad size.
        walk.WriteSummary();
        return passed && walk.UnexpectedErrors().empty() ? 0 : 1;
    });

    std::set<std::string> reported;
    for (const std::string& line : walk.UnexpectedErrors()) {
        // A line logged three times is printed once. The loop runs over a copy, so printing cannot
        // disturb it.
        if (reported.insert(line).second) Log::Print(LogLevel::Error, "unexpected in the log: " + line);
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    WalkOptions options;
    CommandLine commandLine(
        "Plays a script of touches against Card Binder, with no window. See docs/walks.md.");
    commandLine.Option("SCRIPT", "FILE", options.script, "The walk");
    commandLine.Option("--out", "DIR", options.out, "Where the screenshots and summary.json go");
    commandLine.Option("--size", "WxH", options.size,
                       "The screen's size in pixels, as a window would give it");
    commandLine.Flag("--no-draw", options.noDraw, "Draw only the frames that are shot or captured");
    commandLine.Require("SCRIPT");
    commandLine.Require("--out");
    options.launch.AddTo(commandLine);
    // Tests whether there is a code, not its value, so 0 ends the program too.
    if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;
    return Launch::Main([&] { return Run(options); });
}
