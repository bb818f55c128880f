/*
 * Exercises a pool that loads effect templates, hands out keys for their instances and plays,
 * moves and removes effects through those keys. SetUp adds a small template with an animator and a
 * particle child; Load steps frames until it is ready, and its id is what Add needs. The lengths
 * in the template decide when the tests expect an effect to have ended.
 */
#include "engine/animation/Animator.h"
#include "presentation/effect/EffectObjectMgr.h"
#include "support/Vectors.h"
#include "support/framework/ApplicationTest.h"

namespace {

using namespace engine;
using test::IsNear;
using Key = EffectObjectMgr::KeyPtr;

// A single play lasts until the particles are gone: 0.2 seconds of emission plus 0.3 of lifetime
// is 0.5. A loop stays in IN until it is stopped, and then needs the full second of OUT.
constexpr std::string_view kSpark = R"(
name: Spark
EffectObject: {}
Animator:
  parameters: {PlaySpeed: 1}
  states: {PLAY: {length: 0.2, speed: PlaySpeed}, IN: {length: 0.2, loop: true}, OUT: {length: 1}}
children:
  - {name: Dust, ParticleSystem: {playOnWake: false, duration: 0.2, rate: 30, lifetime: 0.3, radius: 2}}
)";

class EffectPoolTest : public test::ApplicationTest {
protected:
    void SetUp() override {
        Boot();
        AddDocument("Spark.template", kSpark);
        m_Pool = EffectObjectMgr::I();
    }

    int Load() {
        const int id = m_Pool->Load(ASSET_PATH("Spark.template", true));
        EXPECT_TRUE(StepUntil([&] { return m_Pool->IsLoadEnd(id); }));
        return id;
    }
    // The key must still have its effect, because the result is dereferenced unchecked.
    SceneNode& NodeOf(const Key& key) { return *m_Pool->GetEffectObject(key)->Node(); }

    Ref<EffectObjectMgr> m_Pool;
};

TEST_F(EffectPoolTest, KeysAreHandedOutLowestFirstUntilThePoolIsFull) {
    const int id = Load();
    std::vector<Key> keys;
    for (int i = 0; i < EffectObjectMgr::EFFECT_MAX_NUM; ++i) keys.push_back(m_Pool->Add(id));
    EXPECT_EQ(m_Pool->Add(id), nullptr);
    EXPECT_EQ(m_Log.Take("上限:50 使用数:50"), 1);

    // Remove gives back null, and the number 7 becomes the only free one.
    EXPECT_EQ(m_Pool->Remove(keys[7]), nullptr);
    EXPECT_FALSE(m_Pool->Play(keys[7], false));
    EXPECT_EQ(m_Log.Take("キー:7"), 1);
    // A key that is in use is filled again and takes no new number. The two failed calls after it
    // take none either, so the last Add still gets 7.
    EXPECT_EQ(m_Pool->Add(id, keys[0]), keys[0]);
    EXPECT_EQ(m_Pool->Add(99), nullptr);
    EXPECT_EQ(m_Pool->Add(Spawn("{name: Plain}")), nullptr);
    EXPECT_EQ(m_Pool->Add(id)->Key(), 7);

    m_Pool->RemoveAll();
    // Removed nodes leave the parent when the frame is stepped, so the children are counted after
    // it.
    Step();
    EXPECT_EQ(m_Pool->Node()->ChildCount(), 0);
    // Unlike removing the last instance by its key, RemoveAll keeps the template loaded.
    EXPECT_TRUE(m_Pool->IsLoadEnd(id));
}

TEST_F(EffectPoolTest, ATemplateIsReleasedWithTheLastOfItsOwnInstances) {
    // Loading the same template twice gives two ids, and their instances are counted apart:
    // releasing id leaves other loaded.
    const int other = Load(), id = Load();
    const Key fromObject = m_Pool->Add(Spawn(kSpark)), first = m_Pool->Add(id), second = m_Pool->Add(id);
    // This effect came from a node and not from id, so its removal does not count towards the
    // release.
    m_Pool->Remove(fromObject);
    m_Pool->Remove(first);
    EXPECT_TRUE(m_Pool->IsLoadEnd(id));
    m_Pool->Remove(second);
    EXPECT_FALSE(m_Pool->IsLoadEnd(id));
    EXPECT_TRUE(m_Pool->IsLoadEnd(other));
    // The released number is handed out again.
    EXPECT_EQ(Load(), id);
}

