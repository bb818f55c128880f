/*
 * Gives each test a running engine of its own and clears the shared state behind it. The
 * constructor sets folders, settings and seed before it builds the engine, since those are global.
 * Documents go into one memory source that is handed to every new engine, so they survive a
 * restart. Frames are stepped by hand, after background work has finished.
 */
#include "support/EngineTest.h"

#include <algorithm>

#include "engine/base/Clocks.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/Workers.h"
#include "engine/scene/Instances.h"
#include "engine/scene/Template.h"
#include "pack/sources/ContentSources.h"
#include "pack/sources/ProjectFolders.h"

namespace test {

using namespace engine;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "cardbinder-test-XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

LogCapture::LogCapture() {
    m_Previous = Log::SetSink([this](LogLevel level, std::string_view line) {
        // Lines may come from worker threads, hence the lock here and in Take.
        const std::lock_guard lock(m_Mutex);
        m_Lines.emplace_back(level, line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(m_Previous);
    for (const auto& [level, line] : m_Lines) {
        if (level == LogLevel::Error) ADD_FAILURE() << "Unexpected error line: " << line;
    }
}

int LogCapture::Take(std::string_view text) {
    const std::lock_guard lock(m_Mutex);
    return static_cast<int>(std::erase_if(
        m_Lines, [text](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

void MemorySource::Add(AssetFile file) {
    // Keeps m_Paths sorted and free of duplicates. Adding a known path again only replaces the
    // file's content.
    if (!Contains(file.path)) m_Paths.insert(std::ranges::lower_bound(m_Paths, file.path), file.path);
    m_Files[file.path] = file;
}

EngineTest::EngineTest() {
    Folders::Current() = Folders::Default();
    Folders::Current().persistent = m_DataFolder.Path();
    const std::string settings = Folders::Current().readOnly + "/settings.json";
    if (std::filesystem::exists(settings)) Settings::Load(settings);
    Random::Shared().Seed(1);
    Restart();
}

EngineTest::~EngineTest() {
    m_Engine = nullptr;
    // Jobs must end before the globals below are reset and before the folder and the log capture,
    // which are members, go away.
    Workers::WaitUntilIdle();
    WallClock::Replace({});
    Settings::Clear();
    Log::SetEnabled(true);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Workers::WaitUntilIdle();
        m_Engine->Step();
    }
}

void EngineTest::StepSeconds(float seconds) {
    // The small amount taken off keeps rounding from adding a frame: at 1/30 second per frame, 0.5
    // seconds are 15 frames even if the division gives slightly more.
    Step(static_cast<int>(std::ceil(seconds / FrameClock::UnscaledDelta() - 1e-3f)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void EngineTest::Restart() {
    // Destroys the old engine first. Assigning the new one directly would have both alive for a
    // moment.
    m_Engine = nullptr;
    m_Engine = std::make_unique<Engine>();
    AssetLibrary::Get().AddResources(m_Files);
}

void EngineTest::AddDocument(const std::string& path, std::string_view yaml) {
    const bool hasNodes = path.ends_with(".template") || path.ends_with(".engine");
    AddFile(path, (hasNodes ? Expand(yaml, path) : Data::FromYaml(yaml, path)).ToBinary());
}

void EngineTest::AddFile(const std::string& path, Bytes bytes, std::string_view metaYaml) {
    // No worker may be reading m_Files while it changes.
    Workers::WaitUntilIdle();
    m_Files->Add({path, std::move(bytes), Data::FromYaml(metaYaml, path), {}});
}

Ref<SceneNode> EngineTest::Spawn(std::string_view yaml, SceneNode* parent) {
    Template written;
    LoadContext context;
    written.ReadData(Expand(yaml, "test"), context);
    return written.Instantiate(parent);
}

Data EngineTest::Expand(std::string_view yaml, std::string_view file) const {
    return ExpandInstances(Data::FromYaml(yaml, file),
                           [this](const std::string& name) -> std::optional<Data> {
                               const std::string path = name + ".template";
                               // A template added by the test comes before one of the same name in
                               // the project's sources, which are opened once, on first need.
                               if (m_Files->Contains(path))
                                   return Data::FromBinary(m_Files->Read(path).bytes);
                               static const tools::ContentSources sources(tools::ContentRoots());
                               return sources.FindInstance(name);
                           });
}

}  // namespace test
