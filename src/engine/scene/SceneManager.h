#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

class AssetRequest;
class SceneAsset;

enum class SceneMode {
    Single,  ///< Destroys all other scenes before the new one wakes, and makes it the active one.
    Additive
};

/// A scene load or unload under way. It goes on when its requester drops it.
class SceneOperation {
public:
    static constexpr float kHeldProgress = 0.9f;

    /// While false, a load stops at kHeldProgress and is not done.
    void SetAllowActivation(bool allow) { m_AllowActivation = allow; }
    float Progress() const { return m_Progress; }
    /// True also after a failure.
    bool IsDone() const { return m_Progress == 1.0f; }
    bool Failed() const { return m_Failed; }
    Ref<Scene> GetScene() const { return m_Scene; }

private:
    friend class SceneManager;

    Ref<Scene> m_Scene;
    SceneMode m_Mode = SceneMode::Single;
    std::shared_ptr<AssetRequest> m_Request;
    float m_Progress = 0.0f;
    bool m_AllowActivation = true;
    bool m_Failed = false;
};

/// The loaded scenes. A scene's name is its file's, without folder and extension; it is looked for in the
/// resource folder and in the open bundles.
class SceneManager {
public:
    static SceneManager& Get();
    SceneManager();

    /// Gives the initial empty scene that name, runs `before`, and then fills and wakes the scene.
    /// False, before anything has run, when the scene cannot be loaded.
    bool LoadFirst(std::string_view name, const std::function<void()>& before = {});
    /// Null when there is no such scene.
    std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, SceneMode mode = SceneMode::Single);
    /// Has the scene there at the start of the next frame, however long that takes.
    void Load(std::string_view name, SceneMode mode = SceneMode::Single);
    /// Takes effect after this frame's destruction. Null for a scene that is not loaded, or is the only one.
    std::shared_ptr<SceneOperation> UnloadAsync(Scene* scene);

    /// The loaded scenes in load order, without the persistent one.
    std::vector<Ref<Scene>> Scenes() const;
    /// Finds a scene also while it is loading.
    Ref<Scene> FindScene(std::string_view name) const;
    /// New root nodes join it. Never null.
    Ref<Scene> ActiveScene() const { return m_Active; }
    /// Refuses a scene that is not loaded.
    bool SetActiveScene(Scene* scene);
    Ref<Scene> PersistentScene() const { return m_Persistent.get(); }

    /// These search the loaded scenes and then the persistent one. FindNode finds active nodes only.
    Ref<SceneNode> FindNode(std::string_view name) const;
    template <class T>
    std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        for (const Ref<Scene>& scene : ScenesAndPersistent()) {
            for (Ref<T>& component : scene->FindComponents<T>(inactive)) all.push_back(std::move(component));
        }
        return all;
    }
    template <class T>
    Ref<T> FindComponent() const {
        const std::vector<Ref<T>> all = FindComponents<T>();
        return all.empty() ? nullptr : all.front();
    }
    std::vector<Ref<Scene>> ScenesAndPersistent() const;

    /// After the scene's components have woken.
    Event<Scene&> sceneLoaded;
    Event<Scene&> activeSceneChanged;

private:
    friend class Engine;

    void AdvanceLoads();
    void Advance(SceneOperation& load);
    void Activate(Scene& scene, const SceneAsset& asset, SceneMode mode);
    void FinishUnloads();
    void Remove(Scene& scene);
    void DestroyAllNodes();

    std::vector<std::unique_ptr<Scene>> m_Scenes;  ///< Loaded and loading.
    std::unique_ptr<Scene> m_Persistent;
    Ref<Scene> m_Active;
    std::vector<std::shared_ptr<SceneOperation>> m_Loads;
    std::vector<std::shared_ptr<SceneOperation>> m_Unloads;
};

}  // namespace engine
