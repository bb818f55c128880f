/*
 * Renders a hero's film frame by frame and supplies the timing, chance and light effects that
 * concrete films draw on. For each frame Record empties the light mesh, lets Direct pose, aim and
 * paint for that moment, closes the mesh and passes the studio's picture to the video writer. The
 * helpers keep no state between frames: particles are worked out again from their index and the
 * time.
 */
#include "Film.h"

#include "VideoWriter.h"
#include "engine/base/Random.h"

namespace artwork {
namespace {

constexpr engine::Vector2Int kSize{1280, 720};
constexpr int kFramesPerSecond = 30;
/// The application plays films at a tenth of their volume.
constexpr float kLoudness = -8.0f;

}  // namespace

Film::Film(const tools::Generator& generator, const Hero& hero)
    : m_Hero(hero), m_Studio(generator, kSize), m_Knight(m_Studio, hero), m_Light(m_Studio) {
    m_Studio.GetCamera().SetPostProcessing(true);
}

engine::Bytes Film::Record() {
    VideoWriter video(kSize, kFramesPerSecond, Soundtrack().Cut(kSeconds).Fade(0.01f, 0.2f).Level(kLoudness));
    // Makes 90 frames, the last at 89 / 30 = 2.967 seconds, so a During that ends at kSeconds
    // never quite reaches 1.
    for (int frame = 0; frame < kSeconds * kFramesPerSecond; ++frame) {
        m_Light.Clear();
        Direct(float(frame) / kFramesPerSecond);
        m_Light.Finish();
        video.AddFrame(m_Studio.Shoot());
    }
    return video.Finish();
}

// The square makes it drop fast at first: halfway through `length` it is down to 0.25.
float Film::Pulse(float time, float at, float length) {
    return time < at ? 0.0f : std::pow(1 - During(time, at, at + length), 2.0f);
}

// Seeds a new generator on each call. `which` must stay below 16, or it repeats the numbers of the
// next index; AnyDirection uses 14 and 15.
float Film::Chance(int index, int which) {
    return engine::Random(index * 16 + which).Range(0.0f, 1.0f);
}

Vector3 Film::AnyDirection(int index) {
    // An even choice of height spreads the directions evenly over the sphere, where an even choice
    // of two angles would crowd them at the poles.
    const float height = 2 * Chance(index, 14) - 1;
    return Around(360 * Chance(index, 15), std::sqrt(1 - height * height), height);
}

Vector3 Film::Around(float azimuth, float distance, float height) {
    return {distance * std::sin(glm::radians(azimuth)), height, distance * std::cos(glm::radians(azimuth))};
}

Vector3 Film::Shake(float time, float strength) {
    return Vector3(std::sin(time * 71), std::sin(time * 59 + 1), std::sin(time * 47 + 2)) * strength;
}

Plane Film::Floor(Vector3 middle) {
    return {{middle.x, 0.02f, middle.z}, engine::FromEuler({90, 0, 0})};
}

// `index` must not be negative, because its remainder picks from the table.
Color Film::Tint(int index) const {
    constexpr Rgb kRainbow[] = {{176, 130, 255}, {255, 90, 110}, {255, 162, 60},
                                {255, 228, 90},  {90, 224, 138}, {79, 192, 255}};
    const Color color = ToColor(m_Hero.type == "RAINBOW" ? kRainbow[index % 6] : m_Hero.colors.glow);
    // Light adds up towards white, so it starts from a deeper colour.
    return color * Lerp(color, Color::White(), 0.25f);
}

void Film::PaintBurst(Vector3 middle, float radius, float progress, int count) {
    if (progress <= 0 || progress >= 1) return;
    const float out = Settled(progress), left = 1 - progress;
    for (int i = 0; i < count; ++i) {
        const Vector3 flight = AnyDirection(i) * radius * (0.35f + 0.65f * Chance(i, 0));
        m_Light.Streak(middle + flight * out * (1 - 0.5f * left), middle + flight * out,
                       0.012f * radius * left, Tint(i) * 2);
        // Sparks go to odd indices alone, so halving the index lets them reach all six rainbow
        // colours instead of three.
        if (i % 2) m_Light.Spark(middle + flight * out, 0.05f * radius * left, Tint(i / 2));
    }
}

void Film::PaintGathering(Vector3 middle, float radius, float time, float strength) {
    for (int i = 0; i < 60; ++i) {
        // A streak starts black at the rim and has shrunk to nothing at the middle, which hides
        // its jump back.
        const float left = 1 - engine::Repeat(time * 1.9f + Chance(i, 0), 1);
        const Vector3 from = AnyDirection(i) * radius * left;
        m_Light.Streak(middle + from * 1.3f, middle + from, 0.014f, Tint(i) * (2.5f * strength * (1 - left)));
    }
}

void Film::PaintAura(Vector3 feet, float time, float strength) {
    for (int i = 0; i < 44; ++i) {
        const float rise = engine::Repeat(time * (0.3f + 0.4f * Chance(i, 0)) + Chance(i, 1), 1);
        const Vector3 at =
            feet + Around(50 + 220 * Chance(i, 2) + 14 * time, 0.8f + 1.3f * Chance(i, 3), 3 * rise);
        // The sine gives a spark no size at the bottom and the top, so its return to the floor is
        // not seen.
        m_Light.Spark(at, strength * (0.03f + 0.06f * Chance(i, 4)) * std::sin(engine::kPi * rise), Tint(i));
    }
}

}  // namespace artwork
