/*
 * Loads, activates and unloads scenes in two engine steps. LoadAsync lists an empty scene together
 * with an operation, and the Loads step waits for its asset, clones the asset's nodes into the
 * scene and wakes them. UnloadAsync only queues an operation, which the Unloads step carries out.
 * An unload does not take the last loaded scene beside the persistent one, and it moves m_Active
 * elsewhere before the active scene goes.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::string ScenePath(std::string_view name) {
    return AssetLibrary::Get().FindByName(name, ".engine");
}

}  // namespace

SceneManager& SceneManager::Get() {
    return Engine::Service<SceneManager>();
}

// The persistent scene stays out of m_Scenes, so a Single load, which removes what Scenes() lists,
// passes it by.
SceneManager::SceneManager() : m_Persistent(new Scene("(persistent)")) {
    m_Active = m_Scenes.emplace_back(new Scene("")).get();
    m_Active->m_Loaded = m_Persistent->m_Loaded = true;
    Engine::Get().AddStep(FrameStage::Loads, [this] { AdvanceLoads(); });
    Engine::Get().AddStep(FrameStage::Unloads, [this] { FinishUnloads(); });
}

bool SceneManager::LoadFirst(std::string_view name, const std::function<void()>& before) {
    const auto asset = AssetLibrary::Get().Load<SceneAsset>(ScenePath(name));
    if (!asset) return false;
    Scene& scene = *m_Active;
    scene.m_Name = name;
    if (before) Guarded("the start-up", before);
    // The scene is the active one and counts as loaded already, so Single would remove the very
    // scene that is to be filled.
    Activate(scene, *asset, SceneMode::Additive);
    return true;
}

std::shared_ptr<SceneOperation> SceneManager::LoadAsync(std::string_view name, SceneMode mode) {
    const std::string path = ScenePath(name);
    if (path.empty()) {
        Log::Error("There is no scene \"{}\".", name);
        return nullptr;
    }
    const auto load = std::make_shared<SceneOperation>();
    // m_Loaded is still false, so FindScene gives this scene while Scenes() leaves it out.
    load->m_Scene = m_Scenes.emplace_back(new Scene(std::string(name))).get();
    load->m_Mode = mode;
    load->m_Request = AssetLibrary::Get().LoadAsync(path);
    return m_Loads.emplace_back(load);
}

void SceneManager::Load(std::string_view name, SceneMode mode) {
    if (const auto load = LoadAsync(name, mode)) load->m_Request->Complete();
}

std::shared_ptr<SceneOperation> SceneManager::UnloadAsync(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene == m_Persistent.get() || Scenes().size() < 2) return nullptr;
    const auto unload = std::make_shared<SceneOperation>();
    unload->m_Scene = scene;
    return m_Unloads.emplace_back(unload);
}

std::vector<Ref<Scene>> SceneManager::Scenes() const {
    std::vector<Ref<Scene>> loaded;
    for (const auto& scene : m_Scenes) {
        if (scene->IsLoaded()) loaded.emplace_back(scene.get());
    }
    return loaded;
}

std::vector<Ref<Scene>> SceneManager::ScenesAndPersistent() const {
    std::vector<Ref<Scene>> scenes = Scenes();
    scenes.emplace_back(m_Persistent.get());
    return scenes;
}

Ref<Scene> SceneManager::FindScene(std::string_view name) const {
    const auto found =
        std::ranges::find_if(m_Scenes, [name](const auto& scene) { return scene->Name() == name; });
    return found == m_Scenes.end() ? nullptr : found->get();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene == m_Persistent.get()) return false;
    // Listeners run only on a real change, and find m_Active already set.
    if (std::exchange(m_Active, scene) != scene) {
        Guarded("a listener to the active scene", [&] { activeSceneChanged.Invoke(*scene); });
    }
    return true;
}

Ref<SceneNode> SceneManager::FindNode(std::string_view name) const {
    for (const Ref<Scene>& scene : ScenesAndPersistent()) {
        if (Ref<SceneNode> node = scene->FindNode(name)) return node;
    }
    return nullptr;
}

void SceneManager::AdvanceLoads() {
    // A waking scene may start further loads; they wait for the next frame.
    for (const auto& load : std::vector(m_Loads)) Advance(*load);
    std::erase_if(m_Loads, [](const auto& load) { return load->IsDone(); });
}

void SceneManager::Advance(SceneOperation& load) {
    if (!load.m_Request->IsDone()) return;
    const auto asset = load.m_Request->Get<SceneAsset>();
    // A missing asset is not held back: a failed load ends even while activation is not allowed.
    if (asset && !load.m_AllowActivation) {
        load.m_Progress = SceneOperation::kHeldProgress;
        return;
    }

    load.m_Failed = !asset;
    if (asset) {
        Guarded("a scene's activation", [&] { Activate(*load.m_Scene, *asset, load.m_Mode); });
    } else {
        Remove(*load.m_Scene);
    }
    load.m_Request = nullptr;
    load.m_Progress = 1.0f;
}

void SceneManager::Activate(Scene& scene, const SceneAsset& asset, SceneMode mode) {
    if (mode == SceneMode::Single) {
        // The new scene is not loaded yet and so not in this list. The old nodes go before the
        // first scene does, so their destroy hooks still find the other old scenes.
        const std::vector<Ref<Scene>> old = Scenes();
        for (const Ref<Scene>& other : old) other->m_Holder->DestroyChildren();
        for (const Ref<Scene>& other : old) Remove(*other);
    }
    asset.Holder().CloneChildrenInto(*scene.m_Holder);
    scene.m_Loaded = true;
    // SetActiveScene refuses a scene without m_Loaded, and it comes before RefreshActive so that
    // nodes created by waking components join the new scene.
    if (mode == SceneMode::Single) SetActiveScene(&scene);
    scene.m_Holder->RefreshActive();
    sceneLoaded.Invoke(scene);
}

void SceneManager::FinishUnloads() {
    // Taking the list first leaves unloads that a hook or listener asks for to the next pass.
    for (const auto& unload : std::exchange(m_Unloads, {})) {
        Scene* scene = unload->m_Scene;
        const std::vector<Ref<Scene>> loaded = Scenes();
        // Checked again because several unloads may be queued: with two scenes and both queued,
        // the first goes and the second fails. A scene that is gone already does not count as a
        // failure.
        unload->m_Failed = scene && loaded.size() < 2;
        if (scene && !unload->m_Failed) {
            if (scene == m_Active) SetActiveScene(loaded[loaded[0] == scene ? 1 : 0]);
            Remove(*scene);
        }
        unload->m_Progress = 1.0f;
    }
}

void SceneManager::Remove(Scene& scene) {
    scene.m_Holder->DestroyChildren();
    scene.m_Loaded = false;
    scene.Expire();
    // Looked up only now, since destroy hooks may start loads, which can reallocate m_Scenes. The
    // scene must be in that list.
    const auto place = std::ranges::find(m_Scenes, &scene, &std::unique_ptr<Scene>::get);
    World::Get().Bury(std::move(*place));
    m_Scenes.erase(place);
    Engine::Get().ReturnFreedMemory();
}

void SceneManager::DestroyAllNodes() {
    // A destroy hook may hand nodes to a scene that was emptied already, so go round until all are empty.
    for (bool foundAny = true; foundAny;) {
        foundAny = false;
        for (const Ref<Scene>& scene : ScenesAndPersistent()) {
            foundAny |= scene->m_Holder->ChildCount() > 0;
            scene->m_Holder->DestroyChildren();
        }
    }
}

}  // namespace engine