TEST_F(EffectPoolTest, AOneShotEndsByItselfAndALoopOnlyAfterItsOut) {
    const int id = Load();
    const Key once = m_Pool->Add(id), loop = m_Pool->Add(id);
    EXPECT_FALSE(NodeOf(once).ActiveSelf());
    m_Pool->Play(once, false);
    // Playing the same key twice must not list it twice, or the count below would be 3.
    m_Pool->Play(once, false);
    m_Pool->Play(loop, true);
    StepSeconds(0.3f);
    EXPECT_EQ(m_Pool->GetEffectObjectPlayNum(), 2);
    StepSeconds(0.5f);
    EXPECT_FALSE(NodeOf(once).ActiveSelf());
    EXPECT_TRUE(NodeOf(loop).GetComponent<Animator>()->CurrentState().IsName("IN"));

    m_Pool->Stop(loop);
    // At 0.7 seconds OUT is still running; at 1.2 its one second is over.
    StepSeconds(0.7f);
    EXPECT_TRUE(m_Pool->IsPlaying(loop));
    StepSeconds(0.5f);
    EXPECT_EQ(m_Pool->GetEffectObjectPlayNum(), 0);
}

TEST_F(EffectPoolTest, ThePlayListDropsWhatWasRemovedOrDestroyedBehindItsBack) {
    const int id = Load();
    const Key older = m_Pool->Add(id);
    m_Pool->RemoveAll();
    const Key newer = m_Pool->Add(id), lent = m_Pool->Add(id);
    m_Pool->Play(newer, true);
    m_Pool->Play(lent, true);
    const auto holder = Spawn("{name: Holder}");
    m_Pool->SetParent(lent, holder);

    // The older key carries the number that newer was given after RemoveAll, so removing by it
    // takes the newer effect away. Were it left, its loop would keep the count at 1.
    m_Pool->Remove(older);
    // The lent effect is a child of the holder and dies with it, without a call to the pool. Its
    // key must then fail quietly.
    holder->DestroyNow();
    Step();
    EXPECT_EQ(m_Pool->GetEffectObjectPlayNum(), 0);
    EXPECT_FALSE(m_Pool->SetPos(lent, Vector3(1.0f)));
    EXPECT_EQ(m_Pool->Remove(lent), nullptr);
}

TEST_F(EffectPoolTest, AnEffectIsPlacedAtANamedNodeOrElseAtItsParent) {
    const Key key = m_Pool->Add(Load());
    const auto knight =
        Spawn("{name: Knight, position: [1, 0, 0], children: [{name: Hand, position: [0, 2, 0]}]}");
    // There is no Tail, so the pool logs the name and uses the knight itself, at (1, 0, 0).
    m_Pool->SetParent(key, knight, "Tail");
    EXPECT_EQ(m_Log.Take("[Tail]"), 1);
    EXPECT_THAT(m_Pool->GetPos(key), IsNear({1, 0, 0}));
    m_Pool->SetParent(key, knight, "Hand");
    // The effect keeps its world position when it is detached: the knight's (1, 0, 0) plus the
    // hand's (0, 2, 0).
    m_Pool->ClearParent(key, true);
    EXPECT_THAT(m_Pool->GetPos(key), IsNear({1, 2, 0}));

    m_Pool->Move(key, {9, 2, 0}, 1.0f, 0.5f);
    StepSeconds(0.5f);
    // After half a second it has gone 2 of the 8 units from x 1 to 9, a quarter of the way.
    EXPECT_THAT(m_Pool->GetPos(key), IsNear({3, 2, 0}));
}

TEST_F(EffectPoolTest, AnAutoPlayEffectFollowsTheUiSpeedAndScalesFromItsAuthoredRadius) {
    SpeedSetterListMgr::SetSpeed(SpeedSetterListMgr::GROUP::UI, 2.0f);
    const auto effect =
        Spawn("{instance: Spark, EffectObject: {m_AutoPlay: true}}")->GetComponent<EffectObject>();
    // A negative speed leaves the group's speed of 2 in force, so two frames play 2 x 2 / 30
    // seconds.
    effect->SetSpeed(-1.0f);
    effect->ChangeParticleRange(3.0f);
    // The range scales the authored radius of 2 and not the current one: the second call gives 6
    // again, not 18.
    effect->ChangeParticleRange(3.0f);
    Step(2);
    EXPECT_NEAR(effect->GetPlayTime("Dust"), 4.0f / 30, 1e-4f);
    EXPECT_EQ(effect->GetComponent<Animator>()->GetFloat("PlaySpeed"), 2.0f);
    EXPECT_EQ(effect->FindForName("Dust")->Settings().radius, 6.0f);
}

}  // namespace
