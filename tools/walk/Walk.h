#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneNode.h"
#include "walk/Script.h"

namespace tools {

/// Steps the running engine for a script's commands, and keeps the record of what happened. It takes over the
/// log for as long as it lives.
class Walk {
public:
    Walk(std::filesystem::path folder, bool printLog, uint64_t seed = 1);
    ~Walk();

    /// Call it once the engine exists, before the first scene.
    void WatchScenes();
    /// Asked after each frame whether its picture hides the game, as a fade does. The summary keeps the
    /// frames made while such a picture is shown apart.
    void WatchCover(std::function<bool()> isCovered) { m_IsCovered = std::move(isCovered); }
    /// Throws at the first line that fails, giving file and line.
    void Play(const std::vector<ScriptLine>& script);
    /// The error lines that no command has taken.
    std::vector<std::string> UnexpectedErrors() const;
    void WriteSummary() const;

    // For the commands, which fail by throwing.

    void Frames(int count = 1);
    void Wait(float seconds);
    /// Steps until `problem` gives an empty text. Its last text explains a time-out.
    void WaitUntilNo(const std::function<std::string()>& problem);
    void SetTimeout(float seconds) { m_Timeout = seconds; }
    /// The seed that the application was started with.
    uint64_t Seed() const { return m_Seed; }
    const std::filesystem::path& Folder() const { return m_Folder; }
    /// The active nodes whose path ends in `name`, which is a name or several with "/" between them. An empty
    /// name gives all of them.
    static std::vector<engine::Ref<engine::SceneNode>> FindNodes(std::string_view name);
    /// Accepts the error lines so far that contain `text`. False when there are none.
    bool TakeErrors(std::string_view text);
    /// All error lines so far, taken or not.
    std::vector<std::string> Errors() const;
    /// Notes the resident memory now, under that name in the summary.
    void RecordMemory(const std::string& name);
    void Shoot(const std::string& name) const;

private:
    /// How many frames took each number of microseconds, to which the summary rounds its times anyway. Its
    /// size does not grow with the number of frames, so that what the walk keeps stays out of the memory that
    /// it notes.
    class Times {
    public:
        void Add(double milliseconds);
        size_t Count() const { return m_Count; }
        /// The time below which that share of the frames lies, in milliseconds; 0 without frames.
        double At(size_t percent) const;

    private:
        /// Nearly all frames take less than 65.536 ms: each of those times has its count from the start, and
        /// each time of the few slower frames gets one when it first comes.
        static constexpr int64_t kCounted = 65536;
        std::vector<uint32_t> m_Counts = std::vector<uint32_t>(kCounted);
        std::map<int64_t, size_t> m_Slower;
        size_t m_Count = 0;
    };

    /// One of the slowest frames that no cover hides.
    struct SlowFrame {
        size_t frame;
        double milliseconds;
        std::string scene;  ///< The newest of the loaded scenes.
        std::string where;  ///< The script line that was playing.
    };

    void Frame();
    /// Keeps the frame among the slowest if it is one of them.
    void NoteUncovered(size_t frame, double milliseconds);

    std::filesystem::path m_Folder;
    uint64_t m_Seed;
    float m_Timeout = 30.0f;  ///< Seconds of game time.
    engine::Log::Sink m_PreviousSink;

    mutable std::mutex m_Mutex;  ///< Guards the errors.
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_UnexpectedErrors;

    std::function<bool()> m_IsCovered;
    bool m_Covered = false;  ///< Whether the last frame's picture is a cover.
    std::string m_Where;
    std::vector<std::string> m_Scenes;
    size_t m_FrameCount = 0;
    Times m_FrameTimes;
    Times m_LogicTimes;
    Times m_UncoveredTimes;
    std::vector<SlowFrame> m_Slowest;  ///< The slowest first, and of equal ones the earliest.
    std::vector<std::pair<std::string, double>> m_Memory;  ///< Megabytes.
};

}  // namespace tools
