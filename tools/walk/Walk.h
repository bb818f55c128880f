#pragma once

#include <mutex>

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
    struct FrameRecord {
        double milliseconds;
        double logicMilliseconds;
        bool covered;
        std::string scene;  ///< The newest of the loaded scenes.
        std::string where;  ///< The script line that was playing.
    };

    void Frame();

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
    std::vector<FrameRecord> m_Frames;
    std::vector<std::pair<std::string, double>> m_Memory;  ///< Megabytes.
};

}  // namespace tools
