/*
 * Serves a folder until the process is told to end. The command line sets the folder, the port and
 * an optional settings file; then the server starts, its address goes to standard output, and the
 * main thread sleeps in sigwait until one of the blocked signals comes.
 */
#include <fmt/format.h>

#include <csignal>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "launcher/CommandLine.h"
#include "serve/FileServer.h"

namespace {

constexpr uint16_t kDefaultPort = 8470;  ///< The one in assets/settings.json.

void WriteSettings(const std::string& file, const tools::FileServer& server) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : server.AddressSettings()) {
        lines.push_back(fmt::format(R"(  "{}": "{}")", name, value));
    }
    engine::WriteFile(file, fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")));
}

}  // namespace

int main(int argc, char** argv) {
    std::string root = tools::FileServer::DefaultRoot();
    uint16_t port = kDefaultPort;
    std::string settings;
    CommandLine commandLine(
        "Serves Card Binder's web site and content to this machine, and prints its address.");
    commandLine.Option("--root", "DIR", root, "The folder to serve");
    commandLine.Option("--port", "N", port, "The port, or 0 for a free one");
    commandLine.Option("--write-settings", "FILE", settings,
                       "Write the addresses, for cardbinder --settings");
    if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;

    // Blocked before the server's threads exist, so that only sigwait gets them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    try {
        const tools::FileServer server(root, port);
        // Done before the address is printed, so whoever waits for that line finds the settings
        // written.
        if (!settings.empty()) WriteSettings(settings, server);
        fmt::print("{}\n", server.Address());
        // Output to a pipe is buffered in full, so without the flush a reader might not see the
        // address while the server runs.
        std::fflush(stdout);
        int received = 0;
        // sigwait returns 0 once a signal came, so ending by a signal is exit code 0.
        return sigwait(&endings, &received);
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return 1;
    }
}
