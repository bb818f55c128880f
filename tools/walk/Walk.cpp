/*
 * Plays a script against the application frame by frame and keeps what the summary reports. Play
 * hands each line to its command, and the commands come back here to let time pass: Wait, Frames
 * and WaitUntilNo all go through Frame, which steps the engine and takes the times. Waiting is
 * counted in frames, not by the wall clock. The log sink fills two lists of errors, and the mutex
 * guards both.
 */
#include "walk/Walk.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Clocks.h"
#include "engine/base/Workers.h"
#include "engine/device/WebRequest.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "walk/Commands.h"

namespace tools {
namespace {

using engine::FrameClock;
using engine::FrameStage;
using engine::Log;
using engine::Ref;
using engine::SceneNode;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

int FramesIn(float seconds) {
    // The small deduction absorbs rounding: 30.0001 frames stay 30, where the ceiling alone would
    // make them 31.
    return static_cast<int>(std::ceil(seconds / FrameClock::UnscaledDelta() - 1e-3f));
}

void Collect(const Ref<SceneNode>& node, std::string& path, std::string_view ending,
             std::vector<Ref<SceneNode>>& found) {
    // An inactive node hides everything below it.
    if (!node->ActiveSelf()) return;
    const size_t parentSize = path.size();
    path.append("/").append(node->Name());
    // The ending starts with a slash, so "Button" finds /Menu/Button but not /Menu/OkButton, and
    // "Menu/Button" works as well.
    if (path.ends_with(ending)) found.push_back(node);
    for (const Ref<SceneNode>& child : node->Children()) Collect(child, path, ending, found);
    // The whole recursion shares one string, so each call has to cut off what it added.
    path.resize(parentSize);
}

constexpr size_t kSlowestListed = 10;

/// Milliseconds to a microsecond.
double Rounded(double milliseconds) {
    return std::round(milliseconds * 1000) / 1000;
}

}  // namespace

void Walk::Times::Add(double milliseconds) {
    // Times are counted by whole microseconds: 1.25 ms goes to slot 1250. Only times from kCounted
    // on need an entry of their own in m_Slower.
    const int64_t microseconds = std::max<int64_t>(std::llround(milliseconds * 1000), 0);
    if (microseconds < kCounted) {
        ++m_Counts[static_cast<size_t>(microseconds)];
    } else {
        ++m_Slower[microseconds];
    }
    ++m_Count;
}

// Walks through the counts from the fastest time up. For 200 frames, 99 percent gives place (19800
// - 1) / 100 = 197, counted from 0, and 100 percent gives 199, the last. The percentage must be at
// least 1, as 0 would wrap around.
double Walk::Times::At(size_t percent) const {
    if (m_Count == 0) return 0.0;
    // The place of that frame in the order of the times; true once the frames of a time reach it.
    size_t place = (m_Count * percent - 1) / 100;
    const auto reaches = [&place](size_t count) {
        if (place < count) return true;
        place -= count;
        return false;
    };
    for (size_t microseconds = 0; microseconds < m_Counts.size(); ++microseconds) {
        if (reaches(m_Counts[microseconds])) return static_cast<double>(microseconds) / 1000;
    }
    for (const auto& [microseconds, count] : m_Slower) {
        if (reaches(count)) return static_cast<double>(microseconds) / 1000;
    }
    throw std::logic_error("the counts of the frame times do not add up");
}

Walk::Walk(std::filesystem::path folder, bool printLog, uint64_t seed)
    : m_Folder(std::move(folder)), m_Seed(seed) {
    m_PreviousSink = Log::SetSink([this, printLog](engine::LogLevel level, std::string_view line) {
        if (printLog) Log::Print(level, line);
        if (level != engine::LogLevel::Error) return;
        const std::lock_guard lock(m_Mutex);
        // The first list keeps every error for the summary, while TakeErrors removes the expected
        // ones from the second.
        m_Errors.emplace_back(line);
        m_UnexpectedErrors.emplace_back(line);
    });
}

Walk::~Walk() {
    // The walk's own sink holds `this` and must not stay behind.
    Log::SetSink(m_PreviousSink);
}

void Walk::WatchScenes() {
    engine::SceneManager::Get().sceneLoaded.Add(
        [this](engine::Scene& scene) { m_Scenes.push_back(scene.Name()); });
}

void Walk::Play(const std::vector<ScriptLine>& script) {
    // Looks up every command first, so a wrong name or count in the last line fails before any
    // frame has run.
    for (const ScriptLine& line : script) CommandFor(line);
    for (const ScriptLine& line : script) {
        Log::Info("walk: {} {}", line.command, line.Joined(0));
        // NoteUncovered puts this beside a slow frame.
        m_Where = line.where;
        try {
            CommandFor(line).run(*this, line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}: {}", line.where, line.command, error.what()));
        }
    }
}

void Walk::Frame() {
    engine::Engine& engine = engine::Engine::Get();
    if (engine.ExitCode()) throw std::runtime_error("the application has ended");

    // What runs in the background gets its time between two frames, so that a seed always plays the same.
    engine::WebRequest::WaitForRemote(std::chrono::duration<double>(FrameClock::UnscaledDelta()));
    engine::Workers::WaitUntilIdle();

    // Started after the waiting above, which therefore does not count as frame time.
    const Clock::time_point start = Clock::now();
    engine.Step();
    if (engine::Screen::IsDrawing()) engine::Screen::Finish();
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    double logic = 0.0;
    // Relies on the order of the stages: those before Drawing make up the logic time.
    for (int stage = 0; stage < static_cast<int>(FrameStage::Drawing); ++stage) {
        logic += engine.StageSeconds(static_cast<FrameStage>(stage));
    }
    const size_t frame = m_FrameCount++;
    m_FrameTimes.Add(milliseconds);
    m_LogicTimes.Add(logic * 1000);
    // m_Covered still holds the answer from the end of the previous frame, so a frame is judged by
    // how it began.
    if (!m_Covered) NoteUncovered(frame, milliseconds);
    m_Covered = m_IsCovered && m_IsCovered();
}

void Walk::NoteUncovered(size_t frame, double milliseconds) {
    m_UncoveredTimes.Add(milliseconds);
    // The list runs from the slowest down, so a full one turns away a time that does not beat its
    // last.
    if (m_Slowest.size() == kSlowestListed && milliseconds <= m_Slowest.back().milliseconds) return;
    const auto place =
        std::ranges::upper_bound(m_Slowest, milliseconds, std::greater<>(), &SlowFrame::milliseconds);
    const std::vector<Ref<engine::Scene>> scenes = engine::SceneManager::Get().Scenes();
    m_Slowest.insert(place, {frame, milliseconds, scenes.empty() ? "" : scenes.back()->Name(), m_Where});
    if (m_Slowest.size() > kSlowestListed) m_Slowest.pop_back();
}

void Walk::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void Walk::Wait(float seconds) {
    Frames(FramesIn(seconds));
}

// The condition is checked before the first frame, so one that already holds costs no time.
void Walk::WaitUntilNo(const std::function<std::string()>& problem) {
    // Frames that the condition runs itself, as in TapUntil, use up the limit too.
    const size_t lastFrame = m_FrameCount + std::max(FramesIn(m_Timeout), 0);
    for (std::string text; !(text = problem()).empty(); Frame()) {
        if (m_FrameCount >= lastFrame) {
            throw std::runtime_error(fmt::format("after {} s, {}", m_Timeout, text));
        }
    }
}

// Parents come before their children, scene by scene. Callers that take the first node found
// depend on this order.
std::vector<Ref<SceneNode>> Walk::FindNodes(std::string_view name) {
    const std::string ending = name.empty() ? "" : fmt::format("/{}", name);
    std::vector<Ref<SceneNode>> found;
    std::string path;
    for (const Ref<engine::Scene>& scene : engine::SceneManager::Get().ScenesAndPersistent()) {
        for (const Ref<SceneNode>& root : scene->Roots()) Collect(root, path, ending, found);
    }
    return found;
}

bool Walk::TakeErrors(std::string_view text) {
    const std::lock_guard lock(m_Mutex);
    return std::erase_if(m_UnexpectedErrors, [&](const auto& line) { return line.find(text) != line.npos; }) >
           0;
}

std::vector<std::string> Walk::Errors() const {
    const std::lock_guard lock(m_Mutex);
    return m_Errors;
}

void Walk::RecordMemory(const std::string& name) {
    // The second number of statm is the resident size, in pages. The file has no size to read it by.
    std::ifstream statm("/proc/self/statm");
    double size = 0.0;
    double pages = 0.0;
    if (!(statm >> size >> pages)) throw std::runtime_error("the resident memory cannot be read");
    // With pages of 4096 bytes, 25600 of them make 100 MB.
    const double megabytes = pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
    m_Memory.emplace_back(name, std::round(megabytes * 10) / 10);
    Log::Info("walk: {} MB resident at {}", m_Memory.back().second, name);
}

std::vector<std::string> Walk::UnexpectedErrors() const {
    const std::lock_guard lock(m_Mutex);
    return m_UnexpectedErrors;
}

void Walk::Shoot(const std::string& name) const {
    engine::Screen::Capture().SavePng(m_Folder / (name + ".png"));
}

void Walk::WriteSummary() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Json memory = Json::object();
    // A name recorded twice keeps its last value.
    for (const auto& [name, megabytes] : m_Memory) memory[name] = megabytes;
    const auto percentiles = [](const Times& times) {
        return Json{{"p50", times.At(50)}, {"p99", times.At(99)}, {"max", times.At(100)}};
    };
    Json slowestFrames = Json::array();
    for (const SlowFrame& frame : m_Slowest) {
        slowestFrames.push_back({{"frame", frame.frame},
                                 {"ms", Rounded(frame.milliseconds)},
                                 {"scene", frame.scene},
                                 {"line", frame.where}});
    }

    // m_Errors is read directly here; calling Errors() under this lock would lock the mutex twice.
    const std::lock_guard lock(m_Mutex);
    const Json summary{{"frames", m_FrameCount},
                       {"scenes", m_Scenes},
                       {"errors", m_Errors},
                       {"frame_ms", percentiles(m_FrameTimes)},
                       {"logic_ms", percentiles(m_LogicTimes)},
                       {"covered_frames", m_FrameCount - m_UncoveredTimes.Count()},
                       {"uncovered_frame_ms", percentiles(m_UncoveredTimes)},
                       {"slowest_uncovered_frames", slowestFrames},
                       {"peak_rss_mb", usage.ru_maxrss / 1024},
                       {"memory_mb", memory}};
    // Log lines may hold bytes that are not UTF-8. They are replaced, as dump would otherwise
    // throw and leave no summary.
    engine::WriteFile(m_Folder / "summary.json",
                      summary.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace tools
