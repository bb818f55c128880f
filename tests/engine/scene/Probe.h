/*
 * Provides a component that records its hooks, and the fixture for tests that watch them. A hook
 * goes through Note, which adds an entry such as "A.wake" to the journal and then runs the
 * function stored under that entry, if there is one. Journal and actions are static and so shared
 * by all probes; SceneTest empties the one before a test and the other after it.
 */
#pragma once

#include "engine/scene/BoundEvent.h"
#include "support/EngineTest.h"

namespace engine {

/// Writes its hooks into a journal, and does what a test asks of it in them.
class Probe : public Component {
public:
    enum class Mood { CALM, CROSS };
    struct Link {
        static void Reflect(Type<Link>& type) {
            type.Field("node", &Link::node);
            type.Field("mood", &Link::mood);
        }
        Ref<SceneNode> node;
        Mood mood = Mood::CALM;
    };

    static void Reflect(Type<Probe>& type) {
        type.Field("peer", &Probe::peer);
        type.Field("links", &Probe::links);
        type.Field("onPoke", &Probe::onPoke);
        type.Field("text", &Probe::text);
        type.Method("Count", &Probe::Count);
    }

    void Count(int amount) { total += amount; }

    static inline std::string journal;
    /// By journal entry, such as "A.wake".
    static inline std::map<std::string, std::function<void(Probe&)>> actions;

    Ref<Probe> peer;
    std::vector<Link> links;
    BoundEvent<int> onPoke;
    std::shared_ptr<TextAsset> text;
    int total = 0;

private:
    void Note(const char* hook) {
        const std::string entry = Name() + "." + hook;
        journal += (journal.empty() ? "" : " ") + entry;
        // Runs after the entry is written, so hooks that the action sets off come later in the
        // journal. The action may destroy this component, and nothing here touches it afterwards.
        if (actions.contains(entry)) actions[entry](*this);
    }

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public test::EngineTest {
protected:
    SceneTest() {
        RegisterTypes<Probe>();
        Probe::journal.clear();
    }
    // Actions may refer to local variables of a test and must not outlive it.
    ~SceneTest() override { Probe::actions.clear(); }

    static std::string Journal() { return std::exchange(Probe::journal, {}); }
    static Ref<SceneNode> Node(std::string_view name) { return SceneManager::Get().FindNode(name); }
};

}  // namespace engine
