/*
 * Hands each line to the sink if there is one, or else prints it to standard error. Write and
 * Notice both go through Deliver and differ only in whether the enabled switch can stop the
 * printing. Deliver holds the mutex during the sink's call, so a slow sink delays other logging
 * threads.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::atomic<bool> g_Enabled = true;
// Recursive, because a sink that logs enters Deliver again on the same thread.
std::recursive_mutex g_Mutex;
Log::Sink g_Sink;

void Deliver(LogLevel level, std::string_view line, bool print) {
    const std::lock_guard lock(g_Mutex);
    if (g_Sink) {
        g_Sink(level, line);
    } else if (print) {
        Log::Print(level, line);
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    Deliver(level, line, g_Enabled);
}

void Log::Notice(LogLevel level, std::string_view line) {
    Deliver(level, line, true);
}

void Log::Exception(std::string_view where) {
    try {
        // Rethrowing recovers the exception's type; with none being handled, it would end the
        // process.
        throw;
    } catch (const std::exception& error) {
        Notice(LogLevel::Error, fmt::format("Exception in {}: {}", where, error.what()));
    } catch (...) {
        Notice(LogLevel::Error, fmt::format("Unknown exception in {}", where));
    }
}

void Log::SetEnabled(bool enabled) {
    g_Enabled = enabled;
}

bool Log::IsEnabled() {
    return g_Enabled;
}

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(g_Mutex);
    return std::exchange(g_Sink, std::move(sink));
}

void Log::Print(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace engine
