/*
 * Checks clips that play, attach and control effects, by seeking through sequences whose clock is
 * stopped. Play clips make their copies of a template under the node TemporaryObjects when the
 * sequence begins, switch them on for their own span and remove them with the sequence. Control
 * clips make nothing; they act on the effect registered under their group's name. Particles still
 * advance with each step, so the counts depend on the number of steps after a seek.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "staging/clips/ClipTest.h"
#include "staging/framework/TimelinePreviewEnv.h"
#include "staging/services/TimelineEffect.h"

using namespace engine;
using test::IsAt;
using testing::ElementsAre;

namespace {

class EffectClipsTest : public test::ClipTest {
protected:
    void SetUp() override {
        ClipTest::SetUp();
        AddDocument("Spark.template",
                    "{name: ef_Spark, ParticleSystem: {rate: 60, duration: 9, lifetime: 9}}");
        m_Temporary = Spawn("name: TemporaryObjects");
        UseActor("{name: Actor, children: [{name: Hand, position: [0, 5, 0], rotation: [0, 90, 0]}]}");
    }

    /// Gives the copy of a clip that starts at 1 s, at that time.
    Ref<SceneNode> Show(std::string_view family, std::string_view settings) {
        BeginHero("ObjectPartialGlow: {}",
                  fmt::format("Fx: {{{}: {{at: 1, m_Object: Spark.template, {}}}}}", family, settings));
        // The copy exists before its clip starts and is looked up now, because an attaching clip
        // may move it out of m_Temporary, for instance under the camera.
        const Ref<SceneNode> copy = m_Temporary->Search("ef_Spark<Timeline>");
        Seek(1);
        return copy;
    }

    Ref<SceneNode> m_Temporary;
};

TEST_F(EffectClipsTest, ACopyEmitsOnlyDuringItsClipAndGoesWithTheSequence) {
    Begin(
        R"(Fx: {EffectPlayWorldPos: [{at: 1, to: 2, m_Object: Spark.template, m_WorldPos: [1, 2, 3], m_Scale: 2},
                                       {at: 5, m_Object: Spark.template}, {}],
                  ObjectWorldRot: {at: 1.5, m_WorldRot: [0, 45, 0]}})");
    // The third clip has no object: it is reported and gets no copy, which leaves two.
    EXPECT_EQ(m_Log.Take("Objectが登録されていません"), 1);
    ASSERT_EQ(m_Temporary->ChildCount(), 2);
    const Ref<SceneNode> copy = m_Temporary->Child(0);
    const auto particles = copy->GetComponent<ParticleSystem>();
    Step(3);
    EXPECT_FALSE(particles->IsPlaying());

    // The second round seeks back into a clip that has already ended, which must start it again.
    for (int round = 0; round < 2; ++round) {
        Seek(1.5);
        Step(3);
        EXPECT_FALSE(particles->Particles().empty());
        EXPECT_THAT(copy->Position(), IsAt(1, 2, 3));
        EXPECT_THAT(copy->LocalScale(), IsAt(2, 2, 2));
        if (round == 0) {
            EXPECT_THAT(copy->Euler(), IsAt(0, 45, 0));
        }
        // The end is exclusive: at exactly 2 s the copy is already off.
        Seek(2);
        EXPECT_FALSE(copy->ActiveSelf());
    }
    StopByForce();
    EXPECT_EQ(m_Temporary->ChildCount(), 0);
}

TEST_F(EffectClipsTest, AnAttachedEffectFollowsWhatItsModeSays) {
    // The hand has a yaw of 90 and rises from 5 to 6 once the copy is attached. Following fully,
    // the offset (0, 0, 1) turns to (1, 0, 0) and lands at (1, 6, 0), with yaw 90 + 10 = 100. Pos
    // takes the place but not the turn, Rot the reverse. WorldPos adds just the rise of 1 to its
    // own point, and without m_AttachContinue the copy stays at the old height of 5.
    const struct {
        const char* family;
        const char* settings;
        Vector3 position;  ///< After the hand has risen from 5 to 6.
        float yaw;
    } cases[] = {
        {"WorldPos", "m_WorldPos: [0, 0, 1]", {0, 1, 1}, 0},
        {"LocalPos", "m_LocalPos: [0, 0, 1], m_LocalRot: [0, 10, 0]", {1, 6, 0}, 100},
        {"LocalPos", "m_LocalPos: [0, 0, 1], m_LocalRot: [0, 10, 0], m_AttachMode: Pos", {0, 6, 1}, 10},
        {"LocalPos", "m_LocalPos: [0, 0, 1], m_LocalRot: [0, 10, 0], m_AttachMode: Rot", {0, 0, 1}, 100},
        {"LocalPos", "m_LocalPos: [0, 0, 1], m_AttachContinue: false", {0, 5, 1}, 90},
        {"LocalPos", "m_LocalPos: [0, 2, 0], m_AttachMode: Pos, m_CloseToCamera: -0.5", {0, 5.5f, 0}, 0}};
    const auto hand = m_Actor->Search("Hand");
    for (const auto& [family, settings, position, yaw] : cases) {
        SCOPED_TRACE(settings);
        hand->SetLocalPosition({0, 5, 0});
        const auto copy = Show(fmt::format("EffectPlayAttach{}", family),
                               fmt::format("m_ParentName: Hero, m_ParentNodeName: Hand, {}", settings));
        hand->SetLocalPosition({0, 6, 0});
        Step();
        EXPECT_THAT(copy->Position(), IsAt(position.x, position.y, position.z));
        EXPECT_THAT(copy->Euler(), IsAt(0, yaw, 0));
        StopByForce();
        EXPECT_FALSE(copy);
    }
}

TEST_F(EffectClipsTest, AFollowingEffectIsInPlaceInTheSequencesFirstFrame) {
    BeginHero("ObjectPartialGlow: {}", R"(EffectPlayAttachLocalPos:
        {m_Object: Spark.template, m_ParentName: Hero, m_ParentNodeName: Hand, m_AttachContinue: false})");
    EXPECT_THAT(m_Temporary->Child(0)->Position(), IsAt(0, 5, 0));
}

TEST_F(EffectClipsTest, AOneTimeAttachmentAtTheSequencesStartTakesTheAnimatedPose) {
    AddDocument("Lunge.anim", "{tracks: {position.x: {0: 7, 1: 8}}}");
    BeginHero("ObjectAnimation: {m_AnimationClip: Lunge.anim}", R"(EffectPlayAttachLocalPos:
        {m_Object: Spark.template, m_ParentName: Hero, m_ParentNodeName: Hand, m_AttachContinue: false})");
    Step();
    // The actor is now at x = 8. The copy must stay at 7, the pose of the first key: neither the
    // unanimated 0 nor a followed 8.
    Seek(1);
    EXPECT_THAT(m_Temporary->Child(0)->Position(), IsAt(7, 5, 0));
}

TEST_F(EffectClipsTest, AMissingNodeFallsBackToItsGroupAndAMissingGroupToTheWorld) {
    EXPECT_EQ(Show("EffectPlayAttachLocalPos", "m_ParentName: Hero, m_ParentNodeName: Nope")->Parent(),
              m_Actor);
    EXPECT_EQ(m_Log.Take("アタッチ先ノード[Nope]がありません。Fx(Spark)/アタッチ先:[Hero](Actor)"), 1);
    EXPECT_THAT(Show("EffectPlayAttachLocalPos", "m_ParentName: Nobody, m_LocalPos: 2")->Position(),
                IsAt(2, 2, 2));
}

TEST_F(EffectClipsTest, AnEffectRidesOnTheCamera) {
    auto copy = Show("EffectPlayAttachCamera", "m_LocalPos: [1, 2, 3]");
    EXPECT_EQ(copy->Parent(), SequencerNode("SceneCameraTransform"));
    // By default the camera's axis counts: z is kept with its sign turned, while x and y drop out.
    EXPECT_THAT(copy->LocalPosition(), IsAt(0, 0, -3));
    copy = Show("EffectPlayAttachCamera", "m_LocalPos: [1, 2, 3], m_IsRelativeCameraAxis: false");
    EXPECT_THAT(copy->LocalPosition(), IsAt(1, 2, 3));

    AddDocument("Dot.template", "{name: Dot, scale: 0}");
    Begin("EffectPlayAttachCamera: {m_Object: Dot.template}");
    EXPECT_EQ(m_Log.Take("スケールがゼロのエフェクト:Dot"), 1);
    EXPECT_TRUE(SequencerNode("Dot<Timeline>"));
}

TEST_F(EffectClipsTest, LabelsAreTheTellingEndOfTheTemplatesName) {
    std::string clips;
    // The names cover the rule by number of parts between underscores: the first part goes if
    // there is more than one, and at most the last three remain. Five parts leave three, three
    // leave two, and a single one stays.
    for (const std::string name :
         {"ef_hit_CMN_a_02", "a_b_3_c_d", "pfb_ef_fire", "pfb_ef_fire_02", "1_a", "x"}) {
        AddDocument(name + ".template", "name: " + name);
        clips += fmt::format("{{m_Object: {}.template}}, ", name);
    }
    Begin(fmt::format("EffectPlayWorldPos: [{}]", clips));
    EXPECT_THAT(Labels(), ElementsAre("CMN_a_02", "3_c_d", "ef_fire", "ef_fire_02", "a", "x"));
}

TEST_F(EffectClipsTest, InAPreviewParticlesAndAnimationFollowTheClipsTime) {
    AddDocument("Whirl.template", R"(
        name: Whirl
        ParticleSystem: {rate: 10, duration: 9, lifetime: 9}
        Animator: {states: {Rise: {tracks: {Core/position.y: {0: 0, 4: 4}}}}}
        children: [{name: Core}])");
    qel::TimelinePreviewEnv::SetApplicationRunning(false);
    Begin("EffectPlayWorldPos: {at: 1, m_Object: Whirl.template}");
    // The clip starts at 1 s, so its own time is the loop's value; at 10 particles a second, 3.0
    // gives 30. The last value goes backwards, which a simulation that merely runs on could not
    // show.
    for (const double time : {1.0, 3.0, 0.5}) {
        Seek(1 + time);
        EXPECT_NEAR(m_Temporary->GetComponentInChildren<ParticleSystem>()->Particles().size(), time * 10, 1);
        EXPECT_NEAR(m_Temporary->Search("Core")->LocalPosition().y, time, 1e-4);
    }
    qel::TimelinePreviewEnv::SetApplicationRunning(true);
}

TEST_F(EffectClipsTest, ControlClipsActOnTheRegisteredEffectOfTheirGroup) {
    Begin(R"(Fx: {
        EffectLocalPos: {at: 1, m_LocalPos: [1, 0, 0]}, EffectOffsetPos: [{at: 1, m_OffsetPos: 1}, {at: 1, m_OffsetPos: 2}],
        EffectLocalRot: {at: 1, m_LocalRot: [0, 10, 0]}, EffectOffsetRot: {at: 1, m_OffsetRot: [0, 20, 0]},
        EffectScale: {at: 1, m_Scale: 3}, EffectSpeed: {at: 1, m_Speed: 2},
        EffectWorldPos: {at: 2, m_WorldPos: 7}, EffectWorldRot: {at: 2, m_WorldRot: [0, 5, 0]}, EffectStop: {at: 2}})");
    const auto effect = m_Main->Effect().SetEffect(
        "Fx", Spawn("{name: Fx, ParticleSystem: {rate: 30, duration: 9, lifetime: 9}}"));
    const auto& particles = effect->GetComponent<ParticleSystem>()->Particles();
    // Local x of 1 plus offsets of 1 and 2 on each axis gives (4, 3, 3), and yaw is 10 + 20. Ten
    // steps are a third of a second; at rate 30 and speed 2 that emits 20.
    Seek(1);
    Step(9);
    EXPECT_THAT(effect->Position(), IsAt(4, 3, 3));
    EXPECT_THAT(effect->Euler(), IsAt(0, 30, 0));
    EXPECT_THAT(effect->LossyScale(), IsAt(3, 3, 3));
    EXPECT_NEAR(particles.size(), 20, 2);
    // World values replace the sum, offsets included. The count stays near 20 because EffectStop
    // ends the emission while the living particles last 9 s.
    Seek(2);
    Step(9);
    EXPECT_THAT(effect->Position(), IsAt(7, 7, 7));
    EXPECT_THAT(effect->Euler(), IsAt(0, 5, 0));
    EXPECT_NEAR(particles.size(), 20, 4);
}

}  // namespace
