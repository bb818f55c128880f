#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The stages of a frame, in order.
enum class FrameStage {
    Input,     ///< Devices are read.
    Pointers,  ///< Touches reach the controls.
    Loads,     ///< Finished loads are delivered and scenes activated.
    Start,     ///< Component::OnStart.
    Update,    ///< Component::OnUpdate.
    Routines,
    Tweens,
    Animation,
    Constraints,
    LateUpdate,   ///< Component::OnLateUpdate.
    Simulation,   ///< What follows the final poses: spring bones, particles, sound and video.
    Destruction,  ///< What was destroyed during the frame goes.
    Unloads,
    Layout,
    Drawing,
    Present,  ///< The picture is shown, and the loop waits for the next frame's time.
    Count
};

/// The running world and its frame loop. One exists at a time. Its destructor destroys all scenes, then the
/// persistent nodes, then the services in the reverse order of their creation.
class Engine {
public:
    /// Starts at frame 0 with one empty, nameless, active scene.
    Engine();
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Get();
    static bool Exists() { return s_Current != nullptr; }
    /// True while the engine is being destroyed.
    static bool IsEnding() { return s_Current && s_Current->m_Ending; }

    /// The engine's one T, default-constructed on first use.
    template <class T>
    static T& Service() {
        if (!s_Service<T>) {
            Engine& engine = Get();
            s_Service<T> = new T();
            engine.m_ServiceDeleters.push_back([] {
                delete s_Service<T>;
                s_Service<T> = nullptr;
            });
        }
        return *s_Service<T>;
    }
    /// Null before its first use and after its destruction. For destructors.
    template <class T>
    static T* FindService() {
        return s_Service<T>;
    }

    /// Runs `step` in every frame from now on. A service calls this from its constructor.
    void AddStep(FrameStage stage, std::function<void()> step);
    /// One frame. An exception in a step, component or routine is logged and ends only that call.
    void Step();
    /// Real seconds that the stage took in the previous frame.
    double StageSeconds(FrameStage stage) const { return m_StageSeconds[static_cast<size_t>(stage)]; }
    /// Real seconds from the start of the previous frame to the start of the current one, waits and window
    /// events included; 0 in the first frame. Like the wait below, it is for reading during a frame.
    double LoopSeconds() const { return m_LoopSeconds; }
    /// Real nanoseconds that the loop's owner spent in WaitUntil after the previous frame; 0 where it does
    /// not keep a frame rate.
    int64_t WaitNanoseconds() const { return m_WaitNanoseconds; }
    /// For the loop's owner between two frames: sleeps until `due`, which keeps the target frame rate.
    void WaitUntil(std::chrono::steady_clock::time_point due);

    /// Memory freed by the end of this frame goes back to the system then. For scene changes, under a cover,
    /// and for the loads that end after them.
    void ReturnFreedMemory() { m_ReturnFreedMemory = true; }

    /// Tells the enabled components that the window lost or regained the focus.
    void NotifyFocus(bool focused);

    /// Asks the loop's owner to stop, unless the quit handler refuses.
    void Quit(int exitCode = 0);
    /// As Quit, but nothing can refuse: the window was closed or the process is being ended.
    void Terminate(int exitCode = 0) { m_ExitCode = exitCode; }
    /// `handler` returns whether a Quit may go ahead.
    void SetQuitHandler(std::function<bool()> handler) { m_QuitHandler = std::move(handler); }
    /// Set once the loop should stop.
    std::optional<int> ExitCode() const { return m_ExitCode; }

private:
    static constexpr size_t kStageCount = static_cast<size_t>(FrameStage::Count);

    static inline Engine* s_Current = nullptr;
    template <class T>
    static inline T* s_Service = nullptr;

    std::array<std::deque<std::function<void()>>, kStageCount> m_Steps;
    std::array<double, kStageCount> m_StageSeconds{};
    std::optional<std::chrono::steady_clock::time_point> m_StepStart;
    double m_LoopSeconds = 0.0;
    std::chrono::steady_clock::duration m_Waited{};  ///< Since the last frame began.
    int64_t m_WaitNanoseconds = 0;
    std::vector<void (*)()> m_ServiceDeleters;
    std::function<bool()> m_QuitHandler;
    std::optional<int> m_ExitCode;
    bool m_Ending = false;
    bool m_ReturnFreedMemory = false;
};

}  // namespace engine
