#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace test {

/// A fresh folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(std::string_view name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

/// Collects log lines while it lives. An error line that nobody took fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Removes the lines, of any level, that contain `text`, and returns how many there were.
    int Take(std::string_view text);

private:
    std::mutex m_Mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> m_Lines;
    engine::Log::Sink m_Previous;
};

/// Asset files given by a test.
class MemorySource : public engine::AssetSource {
public:
    void Add(engine::AssetFile file);

    const std::vector<std::string>& Paths() const override { return m_Paths; }
    engine::AssetFile Read(const std::string& path) const override { return m_Files.at(path); }

private:
    std::vector<std::string> m_Paths;
    std::map<std::string, engine::AssetFile> m_Files;
};

/// A running engine with an empty persistent folder, a fixed seed and captured logs. The packed resource
/// folder is there once the content is built. A test registers the types it needs, as `main` does.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Frames, each after the workers have finished, so that loads take the same number of frames every time.
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// False when the condition is still not met after that many frames.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);
    /// Destroys the engine, as the program's end does, and starts a new one on the same folders.
    void Restart();

    /// Adds a document, such as "Door.template" or "Hall.engine", to the resource folder.
    void AddDocument(const std::string& path, std::string_view yaml);
    void AddFile(const std::string& path, engine::Bytes bytes, std::string_view metaYaml = {});
    /// Instantiates a template written in the test. It may instance those that the test added.
    engine::Ref<engine::SceneNode> Spawn(std::string_view yaml, engine::SceneNode* parent = nullptr);

    LogCapture m_Log;
    TemporaryFolder m_DataFolder;

private:
    engine::Data Expand(std::string_view yaml, std::string_view file) const;

    std::shared_ptr<MemorySource> m_Files = std::make_shared<MemorySource>();
    std::unique_ptr<engine::Engine> m_Engine;
};

}  // namespace test
