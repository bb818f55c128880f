/*
 * Builds the scene around the fighters: a round inlaid platform, four toothed rings, five planets
 * on arms and a shell of stars, added to the model file as rigid nodes, plus a separate sky
 * panorama encoded as PNG. Flat ornaments pass through Inlay, which lays them face up just above
 * the floor; the rings and stars rely on that height and facing when they turn them elsewhere.
 * Random positions come from fixed seeds, so repeated runs give the same scene.
 */
#include "figures/Stage.h"

#include <fmt/core.h>
#include <stb_image_write.h>

#include <glm/gtc/noise.hpp>

#include "engine/base/Random.h"
#include "kit/Shapes.h"

namespace models {
namespace {

using engine::kForward;
using engine::kUp;

// Behind everything else: the farthest ring, 33 away with teeth out to 13.95, ends at about 36.
constexpr float kStarDistance = 57.0f;
/// The floor lies just below the feet, which leaves room for its inlays and for blob shadows.
constexpr float kFloor = -0.02f;
// Halfway between the floor and the feet at 0, so that inlays do not flicker against the floor.
constexpr float kInlay = -0.01f;

const Paint kBrass = Paint::Hex(0xE3B341, Finish::Metal);
const Paint kOldBrass = Paint::Hex(0x9C7430, Finish::Metal);
const Paint kInlaid = Paint::Hex(0xC89E48);
const Paint kIndigo = Paint::Hex(0x262E6A);
const Paint kViolet = Paint::Hex(0x403488);
const Paint kCyan = Paint::Hex(0x4FD8FF, Finish::Glow);

/// A flat shape on the floor: a fan about the outline's middle. x and y of the outline become x and z.
Mesh Inlay(const Outline& outline, const Paint& paint) {
    Vector2 middle{};
    for (const Vector2 point : outline) middle += point / float(outline.size());
    const int count = static_cast<int>(outline.size());
    Mesh inlay = Surface(
        1, count,
        [&](float row, float column) {
            // Row 0 is the middle and row 1 the outline. The remainder closes the fan: with four
            // corners, column 0.75 picks corner 3 and column 1 gives 4 % 4, the first again.
            const Vector2 point = glm::mix(middle, outline[std::lround(column * count) % count], row);
            return Vector3(point.x, 0, point.y);
        },
        [&](int, int) { return paint; });
    // Outlines may run either way round, so the facing is checked rather than assumed.
    if (inlay.vertices[0].normal.y < 0) inlay.TurnInsideOut();
    return inlay.Move(kUp * kInlay);
}

Mesh InlaidLine(Vector2 from, Vector2 to, float width, const Paint& paint) {
    // At right angles to the line and half its width long. The two ends must differ, as a zero
    // vector cannot be normalised.
    const Vector2 side = glm::normalize(Vector2(from.y - to.y, to.x - from.x)) * width * 0.5f;
    return Inlay({from - side, to - side, to + side, from + side}, paint);
}

Mesh Sparkle(Vector2 middle, float radius, const Paint& paint) {
    Outline points;
    for (int i = 0; i < 8; ++i)
        points.push_back(middle + Vector2(Sin(45.0f * i), Cos(45.0f * i)) * radius * (i % 2 ? 0.28f : 1.0f));
    return Inlay(points, paint);
}

Mesh Floor() {
    const std::pair<float, Paint> bands[] = {{0, kViolet},
                                             {0.55f, kInlaid},
                                             {0.6f, kIndigo},
                                             {2.3f, kInlaid},
                                             {2.36f, kViolet},
                                             {2.75f, kInlaid},
                                             {2.79f, kIndigo},
                                             {4.3f, kCyan},
                                             {4.34f, kIndigo.Darker(0.3f)},
                                             {4.5f, kInlaid},
                                             {4.56f, kViolet},
                                             {5.9f, kInlaid},
                                             {5.96f, kIndigo.Darker(0.3f)},
                                             {6.4f, kIndigo}};
    std::vector<Section> sections;
    for (const auto& [radius, paint] : bands) sections.push_back({kFloor, radius, paint});
    Mesh floor = Loft(sections, 72);
    if (floor.vertices[100].normal.y < 0) floor.TurnInsideOut();
    // A pool of light in the middle.
    for (Vertex& vertex : floor.vertices) vertex.tint *= 1.3f - 0.065f * glm::length(vertex.position);
    return floor;
}

Mesh FloorPattern() {
    Mesh pattern;
    // The two halves differ in shade to look like a raised facet. Rays start just outside the band
    // edge at 0.6 and must stay short of the one at 2.3.
    const auto ray = [](float length, float width) {
        return Inlay({{0, 0.62f}, {width, 0.8f}, {0, length}}, kInlaid)
            .Add(Inlay({{0, 0.62f}, {-width, 0.8f}, {0, length}}, kInlaid.Darker(0.35f)));
    };
    pattern.AddAround(ray(2.25f, 0.24f), 4).AddAround(ray(1.6f, 0.17f).Turn(0, 45, 0), 4);
    // Turned by 15 degrees, these lines separate twelve houses whose centres lie at 0, 30, 60
    // degrees and so on.
    pattern.AddAround(InlaidLine({0, 4.56f}, {0, 5.9f}, 0.05f, kInlaid).Turn(0, 15, 0), 12);
    pattern.AddAround(InlaidLine({0, 6.02f}, {0, 6.25f}, 0.04f, kInlaid), 72);
    pattern.AddAround(Inlay({{0, 2.44f}, {0.06f, 2.555f}, {0, 2.67f}, {-0.06f, 2.555f}}, kInlaid), 24);
    pattern.AddAround(InlaidLine({0, 2.8f}, {0, 4.3f}, 0.025f, kViolet.Lighter(0.15f)), 24);

    // A constellation in each of the twelve houses.
    engine::Random random(12);
    for (int house = 0; house < 12; ++house) {
        Mesh sign;
        Vector2 last{};
        for (int i = 0; i < 5; ++i) {
            // Steps of 0.4 with at most 0.15 of jitter at either end keep neighbours at least 0.1
            // apart in x, so InlaidLine never gets two equal ends.
            const Vector2 star(-0.8f + 0.4f * i + random.Range(-0.15f, 0.15f), random.Range(4.8f, 5.6f));
            if (i > 0) sign.Add(InlaidLine(last, star, 0.025f, kViolet.Lighter(0.4f)));
            // Raised a little, because the lines would otherwise lie at the same height.
            sign.Add(Sparkle(star, 0.14f, kCyan).Move(kUp * 0.005f));
            last = star;
        }
        pattern.Add(sign.Turn(0, 30.0f * house, 0));
    }
    return pattern;
}

Mesh Platform() {
    Mesh platform = Floor().Add(FloorPattern());
    // The profile starts just inside the floor's edge at 6.4, so no gap shows, and runs over the
    // rim, then down and inwards to the axle.
    platform.Add(Loft({{kFloor, 6.38f, kBrass},
                       {0.1f, 6.45f},
                       {0.1f, 6.7f},
                       {-0.05f, 6.8f, kOldBrass},
                       {-0.5f, 6.75f, kIndigo},
                       {-0.9f, 5.6f, kBrass},
                       {-1.2f, 5.4f, kIndigo},
                       {-2.4f, 1.6f, kOldBrass},
                       {-2.8f, 0.9f},
                       {-14, 0.7f}},
                      48));
    platform.AddAround(
        Plate({{-0.24f, 6.7f}, {0.24f, 6.7f}, {0.15f, 7.2f}, {-0.15f, 7.2f}}, 0.13f, 0.05f, kBrass, kOldBrass)
            .Turn(90, 0, 0)
            .Move(kUp * -0.26f),
        48);
    Mesh lamp = Loft({{0.1f, 0.2f, kBrass}, {0.2f, 0.09f}, {0.42f, 0.06f}, {0.52f, 0.15f}, {0.54f, 0}}, 8);
    lamp.Add(Loft({{0.6f, 0, kCyan}, {0.78f, 0.11f}, {1.02f, 0}}, 5));
    return platform.AddAround(lamp.Move(kForward * 6.58f).Turn(0, 15, 0), 12);
}

/// One of the great toothed rings that stand around the platform. It is hazy, to stay behind the fighters.
Mesh Ring(float radius, int teeth) {
    const Paint haze = Paint::Hex(0x3B2A7A), brass = kBrass.Mixed(haze, 0.42f).Darker(0.25f).As(Finish::Glow),
                dull = brass.Mixed(haze, 0.55f);
    Mesh ring = Loft({{0.4f, radius + 0.45f, brass},
                      {0, radius + 0.45f},
                      {0, radius + 0.3f, dull},
                      {0, radius - 0.4f, brass},
                      {0, radius - 0.5f, dull},
                      {0.4f, radius - 0.5f},
                      {0.4f, radius + 0.45f}},
                     72);
    ring.Add(Torus(radius - 1.5f, 0.06f, dull, 72, 3));
    // The ring is looked at from its -y side. Inlays face up, so they are mirrored in y, which
    // brings them from -0.01 to 0.01, then moved to -0.04, just in front of the band's face at 0.
    const auto facingIn = [](Mesh inlay) { return inlay.Scale({1, -1, 1}).Move(kUp * -0.05f); };
    ring.AddAround(facingIn(Inlay({{-0.34f, radius + 0.4f},
                                   {0.34f, radius + 0.4f},
                                   {0.2f, radius + 0.95f},
                                   {-0.2f, radius + 0.95f}},
                                  brass)),
                   teeth);
    ring.AddAround(facingIn(InlaidLine({0, radius - 0.4f}, {0, radius}, 0.07f, brass)), teeth);
    // The extra 0.05 brings the sparkles to -0.09, in front of the thin hoop, which reaches -0.06.
    return ring.AddAround(
        facingIn(Sparkle({0, radius - 1.5f}, 0.6f, kBrass.Lighter(0.3f).As(Finish::Glow))).Move(kUp * -0.05f),
        12);
}

struct Planet {
    float distance, height, radius, azimuth;
    uint32_t color, bands;
    bool ringed;
};

/// A planet on its arm, which reaches out from the axle below the platform.
Mesh PlanetOnArm(const Planet& planet, float armHeight) {
    const Paint paint = Paint::Hex(planet.color), bands = Paint::Hex(planet.bands);
    // Squaring the row makes the angle jump unevenly, so the stripes vary: the mixing value is
    // 0.5, 0.76, 0.91 and 0.01 for the first four rows.
    Mesh globe = Surface(
        14, 24,
        [&](float row, float column) { return Direction(column * 360, row * 180 - 90) * planet.radius; },
        [&](int row, int) { return paint.Mixed(bands, 0.5f + 0.5f * Sin(row * row * 31.0f)); });
    if (planet.ringed)
        globe.Add(Torus(1.65f * planet.radius, 0.3f * planet.radius, bands.Lighter(0.3f), 32, 4)
                      .Scale({1, 0.08f, 1}));
    // The tilt comes before the move and before the arm is added, so globe and hoop lean together
    // in place while the arm stays upright.
    globe.Turn(14, 0, 20).Move({0, planet.height, planet.distance});
    const float foot = planet.height - planet.radius, out = planet.distance;
    globe.Add(Sweep({{0, armHeight, 0},
                     {0, armHeight, out - 1.5f},
                     {0, armHeight + 0.4f, out - 0.4f},
                     {0, armHeight + 1.5f, out},
                     {0, foot, out}},
                    {0.2f, 0.13f, 0.08f}, kOldBrass));
    return globe.Add(Loft({{foot - 0.5f, 0.08f, kBrass},
                           {foot - 0.35f, 0.2f},
                           {foot - 0.2f, 0.1f},
                           {foot + 0.1f, 0.4f * planet.radius}},
                          10)
                         .Move(kForward * out));
}

/// Stars are geometry, so that they stay sharp however small the sky's picture is.
Mesh Stars() {
    constexpr uint32_t kColors[] = {0xFFFFFF, 0xBFE4FF, 0xFFE9B8, 0xD8C8FF};
    engine::Random random(5);
    Mesh stars;
    for (int i = 0; i < 1500; ++i) {
        const bool bright = i < 110;
        const float size = bright ? random.Range(0.3f, 0.62f) : random.Range(0.06f, 0.13f);
        const Paint paint =
            Paint::Hex(kColors[i % 4], Finish::Glow).Darker(bright ? 0 : random.Range(0.0f, 0.55f));
        Mesh star =
            bright ? Sparkle({}, size, paint) : Inlay({{0, size}, {size, 0}, {0, -size}, {-size, 0}}, paint);
        // An even spread of the sine spreads the stars evenly over the sphere, where evenly spread
        // angles would crowd them at the top. The lower limit of -0.5 stops them 30 degrees below
        // the horizon.
        const float elevation = glm::degrees(std::asin(random.Range(-0.5f, 1.0f)));
        // The star starts straight below the middle, facing up at it, so it still faces the middle
        // after the turn, which swings it up to its elevation.
        stars.Add(star.Move(kUp * -kStarDistance).Turn(-90 - elevation, random.Range(0.0f, 360.0f), 0));
    }
    return stars;
}

float Clouds(Vector3 point) {
    float sum = 0;
    // Five layers, each twice as fine and half as strong as the last, with weights adding up to
    // about 1.94.
    for (float scale = 1; scale <= 16; scale *= 2) sum += glm::simplex(point * scale) / scale;
    return sum;
}

}  // namespace

void BuildStage(ModelFile& file) {
    file.AddRigid("Platform", Platform());
    for (int i = 0; i < 4; ++i) {
        const float azimuth = 90.0f * i + 8, elevation = i % 2 ? 2.0f : 7.0f;
        // Points the ring's y axis away from the middle, so that its -y side looks back at the
        // platform.
        const Placement facingMiddle{Direction(azimuth, elevation) * (30.0f + i),
                                     engine::FromEuler({90 - elevation, azimuth, 0})};
        // The ring hangs from an axis node of its own, so it can spin about its y axis without
        // losing this tilt.
        const int axis = file.AddNode(fmt::format("RingAxis{}", i + 1), ModelFile::kTopLevel, facingMiddle);
        file.AddRigid(fmt::format("Ring{}", i + 1), i % 2 ? Ring(13, 60) : Ring(10, 48), axis);
    }
    const Planet planets[] = {{11.5f, 2.2f, 0.7f, 150, 0xF08A5A, 0xC8503C, false},
                              {13.5f, 3.6f, 1.05f, 28, 0x4FB8F0, 0x7FE8D0, false},
                              {15.5f, 2.6f, 0.8f, 255, 0xE8E4F8, 0xA8A0D8, false},
                              {18, 5.2f, 1.6f, -72, 0xF2D08A, 0xD8964C, true},
                              {20.5f, 4.6f, 1.35f, 200, 0xB07AF0, 0xF0A0E0, true}};
    // Each arm lies 0.7 lower than the one before, and the planets are listed outwards, so an
    // outer arm passes below the inner ones as they turn.
    for (int i = 0; i < 5; ++i) {
        file.AddRigid(fmt::format("Orbit{}", i + 1),
                      PlanetOnArm(planets[i], -3.2f - 0.7f * i).Turn(0, planets[i].azimuth, 0));
    }
    file.AddRigid("Stars", Stars());
}

engine::Bytes SkyPicture() {
    constexpr int kWidth = 1024, kHeight = 512;
    const Vector3 zenith = Paint::Hex(0x0E1230).color, horizon = Paint::Hex(0x3B2A7A).color;
    const Vector3 rose = Paint::Hex(0x8A3C8C).color, teal = Paint::Hex(0x1E6A9A).color;
    std::vector<glm::u8vec3> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The top row looks straight up, and the columns run once round.
            const Vector3 direction = Direction(360.0f * x / kWidth, 90 - 180.0f * y / kHeight);
            const float offBand = glm::dot(direction, glm::normalize(Vector3(0.45f, 1, 0.2f))) - 0.16f;
            // The band is strongest where offBand is 0, along a tilted circle, and falls to about
            // 0.37 a third away on either side.
            const float band = std::exp(-offBand * offBand * 9);
            Vector3 color = glm::mix(zenith, horizon, std::exp(-direction.y * direction.y * 7));
            color += rose * 0.42f * band * glm::smoothstep(-0.3f, 1.3f, Clouds(direction * 1.7f));
            // The shift by 7 samples another part of the noise, so teal and rose clouds do not
            // coincide.
            color += teal * 0.55f * band * glm::smoothstep(-0.1f, 1.3f, Clouds(direction * 2.1f + 7.0f));
            // The added colours can exceed 1, which would not fit a byte.
            pixels.emplace_back(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
        }
    }
    engine::Bytes png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<engine::Bytes*>(to)->append(static_cast<char*>(data), size);
    };
    // Three channels; a stride of 0 means that the rows are tightly packed.
    stbi_write_png_to_func(append, &png, kWidth, kHeight, 3, pixels.data(), 0);
    return png;
}

}  // namespace models
