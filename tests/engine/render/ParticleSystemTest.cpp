/*
 * Runs particle systems for an exact number of frames or by hand, then checks how many particles
 * live, where they are and what mesh they build. Make turns a line of settings into a system in
 * the scene. Step moves it with the frame clock, whereas Simulate moves it directly. Many tests
 * are tables of settings and expected values, so a new case is usually one more row.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/base/Clocks.h"
#include "engine/render/RenderTest.h"

namespace {

using namespace engine;
using Particle = ParticleSystem::Particle;

class ParticleSystemTest : public test::RenderTest {
protected:
    // A power of two adds up without rounding in floats, which is why times such as 0.25 can be
    // compared exactly.
    ParticleSystemTest() { FrameClock::SetStep(1.0f / 32); }

    Ref<ParticleSystem> Make(const std::string& settings, SceneNode* parent = nullptr) {
        return Spawn("ParticleSystem: {" + settings + "}", parent)->GetComponent<ParticleSystem>();
    }
};

// Writes the actual vector into the failure message and allows a distance below a thousandth.
MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(ParticleSystemTest, EmitsByRateAndBursts) {
    // 48 steps are 1.5 s. A system that does not loop emits for 1 s, hence 16 against 24. A delay
    // of 1 s leaves 0.5 s and 8 particles, and half speed covers 0.75 s and 12. The looping bursts
    // give 3 + 10 + 3, as the one at 0 comes round again.
    for (const auto& [settings, count] :
         std::vector<std::pair<std::string, size_t>>{{"rate: 16", 16},
                                                     {"rate: 16, loop: true", 24},
                                                     {"rate: 16, loop: true, maxParticles: 5", 5},
                                                     {"rate: 16, delay: 1", 8},
                                                     {"rate: 16, simulationSpeed: 0.5", 12},
                                                     {"rate: 2, loop: true, prewarm: true", 8},
                                                     {"bursts: {0: 3, 0.75: 10}, loop: true", 16},
                                                     {"bursts: {0: 3}, duration: 0", 3},
                                                     {"rate: 16, playOnWake: false", 0}}) {
        // With a lifetime of 3.9 s nothing born in these 1.5 s dies before it is counted.
        const auto system = Make("lifetime: 3.9, " + settings);
        Step(48);
        EXPECT_EQ(system->Particles().size(), count) << settings;
    }
}

TEST_F(ParticleSystemTest, PlaysUntilTheLastParticleHasGoneAndTakesItsChildrenAlong) {
    const auto root = Make("loop: true, bursts: {0: 1}, lifetime: 0.5");
    const auto child = Make("loop: true, bursts: {0: 1}", root->Node());
    const auto hidden = Make("loop: true", root->Node());
    hidden->Node()->SetActive(false);
    // No particle has been born yet, so nothing keeps either system playing after the stop.
    root->Stop();
    Step();
    EXPECT_FALSE(root->IsPlaying() || child->IsPlaying());

    root->Play();
    hidden->Play();
    // Play has no effect on a system whose node is inactive.
    EXPECT_FALSE(hidden->IsPlaying());
    Step(8);
    EXPECT_EQ(root->Time(), 0.25f);
    root->Stop();
    // This brings the time to 0.5 s, the lifetime of the root's particle. The child's particle
    // lives longer and keeps the child playing, though it no longer emits.
    Step(8);
    EXPECT_FALSE(root->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    root->Stop(true, ParticleStop::StopEmittingAndClear);
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleSystemTest, ASeededSystemRepeatsByHandAndLeavesTheSharedGeneratorAlone) {
    // This copy has to be taken before the system exists. If both generators give the same next
    // number at the end, nothing drew from the shared one in between.
    Random expected = Random::Shared();
    const auto system = Make("seed: 7, rate: 20, speed: [1, 5]");
    system->Simulate(0.5f, false, false);
    const Vector3 first = system->Particles().at(3).position;
    // Once simulated by hand, the system no longer moves with the frames.
    Step(4);
    EXPECT_EQ(system->Particles().at(3).position, first);
    // The last argument restarts the system. Without it this call would go on to 1 s and the
    // particle would be elsewhere.
    system->Simulate(0.5f, false, true);
    EXPECT_EQ(system->Particles().at(3).position, first);
    EXPECT_EQ(Random::Shared().Range(0, 1 << 30), expected.Range(0, 1 << 30));
}

TEST_F(ParticleSystemTest, ShapesBoundBirthsAndDirections) {
    using Check = bool (*)(Vector3 place, Vector3 way);
    // With radius 2 and speed 1, a birth on the sphere's surface lies at twice its velocity. A
    // thickness of 0.5 leaves the circle's inner 1 empty, and a cone of 60 degrees keeps the
    // upward part above cos 60 = 0.5.
    for (const auto& [settings, check] : std::vector<std::pair<std::string, Check>>{
             {"thickness: 0", [](Vector3 p, Vector3 w) { return glm::distance(p, w * 2.0f) < 1e-3f; }},
             {"shape: Hemisphere", [](Vector3 p, Vector3) { return p.y >= 0 && glm::length(p) <= 2.001f; }},
             {"shape: Circle, thickness: 0.5",
              [](Vector3 p, Vector3) { return p.y == 0 && glm::length(p) > 0.99f; }},
             {"shape: Wheel", [](Vector3 p, Vector3 w) { return p.z == 0 && w.z == 0; }},
             {"shape: Cone, angle: 60", [](Vector3, Vector3 w) { return w.y > 0.499f; }},
             {"shape: Box, box: [4, 1, 0]",
              [](Vector3 p, Vector3) { return std::abs(p.x) <= 2 && p.z == 0; }}}) {
        const auto system = Make("bursts: {0: 100}, radius: 2, speed: 1, " + settings);
        // The step is just long enough for the burst to happen, so positions are still those of
        // birth.
        system->Simulate(1e-6f, false, false);
        EXPECT_EQ(std::ranges::count_if(system->Particles(),
                                        [&](const Particle& p) { return check(p.position, p.velocity); }),
                  100)
            << settings;
    }
}

TEST_F(ParticleSystemTest, SpaceAndScalingDecideWhatFollowsTheNodes) {
    for (const auto& [settings, center] : std::vector<std::pair<std::string, Vector3>>{
             {"space: Local", {5, -2, 0}}, {"space: World", {0, -2, 0}}, {"scaling: Local", {5, -1, 0}}}) {
        const Ref<SceneNode> parent = Spawn("{scale: 2, rotation: [0, 0, 90]}");
        // Gravity of 2 pulls the particle down by 1 in 1 s, and the parent's scale doubles that to
        // 2 unless scaling is Local. The parent's rotation does not turn the pull.
        const auto system = Make("bursts: {0: 1}, lifetime: 2, gravity: [0, -2, 0], " + settings, parent);
        Step(32);
        parent->SetPosition({5, 0, 0});
        const Bounds bounds = system->BuildMesh(kNoRotation).bounds;
        EXPECT_THAT(bounds.Center(), IsNear(center)) << settings;
        // The particle's width follows the same scale as its fall: 2 and 2, or 1 and 1.
        EXPECT_NEAR(bounds.max.x - bounds.min.x, -center.y, 1e-3f) << settings;
    }
}

TEST_F(ParticleSystemTest, QuadsFaceAsTheyAreToldAndChangeOverTheirLife) {
    const Quaternion alongX = AngleAxis(90, kUp);
    // Halfway through life the size of 2 has grown to 1, and the aspect of 2 makes the quad 2
    // wide. The view looks along x, so a quad facing it has no extent there. A spin of 180 a
    // second has made a quarter turn and swaps the sides. The stretched length is 2 + 6 * 0.5 = 5.
    for (const auto& [settings, extent] : std::vector<std::pair<std::string, Vector3>>{
             {"facing: Camera", {0, 1, 2}},
             {"spin: 180", {0, 2, 1}},
             {"facing: Upright", {0, 1, 2}},
             {"facing: Flat", {2, 0, 1}},
             {"facing: Wall", {2, 1, 0}},
             {"facing: Stretched, shape: Box, speed: 6, stretch: 0.5", {0, 5, 1}}}) {
        const auto system = Make(
            "bursts: {0: 1}, size: 2, aspect: 2, sizeOverLife: linear, glow: 3, "
            "color: [1, 0, 0], colorOverLife: {alphas: {0: 1, 1: 0}}, " +
            settings);
        Step(16);
        const Mesh& mesh = system->BuildMesh(alongX);
        EXPECT_THAT(mesh.bounds.max - mesh.bounds.min, IsNear(extent)) << settings;
        // Glow multiplies the colour beyond 1 but leaves alpha to the curve, which is at 0.5 by
        // now.
        EXPECT_EQ(mesh.vertices.at(0).color, (Color{3, 0, 0, 0.5f}));
    }
}

TEST_F(ParticleSystemTest, CamerasDrawThemAddedOrBlended) {
    AddFlatCamera("clearMode: SolidColor, backgroundColor: [0, 0, 1]");
    const std::string red = "bursts: {0: 1}, size: 2, color: [1, 0, 0], ";
    Make(red + "blend: Additive")->Node()->SetPosition({-3, 0, 0});
    Make(red + "blend: Alpha")->Node()->SetPosition({3, 0, 0});
    Step();
    // At ten pixels a unit, x = -3 is pixel 70. Red added to the blue background gives magenta,
    // while the blended one at 130 hides it.
    EXPECT_EQ(Pixel(70), test::kMagenta);
    EXPECT_EQ(Pixel(100), test::kBlue);
    EXPECT_EQ(Pixel(130), test::kRed);
}

}  // namespace
