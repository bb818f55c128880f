/*
 * Tests three ways to play animation: AnimatorCtrl on top of an Animator, AnimationPlayer with its
 * list of states, and AnimationPlayerSimple with a single clip. The clips move only x, so one
 * number tells which states play, at what time and with what weight. A frame lasts 1/30 s, from
 * which the expected values follow. Slots of the state list can be empty, and several tests check
 * that indices and playback survive that.
 */
#include "presentation/playback/AnimationPlayer.h"
#include "presentation/playback/AnimatorCtrl.h"
#include "support/framework/ApplicationTest.h"

namespace {

using namespace engine;

class PlaybackTest : public test::ApplicationTest {
protected:
    /// A holds x at 0 and B at 10; Run takes x from 0 to 30 in a second.
    Ref<AnimationPlayer> SpawnPlayer() {
        return Spawn(R"(
name: Player
Animator: {}
AnimationPlayer:
  _states:
    - {name: A, clip: {loop: true, length: 1, tracks: {position.x: 0}}}
    - {name: B, clip: {loop: true, length: 1, tracks: {position.x: 10}}}
    - {name: Run, clip: {tracks: {position.x: {0: 0, 1: 30}}}}
)")
            ->GetComponent<AnimationPlayer>();
    }
    // Steps the whole application, so any other player in the scene moves on by as many frames.
    float XAfter(const Component* player, int frames) {
        Step(frames);
        return player->Node()->LocalPosition().x;
    }
};

TEST_F(PlaybackTest, AnimatorCtrlNeverTakesAnOldRunForTheOneItAskedFor) {
    const auto animator =
        Spawn("{name: Door, Animator: {states: {Idle: {}, Open: {length: 0.5}}}}")->GetComponent<Animator>();
    Step();
    AnimatorCtrl control(animator);
    control.Play("Open", 2.0f);
    // At double speed the half second of Open lasts 7.5 frames; at normal speed 10 frames would
    // not reach the end.
    Step(10);
    EXPECT_TRUE(control.IsEnd());
    EXPECT_FALSE(control.IsLoop());

    control.Play("Open", 2.0f);
    // No frame has passed since the second Play, so the Animator still shows the finished first
    // run. IsEnd without a name must wait for the new run, while IsEnd with a name reports what
    // the Animator shows.
    EXPECT_FALSE(control.IsEnd());
    EXPECT_TRUE(control.IsEnd("Open"));
    Step(3);
    control.Pause(true);
    const float paused = control.CurrentAnimNormalizedTime();
    Step(30);
    control.Pause(false);
    Step(3);
    // The lower bound shows that the run goes on after the pause, the upper one that the 30 paused
    // frames did not count.
    EXPECT_THAT(control.CurrentAnimNormalizedTime() - paused,
                testing::AllOf(testing::Gt(0.1f), testing::Lt(0.21f)));
    EXPECT_FALSE(control.IsEnd());

    control.Stop();
    Step();
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
}

TEST_F(PlaybackTest, ACrossFadeMovesTheWeightAndRewindsTheStateThatItLeaves) {
    const auto player = SpawnPlayer();
    const auto twin = player->Node()->Clone()->GetComponent<AnimationPlayer>();
    Step(5);
    player->CrossFade("B", 1.0f);
    // Half of the fade puts half of the weight on B, so x is 5. One frame beyond its end, x is 10
    // and A is off and back at time 0.
    EXPECT_NEAR(XAfter(player, 15), 5.0f, 1e-3f);
    EXPECT_NEAR(XAfter(player, 16), 10.0f, 1e-3f);
    EXPECT_FALSE(player->GetState("A")->enable);
    EXPECT_EQ(player->GetState("A")->time, 0.0f);
    EXPECT_EQ(XAfter(twin, 1), 0.0f);

    player->Blend("A", 3.0f, 0.0f);
    // Weights are divided by their sum: A at 0 with weight 3 and B at 10 with weight 1 give 10 / 4
    // = 2.5.
    EXPECT_NEAR(XAfter(player, 1), 2.5f, 1e-3f);
}

TEST_F(PlaybackTest, AStateWaitsUntilItIsPlayedAndThenReportsItsEndInEveryFrame) {
    const auto player = SpawnPlayer();
    int ends = 0;
    player->GetState("Run")->SetEndCallback([&] { ++ends; });
    Step(20);
    player->Play("Run");
    EXPECT_NEAR(XAfter(player, 10), 10.0f, 1e-3f);
    // Playing a state that already runs does not rewind it. From 10, five frames at double speed
    // add another 10.
    player->Play("Run");
    player->GetState("Run")->SetSpeed(2.0f);
    EXPECT_NEAR(XAfter(player, 5), 20.0f, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return ends > 0; }, 8));
    Step(3);
    // The wait stops in the frame of the first report, and three more frames bring three more.
    EXPECT_EQ(ends, 4);

    // The callback removes the very state that is calling it and inserts another at the front, so
    // the player must stand a change of its list in the middle of an update.
    player->GetState("Run")->SetEndCallback([player] {
        player->RemoveState("Run");
        player->_AddState("New", AnimationClip::FromYaml("{length: 1, tracks: {position.x: 7}}"), 0);
        player->Play("New");
    });
    EXPECT_NEAR(XAfter(player, 2), 7.0f, 1e-3f);
}

