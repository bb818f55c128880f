/*
 * Checks the framework that timeline clips are built on: how clips are named after their group,
 * how created objects and borrowed actors appear and go, and how clips, lights, cameras and
 * preview actors are looked up. Most tests describe a timeline as text and hand it to Play, which
 * runs it on the sequencer; one builds its asset in code. NamedBehaviour records names in g_Names
 * as clips are created, and Labelled finds a clip again by its label. In the text, a suffix such
 * as #2 keeps keys apart that stand for the same name.
 */
#include "engine/render/Camera.h"
#include "engine/timeline/Director.h"
#include "staging/StagingTest.h"
#include "staging/framework/ObjectCreateBase.h"
#include "staging/framework/TimelinePreviewEnv.h"
#include "staging/framework/TimelineUtil.h"

using namespace engine;
using namespace qel;
using test::IsAt;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Global because the framework creates the behaviours, which know nothing of the fixture. The
// constructor empties it so that no names carry over from an earlier test.
std::vector<std::string> g_Names;

/// Writes down the name that each copy was given.
class NamedBehaviour final : public ObjectControlBehaviourBase {
    void OnClipCreate(ClipInstance&) override { g_Names.push_back(m_Name); }
};

using NamedClip = ClipOf<NamedBehaviour, ObjectControlClipBase>;
using NamedTrack = TrackOf<NamedClip, ObjectControlTrack::ObjectControlTrackBase>;
using UniquelyNamedTrack = TrackOf<NamedClip, UniqueNames<ObjectControlTrack::ObjectControlTrackBase>>;

class ClipFrameworkTest : public test::StagingTest {
protected:
    ClipFrameworkTest() {
        // Only NamedTrack is registered, since timeline text refers to it as Named. The uniquely
        // named variant is built directly in code.
        RegisterFamilies<NamedTrack>();
        g_Names.clear();
        AddDocument("Prop.template", "name: Prop");
    }

    Director& Director3D() { return *SequencerNode("ChannelDirecter_3D")->GetComponent<Director>(); }

    // Takes the first clip with that label and throws if there is none, so callers need no null
    // check. The timeline asset keeps ownership of the clip.
    const TimelineClip* Labelled(std::string_view label) {
        for (const Track* track : Director3D().GetAsset()->ClipTracks()) {
            for (const auto& clip : track->Clips()) {
                if (clip->displayName == label) return clip.get();
            }
        }
        throw std::logic_error("no clip has that label");
    }

    static std::vector<std::string> Labels(const std::vector<NamedClip*>& clips) {
        std::vector<std::string> labels;
        for (const NamedClip* clip : clips) labels.push_back(clip->GetTimelineClip()->displayName);
        return labels;
    }
};

TEST_F(ClipFrameworkTest, ClipsAreNamedForTheirDirectGroup) {
    Play(1, "Named: {}, Outer: {Named: [{}, {}], Inner: {Named: {}}}, Test: {Named: {}}");
    // Only the innermost group counts: the clip in Inner is not named for Outer. A clip at the top
    // level gets an empty name, and so does one in the group called Test.
    EXPECT_THAT(g_Names, ElementsAre("", "Outer", "Outer", "Inner", ""));
}

TEST_F(ClipFrameworkTest, AForeignClipIsReportedAndUsesUpAUniqueName) {
    const auto timeline = std::make_shared<TimelineAsset>();
    Track& group = timeline->AddTrack("Enemy01", std::make_unique<GroupTrack>());
    Track& track = timeline->AddTrack("Unique", std::make_unique<UniquelyNamedTrack>(), &group);
    track.AddClip(track.NewClip(), 0, 1);
    // A clip made by another kind of track. It gets no name, but it uses up Enemy01_1, so the
    // third clip becomes Enemy01_2.
    track.AddClip(Track::Create("CameraShake")->NewClip(), 1, 2);
    track.AddClip(track.NewClip(), 2, 3);
    Director3D().SetAsset(timeline);
    Director3D().Evaluate();
    EXPECT_THAT(g_Names, ElementsAre("Enemy01", "Enemy01_2"));
    EXPECT_EQ(m_Log.Take("Invalid TimelineGroupNameDependedClipBase:CameraShakeClip in Enemy01"), 1);
}

