/*
 * Runs timelines written as YAML through a Director and checks which clip hooks fire, in what
 * order and at which local times. Probe behaviours write their hooks into the shared g_Calls, and
 * At() moves the director, evaluates it and takes that record away, so an expectation after At()
 * sees only what came since the last one. Track families have to be registered before a timeline
 * is read, because the keys under "tracks" are looked up among them. The later tests turn to the
 * reader: how it ends clips, inlines groups and refuses mistakes.
 */
#include "engine/timeline/Director.h"

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

std::vector<std::string> g_Calls;

/// Writes down its hooks under its clip's label; a "*" marks an instance that counts as playing.
class Probe final : public ClipBehaviour {
    static void Note(std::string_view hook, ClipInstance& instance) {
        // A mixer's instance belongs to no clip, so it gets a fixed label.
        const std::string label = instance.Clip() ? instance.Clip()->displayName : "mixer";
        g_Calls.push_back(fmt::format("{} {}{}", hook, label, instance.IsPlaying() ? "*" : ""));
        // Thrown after the entry is recorded, so the hooks of a faulty clip still show in g_Calls.
        if (label == "faulty") throw std::runtime_error("a fault in a hook");
    }

    void OnClipCreate(ClipInstance& instance) override { Note("create", instance); }
    void OnClipDestroy(ClipInstance& instance) override { Note("destroy", instance); }
    void OnGraphStop(ClipInstance& instance) override { Note("stop", instance); }
    void OnClipPlay(ClipInstance& instance) override { Note("play", instance); }
    void OnClipPause(ClipInstance& instance) override { Note("pause", instance); }
    void OnClipFrame(ClipInstance& instance) override {
        Note(fmt::format("frame {}>{}", instance.PreviousTime(), instance.Time()), instance);
    }
};

class ProbeClip final : public ClipAsset {
    std::unique_ptr<ClipBehaviour> CreateBehaviour() override { return std::make_unique<Probe>(); }
};

class ProbeTrack : public Track {
    std::unique_ptr<ClipAsset> NewClip() const override { return std::make_unique<ProbeClip>(); }
};

class MixedTrack final : public ProbeTrack {
    std::unique_ptr<ClipBehaviour> CreateMixer() override { return std::make_unique<Probe>(); }
};

class DirectorTest : public test::EngineTest {
protected:
    DirectorTest() {
        RegisterTimelineTypes();
        Track::RegisterFamily("Probe", [] { return std::unique_ptr<Track>(new ProbeTrack); });
        Track::RegisterFamily("Mixed", [] { return std::unique_ptr<Track>(new MixedTrack); });
        // The record is global and would otherwise carry over from the test before.
        g_Calls.clear();
    }

    static std::shared_ptr<TimelineAsset> Read(std::string_view yaml) {
        const auto timeline = std::make_shared<TimelineAsset>();
        LoadContext context;
        timeline->ReadData(Data::FromYaml(yaml, "test"), context);
        return timeline;
    }

    std::vector<std::string> At(double time) {
        m_Director->SetTime(time);
        m_Director->Evaluate();
        return std::exchange(g_Calls, {});
    }

    Ref<Director> m_Director = SceneNode::Create("Director")->AddComponent<Director>();
};