TEST_F(PlaybackTest, InsertingAStateKeepsTheOthersConnectedAcrossHoles) {
    const auto player = SpawnPlayer();
    const auto clip = AnimationClip::FromYaml("{length: 1, tracks: {position.x: 7}}");
    player->Play("B");
    // Removing leaves slot 0 empty, so the list is [empty, B, Run]. Index 4 lies beyond its end
    // and is refused. Inserting New at 1 gives [empty, New, B, Run], and Last gets index 4.
    player->RemoveState(0);
    EXPECT_EQ(player->_AddState("Bad", clip, 4), -1);
    EXPECT_EQ(player->_AddState("New", clip, 1), 1);
    EXPECT_EQ(player->AddState("Last", clip), 4);
    // Neither an empty slot nor an unknown name stops B, which plays on from its shifted slot.
    player->Play(0);
    player->Play("Nothing");
    EXPECT_NEAR(XAfter(player, 1), 10.0f, 1e-3f);
    player->Play(1);
    EXPECT_NEAR(XAfter(player, 1), 7.0f, 1e-3f);
}

TEST_F(PlaybackTest, AnEmptySlotStaysEmptyWhenAPlayerIsLoadedOrCopied) {
    const auto removed = SpawnPlayer();
    removed->RemoveState("A");
    const auto copied = removed->Node()->Clone()->GetComponent<AnimationPlayer>();
    const auto loaded = Spawn(
                            "{name: Holed, Animator: {}, AnimationPlayer: {_states: [~, {name: B, clip: "
                            "{loop: true, length: 1, tracks: {position.x: 10}}}]}}")
                            ->GetComponent<AnimationPlayer>();
    for (const auto& player : {copied, loaded}) {
        EXPECT_FALSE(player->GetState(0));
        // The hole must not be filled with a default state either.
        EXPECT_FALSE(player->GetState("Default"));
        player->Play("B");
        EXPECT_NEAR(XAfter(player, 1), 10.0f, 1e-3f);
    }
    EXPECT_EQ(copied->States().size(), 3u);
    EXPECT_TRUE(Spawn("{name: Bare, AnimationPlayer: {_states: []}}")
                    ->GetComponent<AnimationPlayer>()
                    ->States()
                    .empty());
}

TEST_F(PlaybackTest, ASimplePlayerHidesItsNodeOnceItsClipIsOver) {
    const auto node = Spawn(R"({name: Flash, Animator: {},
        AnimationPlayerSimple: {DeactivateOnEnd: true, animClip: {tracks: {position.x: {0: 0, 0.49: 5}}}}})");
    // The clip lasts 0.49 s, or 14.7 frames. Frame 15 still shows the end value, and the node goes
    // off one frame later.
    Step(15);
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(node->LocalPosition().x, 5.0f);
    Step();
    EXPECT_FALSE(node->ActiveSelf());
}

}  // namespace
