/*
 * Checks keyed and eased curves, gradients, tweens, constraints and spring bones by comparing
 * computed values with numbers worked out by hand. The curve and gradient tests parse short YAML
 * texts and evaluate them directly, with no engine running. The others build nodes, advance the
 * engine by whole frames and then read the nodes' poses, so an expected pose depends on how many
 * frames were stepped before it. Animation types are registered in the fixture's constructor,
 * before a test body spawns nodes whose YAML names such components.
 */
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/animation/SpringBoneManager.h"
#include "engine/animation/Tween.h"
#include "engine/base/Clocks.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

template <class T>
T Parse(std::string_view yaml) {
    LoadContext context;
    return ReadAs<T>(Data::FromYaml(yaml, "value"), context);
}

TEST(Curves, GiveTheirValues) {
    struct Case {
        const char* yaml;
        float time, value;
    };
    // An empty map evaluates to 0 and a bare number is constant. Keys may be written out of order:
    // with 4 at 1 and 8 at 2, time 0 holds the first value, 1.5 gives 6 and 7 holds the last. For
    // the eases, inCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. The last smooth case demands exactly 1
    // between two equal keys, so the spline may not overshoot there.
    for (const Case& c : std::initializer_list<Case>{{"{}", 1, 0},
                                                     {"3", 9, 3},
                                                     {"{2: 8, 1: 4}", 0, 4},
                                                     {"{2: 8, 1: 4}", 1.5f, 6},
                                                     {"{2: 8, 1: 4}", 7, 8},
                                                     {"step", 0.99f, 0},
                                                     {"inCirc", 0.6f, 0.2f},
                                                     {"outQuad", 0.5f, 0.75f},
                                                     {"inOutCubic", 0.75f, 0.9375f},
                                                     {"outBack", 0.5f, 1.0877f},
                                                     {"{ease: smooth, 0: 0, 1: 1, 2: 2, 3: 3}", 1.25f, 1.25f},
                                                     {"{ease: smooth, 0: 0, 1: 1, 2: 1, 3: 0}", 1.25f, 1}}) {
        EXPECT_NEAR(Parse<Curve>(c.yaml).Evaluate(c.time), c.value, 1e-4f) << c.yaml;
    }
}

TEST(Curves, EveryEaseButTheStepIsContinuous) {
    for (const auto& member : EnumOf<Ease>().members) {
        const auto ease = static_cast<Ease>(member.value);
        float jump = 0;
        for (int i = 0; i < 4000; ++i) {
            // The limit of 0.03 leaves room for curves with a vertical tangent: a circular ease
            // changes by about sqrt(2 / 4000) = 0.022 in its steepest step, whereas a real step
            // jumps by 1.
            jump =
                std::max(jump, std::abs(ApplyEase(ease, (i + 1) / 4000.0f) - ApplyEase(ease, i / 4000.0f)));
        }
        EXPECT_EQ(jump > 0.03f, ease == Ease::Step) << member.name;
    }
}

TEST(Curves, GradientsKeepColourAndAlphaApart) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    // Blue is written with alpha 0, so halfway both the colour and the alpha are mixed evenly; the
    // hidden end still contributes its full blue.
    EXPECT_EQ(Parse<Gradient>(R"({0: "#FF0000", 1: "#0000FF00"})").Evaluate(0.5f),
              (Color{0.5f, 0, 0.5f, 0.5f}));
    // The bare list is one constant colour, while the alphas have keys of their own: 0.25 is
    // halfway from 0 to 0.5, hence alpha 0.5.
    EXPECT_EQ(Parse<Gradient>("{colors: [0, 1, 0], alphas: {0: 0, 0.5: 1}}").Evaluate(0.25f),
              (Color{0, 1, 0, 0.5f}));
}

class MotionTest : public test::EngineTest {
protected:
    MotionTest() { RegisterAnimationTypes(); }
};