TEST_F(ClipFrameworkTest, ACreatedObjectStandsForItsGroupAndShowsOnlyDuringItsClip) {
    const Ref<SceneNode> temporary = Spawn("name: TemporaryObjects");
    Spawn("{name: Ensyutu_point, position: [10, 0, 0]}");
    Play(2, R"(Thing: {Named: {}, Nested: {ObjectCreateActor: {}}},
               Thing#2: {ObjectCreate: {at: 0.5, to: 1, m_Object: Prop.template, m_Position: [0, 1, 0]}})");
    const ClipInstance instance(&Director3D());
    // The name Thing leads to the object although the clip that creates it sits in the second
    // group of that name.
    const Ref<SceneNode> prop = TimelineUtil::GetTimelineGroupOwnerSceneNode(instance, "Thing");
    ASSERT_TRUE(prop);
    EXPECT_EQ(prop->Path(), "TemporaryObjects/Prop<Timeline>");
    // Nested does hold a creating clip, but this lookup does not find a group inside another one.
    EXPECT_FALSE(TimelineUtil::GetTimelineGroupOwnerClip(instance, "Nested"));
    EXPECT_THAT(Labelled("Prop")->AssetAs<ObjectCreateClipBase>()->AnimationTargets(), ElementsAre(prop));

    // The clip runs from 0.5 to 1. The three checks fall at about 0.03, 0.63 and 1.23 seconds:
    // before, during and after it.
    EXPECT_FALSE(prop->ActiveSelf());
    StepSeconds(0.6f);
    EXPECT_TRUE(prop->ActiveSelf());
    // Not shifted by Ensyutu_point, which stands at x = 10: the prop's position is taken as given.
    EXPECT_THAT(prop->Position(), IsAt(0, 1, 0));
    StepSeconds(0.6f);
    EXPECT_FALSE(prop->ActiveSelf());
    StopByForce();
    EXPECT_EQ(temporary->ChildCount(), 0);
}

TEST_F(ClipFrameworkTest, AnActorStaysHiddenOnceItsClipHasEnded) {
    Play(2,
         "ObjectCreateActor: [{to: 0.5}], Player01: {ObjectCreateActor: [{m_ActorType: Stage, to: 0.5}, "
         "{m_ActorType: Stage, at: 0.6}]}");
    EXPECT_EQ(m_Actor->Parent()->Name(), "Actor") << "outside a group it is registered by its own name";
    StepSeconds(1);
    // At about one second the second Stage clip, which starts at 0.6, has begun, yet the stage
    // stays hidden because its first clip has ended. Only the stop shows both again.
    EXPECT_FALSE(m_Actor->ActiveInHierarchy() || m_Stage->ActiveInHierarchy());
    StopByForce();
    EXPECT_TRUE(m_Actor->ActiveInHierarchy() && m_Stage->ActiveInHierarchy());
}

TEST_F(ClipFrameworkTest, QueriesOfTheCurrentTimeIncludeAClipsEndAndThoseOfOverlapDoNot) {
    Play(3, R"(Group: {Named: {label: top}, Named#2: [{to: 1, label: ended}, {at: 1, to: 2, label: above}],
                       Named#3: {at: 1, label: me}})");
    using namespace TimelineUtil;
    const ClipInstance instance(&Director3D());
    const TimelineClip* const me = Labelled("me");
    // At time 1, ended (0 to 1) is just closing, while above (1 to 2) and me (from 1) are just
    // opening. A query of the current time counts both edges.
    Director3D().SetTime(1);
    EXPECT_THAT(Labels(GetGroupMemberClipsInCurrentTime<NamedClip>(instance, me, true)),
                ElementsAre("top", "ended", "above"));
    EXPECT_THAT(Labels(GetSiblingClipsInCurrentTime<NamedClip>(instance, Labelled("above"), true)),
                ElementsAre("ended"));
    EXPECT_FALSE(IsExistSiblingClipInCurrentTime(ClipInstance(), me));
    EXPECT_EQ(GetTimelineName(ClipInstance()), "Unknown");

    // Spans that only touch do not overlap, so ended drops out. With false only the track directly
    // above is searched, with true all tracks above, which adds top.
    EXPECT_THAT(Labels(GetTimeOverlappedClips<NamedClip>(me, false)), ElementsAre("above"));
    EXPECT_THAT(Labels(GetTimeOverlappedClips<NamedClip>(me, true)), ElementsAre("top", "above"));
    EXPECT_THAT(GetTimeOverlappedClips<NamedClip>(Labelled("top"), true), IsEmpty());
    EXPECT_EQ(m_Log.Take("指定トラックより上にトラックがありません:NamedClip"), 1);
}

TEST_F(ClipFrameworkTest, LightsAndCamerasAreFoundByNameOrReported) {
    using Env = TimelinePreviewEnv;
    EXPECT_EQ(Env::GetDirLight(DirectionalLightType::Sub, nullptr)->Intensity(), 0.5f);
    EXPECT_FALSE(Env::GetDirLight(DirectionalLightType::Main, m_Actor));
    EXPECT_EQ(m_Log.Take("プレビュー用並行光源がありません。:Main:Directional_main"), 1);
    EXPECT_FALSE(Env::GetCharacterPointLight(2, m_Stage));
    EXPECT_EQ(Env::GetCamera()->Node(), SequencerNode("SceneCamera"));

    // From here on the camera is looked up as in a preview, and the sequencer's SceneCamera no
    // longer counts.
    Env::SetApplicationRunning(false);
    EXPECT_FALSE(Env::GetCamera());
    EXPECT_EQ(m_Log.Take("プレビュー用カメラがありません。:TimelinePreviewtCamera"), 1);
    Play(1, "Player01: {ObjectCreateActor: {}}");
    EXPECT_EQ(m_Actor->Path(), "Home/Actor") << "a preview borrows no actor";
}

TEST_F(ClipFrameworkTest, APreviewActorIsCopiedOnceAndDeletedWithItsSource) {
    // The two children are needed by name: the copy is hung under TemporaryObjects, inside a copy
    // of Enemy03.
    const auto env = Spawn("{TimelinePreviewEnv: {}, children: [{name: Enemy03}, {name: TemporaryObjects}]}")
                         ->GetComponent<TimelinePreviewEnv>();
    const Ref<SceneNode> source = env->AssignActor(ActorType::Enemy_3, m_Actor);
    const Ref<SceneNode> copy = env->GetPreviewActor(ActorType::Enemy_3, true);
    EXPECT_THAT(copy->Path(), testing::EndsWith("TemporaryObjects/Enemy03<Timeline>/Actor<Timeline>"));
    EXPECT_TRUE(copy->ActiveSelf() && !source->ActiveSelf());
    // A second request returns the existing copy and makes no new one.
    EXPECT_EQ(env->GetPreviewActor(ActorType::Enemy_3, true), copy);

    env->DeleteActor(ActorType::Enemy_3);
    // Both references turn false by themselves once their nodes are gone.
    EXPECT_FALSE(source || copy);
    EXPECT_EQ(env->GetPreviewActorNodeName(ActorType::Num), "Invalid");
    EXPECT_EQ(m_Log.Take("未対応のActorType:Num(11)"), 1);
}

}  // namespace