TEST_F(DirectorTest, RunsTheHooksInPhasesAndInTrackOrder) {
    m_Director->SetAsset(Read(R"(
        tracks:
          Group: {Mixed: [{at: 1, to: 3, label: late}, {at: 1.25, for: 0.25, label: skipped}]}
          Probe: {to: 1, label: early})"));
    // Frames passing with an asset set create nothing; the graph is first built by Evaluate().
    Step(3);
    EXPECT_THAT(g_Calls, IsEmpty());
    // With no length given, the latest clip end counts, here that of "late".
    EXPECT_EQ(m_Director->Duration(), 3.0);

    // Every clip gets its instance at once, even one not yet due, and a track's mixer comes before
    // its clips.
    EXPECT_THAT(At(0), ElementsAre("create mixer", "create late", "create skipped", "create early",
                                   "play early*", "frame 0>0 early*"));
    // A clip holds its start but not its end, so at 1 "early" is over and "late" begins. Pauses
    // run before plays, although "late" stands in the earlier track.
    EXPECT_THAT(At(1), ElementsAre("pause early", "play late*", "frame 0>0 late*"));
    // Times are local to the clip: 2 - 1 = 1. The clip from 1.25 to 1.5 was jumped over and hears
    // nothing.
    EXPECT_THAT(At(2), ElementsAre("frame 0>1 late*"));
    EXPECT_THAT(At(2), ElementsAre("frame 1>1 late*"));
    EXPECT_THAT(At(3), ElementsAre("pause late"));
    // Going back into a clip plays it afresh, so its previous time is 0 again and not where it
    // left off.
    EXPECT_THAT(At(2.5), ElementsAre("play late*", "frame 0>1.5 late*"));
}

TEST_F(DirectorTest, TearsDownItsGraphWhenEmptiedOrDestroyed) {
    const auto timeline = Read("tracks: {Probe: [{to: 1, label: a}, {at: 1, to: 2, label: b}]}");
    for (const bool destroy : {false, true}) {
        m_Director->SetAsset(timeline);
        // The result is dropped on purpose; the call also clears what the round before left in
        // g_Calls.
        At(0.5);
        destroy ? m_Director->Node()->DestroyNow() : m_Director->SetAsset(nullptr);
        // Only "a" was entered, so only it pauses, but both are stopped before either is
        // destroyed.
        EXPECT_THAT(g_Calls, ElementsAre("pause a*", "stop a", "stop b", "destroy a", "destroy b"));
    }
}

TEST_F(DirectorTest, AFaultyClipDoesNotStopTheOthers) {
    m_Director->SetAsset(Read("{length: 1, tracks: {Probe: [{label: faulty}, {label: sound}]}}"));
    EXPECT_THAT(At(0), testing::IsSupersetOf({"create sound", "play sound*", "frame 0>0 sound*"}));
    m_Director->SetAsset(nullptr);
    // One report for each of create, play, frame, pause, stop and destroy: a hook that throws does
    // not keep the later ones from being called.
    EXPECT_EQ(m_Log.Take("a fault in a hook"), 6);
}

TEST_F(DirectorTest, TheLengthEndsAndCutsClipsAndUnnamedGroupsAreInlined) {
    // The first clip has no end and runs to the length, 2; the second would end at 1 + 5 = 6 and
    // is cut to 2. The null clip and the null track are dropped, and "#2" lets a family stand
    // twice in one timeline.
    const auto timeline = Read(R"(
        length: 2
        tracks: {Probe: {at: 1}, "#more": {Probe#2: [{at: 1, for: 5}, ~]}, Absent: ~})");
    ASSERT_EQ(timeline->Tracks().size(), 2u);
    for (const auto& track : timeline->Tracks()) {
        ASSERT_EQ(track->Clips().size(), 1u);
        EXPECT_EQ(track->Clips()[0]->end, 2.0);
    }
}

TEST_F(DirectorTest, MistakesInATimelineAreRefused) {
    // Each reason is a part of the message that must let the writer find the mistake. A clip with
    // neither an end nor a timeline length to borrow is one of them.
    const std::pair<const char*, const char*> mistakes[] = {
        {"Porbe: {to: 1}", "Porbe"},
        {"Group: {Porbe: {}}", "Porbe"},
        {"Group: {Porbe: [{to: 1}]}", "Porbe"},
        {"Probe: {at: 1}", "length"},
        {"Probe: {at: 2, to: 1}", "2 to 1"},
        {"Probe: {to: 1, for: 1}", "either"},
        {"Probe: {to: 1, m_What: 1}", "m_What"},
    };
    for (const auto& [tracks, reason] : mistakes) {
        const std::string yaml = fmt::format("tracks: {{{}}}", tracks);
        EXPECT_THAT([&] { Read(yaml); }, ThrowsMessage<DataError>(HasSubstr(reason))) << tracks;
    }
}

}  // namespace