TEST_F(MotionTest, ATweenRunsOnScaledTimeAndHasStoppedInItsCallback) {
    float value = 0;
    int completions = 0;
    Tween tween = Tween::To(4.0f, 8.0f, 0.2f, [&](float v) { value = v; });
    // Adding 100 for a tween that still plays lets the single sum check two things: the callback
    // ran once, and the tween had already stopped by then.
    tween.OnComplete([&] { completions += tween.IsPlaying() ? 100 : 1; });
    FrameClock::SetTimeScale(0.5f);
    Step(6);
    // 7 is three quarters of the way from 4 to 8; the next six frames reach the end, which must be
    // hit exactly.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    Step(6);
    EXPECT_EQ(value, 8.0f);
    // Completing a tween that has already finished must not call the callback a second time.
    tween.Complete();
    Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, OnlyCompletingATweenCallsItsCallback) {
    const Ref<SceneNode> doomed = SceneNode::Create("Doomed"), node = SceneNode::Create("Node");
    std::string completed;
    const auto start = [&](SceneNode& target, char name) {
        return Tween::Move(target, kUp, 0.5f).OnComplete([&completed, name] { completed += name; });
    };
    // Four ways to end: a loses its target, b loses its owner although its target lives on, c is
    // killed and d is completed by hand. The letters collected at the end show which callbacks
    // ran.
    const Tween orphan = start(*doomed, 'a');
    start(*node, 'b').SetOwner(doomed);
    start(*node, 'c').Kill();
    start(*node, 'd').Complete();
    // Complete applies the final value at once, before any frame is stepped.
    EXPECT_EQ(node->Position(), kUp);
    doomed->DestroyNow();
    Step(20);
    EXPECT_EQ(completed, "d");
    EXPECT_FALSE(orphan.IsPlaying());
}

TEST_F(MotionTest, ShakesFadeKeepToTheirAxesAndLeaveNoTrace) {
    const Ref<SceneNode> node = SceneNode::Create("Node");
    Tween::ShakePosition(*node, 1, {.strength = {3, 3, 0}});
    float early = 0, late = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        float& largest = frame < 20 ? early : late;
        largest = std::max(largest, glm::length(node->Position()));
        EXPECT_EQ(node->Position().z, 0.0f);
    }
    EXPECT_NEAR(early, 3.0f, 0.01f);
    EXPECT_LT(late, 1.5f);

    Tween::ShakePosition(*node, 1, {});
    Step(4);
    // The second shake starts while the first has the node displaced. If it took that displaced
    // position as its origin, the node would end away from zero.
    Tween::ShakePosition(*node, 1, {});
    Step(30);
    EXPECT_LT(glm::length(node->Position()), 1e-5f);
}

TEST_F(MotionTest, AConstraintFollowsThisFramesPoseButNotTheScale) {
    // Follower stands before Hand in the tree, yet must see the pose the Animator gives Hand in
    // the same frame. Hand goes to (0, 2, 0), and its turn of 90 degrees takes the offset from
    // forward to right, giving (1, 2, 0). Had the scale of 5 counted, x would be 5.
    const Ref<SceneNode> root = Spawn(R"(
children:
  - {name: Follower, ParentConstraint: {sources: [{node: ../Hand, translationOffset: [0, 0, 1]}]}}
  - {name: Hand, scale: 5, Animator: {states: {Up: {tracks: {position.y: 2, rotation.y: 90}}}}})");
    const Ref<SceneNode> follower = root->Find("Follower");
    follower->GetComponent<ParentConstraint>()->SetConstraintActive(true);
    Step();
    EXPECT_LT(glm::distance(follower->Position(), Vector3(1, 2, 0)), 1e-5f);
    EXPECT_NEAR(follower->Euler().y, 90.0f, 1e-3f);
    EXPECT_EQ(follower->LocalScale(), Vector3(1));

    follower->GetComponent<ParentConstraint>()->SetWeight(0.5f);
    Step(2);
    // Half the weight lies midway between the starting height 0 and Hand's 2. Blending from the
    // previous frame's result, already 2, would leave it at 2.
    EXPECT_NEAR(follower->Position().y, 1.0f, 1e-5f);
}

TEST_F(MotionTest, SpringBonesTrailSettleAndGoBackWhenDisabled) {
    const Ref<SceneNode> root = Spawn(R"(
SpringBoneManager: {bones: [Cape]}
children: [{name: Cape, children: [{name: Hem, position: [0, -0.5, 0]}]}])");
    // Neither Cape nor Hem has a sideways offset, so at rest this is zero and a positive value
    // means Hem trails a root that moves right.
    const auto lag = [&] { return root->Position().x - root->Search("Hem")->Position().x; };
    const auto run = [&] {
        for (int i = 0; i < 5; ++i) {
            root->SetPosition(root->Position() + kRight * 0.1f);
            Step();
        }
    };
    run();
    EXPECT_GT(lag(), 0.1f);
    Step(90);
    EXPECT_NEAR(lag(), 0.0f, 2e-3f);

    run();
    root->GetComponent<SpringBoneManager>()->SetEnabled(false);
    // No frame is stepped after disabling, so the bones must return to their rest pose inside
    // SetEnabled itself.
    EXPECT_NEAR(lag(), 0.0f, 1e-6f);
}

}  // namespace
