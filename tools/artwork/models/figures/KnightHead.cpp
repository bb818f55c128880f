/*
 * Builds the knight's head as one mesh: a face that shows one tile of the atlas, a helm around it,
 * locks over the brow and a crest chosen by the Look. Rigid parts follow the head bone, while
 * manes and long hair carry weights of their own and so must be merged after the head has been
 * bound. KnightHead puts the parts together and, as the last step, lifts the result from the
 * origin to its place on the body. The Bind heights in the helpers therefore count from the middle
 * of the head.
 */
#include "figures/Knight.h"
#include "kit/Shapes.h"

// Everything here is modelled about the middle of the head.
namespace models {
namespace {

using engine::kForward;
using engine::kRight;
using engine::kUp;

// Converts local heights to standing ones: the stop at -0.4 in LongHair ends up at 1.55 - 0.4 =
// 1.15.
constexpr Vector3 kHeadMiddle{0, 1.55f, 0.01f};
constexpr float kHelmRadius = 0.238f;
/// The side of the square that one tile of the face atlas covers.
constexpr float kFaceSize = 0.36f;
const Paint kIvory = Paint::Hex(0xFFF6E0);
const Paint kWhite = Paint::Hex(0xFFFFFF);

Mesh Face() {
    Mesh face = Loft({{-0.192f, 0, Paint{}.As(Finish::Face), 1, 0.085f},
                      {-0.182f, 0.05f, {}, 1.2f, 0.07f},
                      {-0.155f, 0.108f, {}, 1.1f, 0.042f},
                      {-0.115f, 0.155f, {}, 1.02f, 0.02f},
                      {-0.07f, 0.183f, {}, 0.97f, 0.007f},
                      {-0.01f, 0.194f, {}, 0.95f},
                      {0.06f, 0.19f, {}, 0.95f},
                      {0.13f, 0.155f},
                      {0.19f, 0.05f}},
                     18, 250);
    for (Vertex& vertex : face.vertices) {
        // Projects the face straight from the front. The middle, x = 0, maps to 0.5 and x = 0.09
        // to 0.25, while v grows downwards from 0.44 at y = 0.
        const Vector2 flat(0.5f - vertex.position.x / kFaceSize, 0.44f - vertex.position.y / kFaceSize);
        // The clamp holds the sides of the face, beyond about 0.173 from the middle, at a margin
        // inside the tile, so that they do not pick up its neighbours. The factors then shrink the
        // result to one tile of the atlas, half its width and a quarter of its height.
        vertex.uv = glm::clamp(flat, 0.02f, 0.98f) * Vector2(0.5f, 0.25f);
        // A face that is lit as if it were flat keeps hard shadows off the eyes.
        vertex.normal = glm::normalize(vertex.normal + Vector3(0, 0.35f, 0.8f));
    }
    return face;
}

/// `around` is the angle about the face, from the brow; `back` runs from the opening's edge (0) to the crown.
Vector3 HelmPoint(float around, float back) {
    // Folds the angle onto one side, so both halves of the opening match: 270 becomes -90 and then
    // 90.
    const float fromBrow = std::abs(std::remainder(around, 360.0f));
    // Half-width of the opening in degrees from straight ahead, with a stop for each 18 degrees
    // from the brow (50) round to the chin (58). At the side, 90 degrees, the sixth stop gives 54.
    const float edge =
        Ramp(std::array{50.f, 59.f, 65.f, 65.f, 60.f, 54.f, 46.f, 50.f, 58.f, 58.f, 58.f}, fromBrow / 180);
    // At `back` = 1 the angle is 180 for each `around`, so the columns meet in a single point and
    // close the shell.
    const float angle = glm::mix(edge, 180.0f, back);
    const Vector3 local(Sin(angle) * Sin(around), Sin(angle) * Cos(around), Cos(angle));
    return engine::AngleAxis(22, kRight) * local * Vector3(1, 1.02f, 1.02f) * kHelmRadius +
           Vector3(0, 0.012f, -0.012f);
}

Mesh Helm(const Look& look) {
    Mesh helm = Surface(
        9, 30, [](float row, float column) { return HelmPoint(column * 360, row); },
        [&](int, int) { return look.armor; });
    helm.Shade(0.25f);
    // A dark lip that runs inwards from the opening and hides the gap between helm and face. It
    // uses the same 30 columns as the shell, so the two edges meet vertex for vertex.
    helm.Add(Surface(
        1, 30,
        [](float row, float column) {
            return HelmPoint(column * 360, 0) * (1 - 0.4f * row) - Vector3(0, 0, 0.05f * row);
        },
        [&](int, int) { return look.hair.Darker(0.45f); }));
    Path rim, ridge;
    // Runs from -144 to 144 degrees about the brow, which leaves 72 degrees open under the chin.
    // The sweep is thickest at the brow and thins towards both ends.
    for (int i = -12; i <= 12; ++i) rim.push_back(HelmPoint(i * 12.0f, 0));
    helm.Add(
        Sweep(rim, {0.012f, 0.016f, 0.021f, 0.016f, 0.012f}, look.trim, {.sides = 5, .across = kForward}));
    // The elevation goes from 30 degrees over the top at 90 and down the back to 198. The radius
    // of 0.243 and the offset, the same as in HelmPoint, keep the ridge on the helm's surface.
    for (int i = 0; i <= 8; ++i)
        ridge.push_back(Direction(0, 30 + i * 21.0f) * 0.243f + Vector3(0, 0.012f, -0.012f));
    helm.Add(Sweep(ridge, {0.02f, 0.026f, 0.02f, 0.012f}, look.trim, {.sides = 4}));
    // Half a ring, built facing forward and then turned by 180 degrees to cover the nape.
    const Mesh neckGuard =
        Loft({{-0.21f, 0.228f, look.trim}, {-0.185f, 0.218f, look.armor.Darker(0.15f)}, {-0.09f, 0.205f}}, 12,
             180);
    helm.Add(Sheet(neckGuard, 0.03f, look.armor.Darker(0.5f)).Turn(0, 180, 0).Move({0, 0, -0.015f}));
    helm.AddPair(Loft({{0, 0.078f, look.trim},
                       {0.028f, 0.068f},
                       {0.03f, 0.046f, look.cloth.As(Finish::Metal)},
                       {0.046f, 0}},
                      14)
                     .Turn(0, 0, -90)
                     .Move({0.218f, -0.02f, -0.005f}));
    helm.Add(
        Plate({{0, -0.062f}, {0.052f, 0}, {0, 0.085f}, {-0.052f, 0}}, 0.014f, 0.01f, look.trim, look.trim)
            .Add(Star(4, 0.044f, 0.55f, 0.02f, look.glow.As(Finish::Eye)).Move({0, 0.004f, 0.012f}))
            .Turn(-28, 0, 0)
            .Move({0, 0.165f, 0.208f}));
    return helm;
}

Mesh Locks(const Look& look) {
    struct Lock {
        float from, to;  ///< Azimuths of root and tip.
        float end;       ///< Elevation of the tip.
    };
    // Indexed by the numeric value of `hairStyle`, so the rows must keep the order of the Hair
    // enum, and a new style needs a row here.
    const std::vector<Lock> styles[] = {
        {{-6, -24, 9}, {-24, -46, 3}, {6, 24, 9}, {24, 46, 3}, {0, 2, 8}},
        {{34, 44, 6}, {22, 6, 9}, {4, -16, 5}, {-14, -36, 6}, {-32, -50, -2}},
        {{0, -3, 1}, {-17, -25, 11}, {17, 22, 10}, {-35, -47, 4}, {35, 47, 4}},
        {{0, 0, 7}, {-17, -19, 9}, {17, 19, 9}, {-35, -39, 7}, {35, 39, 7}},
    };
    Mesh hair;
    for (const Lock& lock : styles[static_cast<int>(look.hairStyle)]) {
        // The bend lies 40 percent of the way from root to tip: a lock from -6 to -24 bends at
        // -13.2. Its radius of 0.209 is larger than at either end, so the lock arches clear of the
        // brow.
        const float middle = glm::mix(lock.from, lock.to, 0.4f);
        hair.Add(Leaf({Direction(lock.from, 46) * 0.205f, Direction(middle, 27) * 0.209f,
                       Direction(lock.to, lock.end) * 0.202f},
                      0.044f, Direction(middle, 30), look.hair));
    }
    // Long hair takes precedence over `lashes`; the value is how far the side strands reach below
    // the middle of the head.
    const float length = look.hairStyle == Hair::Long ? 0.3f : look.lashes ? 0.19f : 0.1f;
    hair.AddPair(Leaf({Direction(50, 30) * 0.2f, {0.168f, -0.03f, 0.112f}, {0.15f, -length, 0.135f}}, 0.034f,
                      Direction(50, 0), look.hair));
    return hair.Shade(0.15f);
}

Mesh SwingingPlume(Mesh plume) {
    // The stops are heights before KnightHead moves the mesh. The root stays with the head and the
    // lower parts pass to the two plume bones, so callers must not bind the result again.
    return plume.Bind({{0.27f, Bone::Head}, {0.1f, Bone::Plume1}, {-0.12f, Bone::Plume2}});
}

Mesh Mane(const Paint& paint, float length) {
    // `length` is how far the main strand hangs below the middle of the head. The side strands end
    // 0.12 higher: for 0.36 the tips lie at -0.36 and -0.24.
    Mesh mane = Leaf(
        {{0, 0.2f, -0.12f}, {0, 0.3f, -0.25f}, {0, 0.16f, -0.39f}, {0, -0.08f, -0.42f}, {0, -length, -0.5f}},
        0.085f, kUp, paint);
    mane.AddPair(Leaf({{0.01f, 0.2f, -0.12f},
                       {0.04f, 0.26f, -0.25f},
                       {0.07f, 0.1f, -0.36f},
                       {0.11f, 0.12f - length, -0.41f}},
                      0.06f, kRight, paint.Darker(0.12f)));
    return SwingingPlume(mane.Shade(0.2f));
}

/// Feathers that fan out from the origin in the yz plane, from `from` to `to` degrees above forward.
Mesh Fan(int count, float from, float to, float longest, float shortest, float width, const Paint& paint,
         const Paint& tip) {
    Mesh fan;
    for (int i = 0; i < count; ++i) {
        // Spreads angle and length evenly from first to last feather, so `count` must be at least
        // 2 or this divides by zero. Four feathers from 100 to 165 degrees with lengths 0.42 to
        // 0.24 are 21.7 degrees and 0.06 apart.
        const float t = float(i) / (count - 1), angle = glm::mix(from, to, t),
                    length = glm::mix(longest, shortest, t);
        // The middle point aims 9 degrees above the tip, which curves the feather, and the small
        // step in x keeps overlapping feathers out of one plane.
        fan.Add(Leaf({{0, 0, 0}, Direction(0, angle + 9) * length * 0.55f, Direction(0, angle) * length},
                     width, kRight, paint, tip)
                    .Move({-0.004f * i, 0, 0}));
    }
    return fan;
}

Mesh Horn(const Path& points, float radius, const Paint& paint, std::optional<Paint> tip = {}) {
    return Sweep(Spline(points, 3 * static_cast<int>(points.size())),
                 {radius, 0.85f * radius, 0.55f * radius, 0}, paint, {.across = kForward, .tip = tip});
}

Mesh Brim(float radius, const Paint& top, const Paint& edge) {
    // The profile runs outwards along the underside, round the edge and back over the top to 0.18.
    // The centre stays open, and the hats cover it with their own crowns.
    return Loft({{-0.005f, 0.16f, top.Darker(0.35f)},
                 {-0.025f, radius - 0.03f, edge},
                 {-0.022f, radius},
                 {0, radius - 0.03f, top},
                 {0.03f, 0.18f}},
                26);
}

Mesh CavalierHat(const Look& look) {
    Mesh hat = Brim(0.37f, look.cloth, look.trim).Warp([](Vector3 p) {
        // Turns one side up more than the other: at the edge, x = -0.37 rises by 0.178 and x =
        // 0.37 by 0.071. Only the brim is bent, since the rest of the hat is added later.
        return Vector3(p.x * 0.9f, p.y + 1.3f * p.x * p.x * (p.x < 0 ? 1.0f : 0.4f), p.z * 1.15f);
    });
    hat.Add(Loft(
        {{0.02f, 0.2f, look.trim}, {0.065f, 0.19f, look.cloth}, {0.15f, 0.165f}, {0.18f, 0.11f}, {0.165f, 0}},
        14));
    hat.Add(Leaf(
        {{-0.15f, 0.05f, 0.1f}, {-0.22f, 0.26f, -0.02f}, {-0.2f, 0.36f, -0.25f}, {-0.16f, 0.27f, -0.52f}},
        0.085f, {1, 0, 0.6f}, kIvory, look.armor.As(Finish::Matte)));
    hat.Add(Leaf({{-0.15f, 0.05f, 0.1f}, {-0.26f, 0.19f, -0.08f}, {-0.3f, 0.16f, -0.4f}}, 0.06f, kRight,
                 look.glow.As(Finish::Matte)));
    hat.Add(Star(5, 0.055f, 0.5f, 0.02f, look.glow).Move({0, 0.085f, 0.195f}));
    return hat.Turn(-14, 0, -7).Move({0, 0.185f, -0.03f});
}

Mesh WitchHat(const Look& look) {
    Mesh hat = Brim(0.44f, look.cloth.Lighter(0.08f), look.trim).Warp([](Vector3 p) {
        // Front and back curl up by 0.048 at the edge and the sides droop by 0.058.
        return p + kUp * (0.25f * p.z * p.z - 0.3f * p.x * p.x);
    });
    hat.Add(Sweep(Spline({{0, 0, 0},
                          {0, 0.2f, -0.01f},
                          {0.04f, 0.38f, -0.05f},
                          {0.17f, 0.44f, -0.09f},
                          {0.27f, 0.36f, -0.1f}},
                         13),
                  {0.215f, 0.135f, 0.075f, 0.04f, 0}, look.cloth.Lighter(0.08f), {.sides = 12}));
    hat.Add(Loft({{0.02f, 0.222f, look.armor}, {0.09f, 0.195f}, {0.095f, 0.16f}}, 12));
    hat.Add(Crescent(0.06f, 0.026f, look.trim).Turn(-15, 0, 30).Move({0, 0.1f, 0.212f}));
    hat.Add(Star(5, 0.065f, 0.5f, 0.025f, look.glow).Move({0.275f, 0.3f, -0.1f}));
    return hat.Turn(-16, 0, 4).Move({0, 0.175f, -0.035f});
}

Mesh ScorpionTail(const Look& look) {
    const Path path = Spline(
        {{0, 0.1f, -0.22f}, {0, 0.26f, -0.33f}, {0, 0.46f, -0.27f}, {0, 0.55f, -0.1f}, {0, 0.51f, 0.04f}}, 7);
    Mesh tail;
    // One bulging segment for each stretch of the path. The factor 1.2 carries it a fifth past the
    // next point, so neighbours overlap and no gap shows at the bends.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const float radius = 0.075f - 0.005f * i;
        tail.Add(Sweep(Spline({path[i], glm::mix(path[i], path[i + 1], 1.2f)}, 4),
                       {0.55f * radius, radius, radius, 0.5f * radius}, look.armor,
                       {.sides = 10, .tip = look.trim}));
    }
    tail.Add(Sweep(Spline({path.back(), {0, 0.46f, 0.12f}, {0, 0.37f, 0.16f}}, 5), {0.03f, 0.055f, 0.025f, 0},
                   look.glow));
    return tail.AddPair(
        Horn({{0.2f, 0.05f, 0.05f}, {0.32f, 0.13f, 0.08f}, {0.3f, 0.3f, 0.13f}}, 0.05f, look.trim));
}

Mesh RamHorn(const Look& look) {
    Path path;
    for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.0f;
        // The coil turns through 470 degrees, about 1.3 turns, while x grows from 0.08 to 0.41 and
        // moves it outwards, so the second turn does not run into the first.
        path.push_back(Vector3(0.08f + 0.33f * std::pow(t, 0.62f), 0.07f, -0.04f) +
                       Direction(0, 20 + 470 * t) *
                           Ramp(std::array{0.12f, 0.175f, 0.16f, 0.135f, 0.11f, 0.085f}, t));
    }

    Mesh horn = Sweep(path, {0.06f, 0.082f, 0.068f, 0.052f, 0.035f, 0}, look.trim, {.sides = 9});
    for (Triangle& triangle : horn.triangles) {
        // Paints alternate rings by vertex index, taking ten vertices to a ring: first corners 0
        // to 9 keep the trim and 10 to 19 get the mixed paint. The ten goes with `.sides = 9` and
        // must change with it.
        if (triangle.corners[0] / 10 % 2) triangle.paint = look.trim.Mixed(look.cloth, 0.25f);
    }
    return horn;
}

Mesh Crown(const Look& look) {
    Mesh crown = Loft({{0, 0.178f, look.trim},
                       {0.02f, 0.2f, look.cloth.As(Finish::Metal)},
                       {0.055f, 0.2f, look.armor},
                       {0.07f, 0.21f},
                       {0.07f, 0.15f}},
                      14);
    // Built once at the front with its star already attached; AddAround then spaces seven copies
    // round the band before the whole crown is tilted.
    const Mesh point = Plate({{-0.07f, 0}, {0.07f, 0}, {0.028f, 0.08f}, {0, 0.21f}, {-0.028f, 0.08f}}, 0.014f,
                             0.012f, look.armor, look.armor.Lighter(0.4f))
                           .Add(Star(4, 0.038f, 0.5f, 0.02f, look.glow).Move({0, 0.215f, 0}))
                           .Turn(14, 0, 0)
                           .Move({0, 0.06f, 0.19f});
    return crown.AddAround(point, 7).Turn(-8, 0, 0).Move({0, 0.165f, -0.03f});
}

Mesh CrestOf(const Look& look) {
    Mesh crest;
    // Crests with a mane return from inside the switch: they bind the rigid part to the head first
    // and add the mane afterwards, so it keeps its plume bones. The others break and are bound as
    // a whole at the end.
    switch (look.crest) {
        case Crest::Wings:
            crest.AddPair(Fan(4, 100, 165, 0.42f, 0.24f, 0.052f, kWhite, look.cloth.Lighter(0.35f))
                              .Turn(0, -48, -14)
                              .Move({0.245f, 0, 0}));
            return crest.Bind(Bone::Head).Add(Mane(look.hair, 0.36f));
        case Crest::Cavalier: crest = CavalierHat(look); break;
        case Crest::Antlers:
            crest.AddPair(
                Horn({{0.14f, 0.15f, 0.03f}, {0.3f, 0.24f, 0.02f}, {0.42f, 0.4f, 0}, {0.39f, 0.62f, 0}},
                     0.048f, kIvory)
                    .Add(Horn({{0.24f, 0.2f, 0.02f}, {0.22f, 0.32f, 0.07f}, {0.16f, 0.42f, 0.09f}}, 0.032f,
                              kIvory))
                    .Add(Horn({{0.37f, 0.31f, 0.01f}, {0.5f, 0.35f, 0}, {0.58f, 0.47f, 0}}, 0.032f, kIvory))
                    .Shade());
            return crest.Bind(Bone::Head).Add(Mane(look.cloth, 0.2f));
        case Crest::Witch: crest = WitchHat(look); break;
        case Crest::Wolf:
            crest.AddPair(Plate({{-0.095f, 0}, {0.095f, 0}, {0.08f, 0.14f}, {0, 0.3f}, {-0.07f, 0.14f}},
                                0.034f, 0.032f, look.cloth, look.armor.Lighter(0.15f))
                              .Turn(0, 18, -22)
                              .Move({0.13f, 0.14f, 0}));
            crest.AddPair(Fan(3, 170, 225, 0.24f, 0.2f, 0.05f, look.hair, look.hair)
                              .Turn(0, -55, 0)
                              .Move({0.21f, -0.05f, 0}));
            return crest.Bind(Bone::Head).Add(Mane(look.hair, 0.15f));
        case Crest::Swan:
            crest.Add(Fan(4, 105, 170, 0.42f, 0.46f, 0.062f, kWhite, look.glow.As(Finish::Matte))
                          .Move({0, 0.19f, 0.03f}));
            crest.AddPair(Fan(2, 135, 160, 0.34f, 0.26f, 0.04f, kWhite, look.glow.As(Finish::Matte))
                              .Turn(0, -32, 0)
                              .Move({0.245f, -0.01f, 0}));
            break;
        case Crest::Scorpion: crest = ScorpionTail(look); break;
        case Crest::Ram:
            crest.AddPair(RamHorn(look));
            return crest.Bind(Bone::Head).Add(Mane(look.hair, 0.25f));
        case Crest::TwinTails:
            crest.AddPair(Sweep(Spline({{0.15f, 0.16f, -0.05f},
                                        {0.31f, 0.24f, -0.08f},
                                        {0.43f, 0.08f, -0.12f},
                                        {0.42f, -0.2f, -0.16f},
                                        {0.52f, -0.48f, -0.2f}},
                                       16),
                                {0.035f, 0.075f, 0.105f, 0.095f, 0.06f, 0}, look.hair,
                                {.sides = 9, .across = kForward})
                              .Shade(0.22f)
                              .Add(Torus(0.058f, 0.026f, look.cloth, 8, 4)
                                       .Turn(0, 0, -52)
                                       .Move({0.215f, 0.205f, -0.062f})));
            for (int i = -2; i <= 2; ++i) {
                // Beads shrink from 0.042 in the middle to 0.028 at the ends. Adding the radius to
                // 0.25 below lets beads of different size touch the same circle.
                const float radius = 0.042f - 0.007f * std::abs(i);
                crest.Add(
                    Blob(Vector3(radius), look.trim, 10)
                        .Move(engine::AngleAxis(i * 18.0f, kForward) * Direction(0, 62) * (0.25f + radius)));
            }
            break;
        case Crest::Crown: crest = Crown(look); break;
    }
    return crest.Bind(Bone::Head);
}

Mesh LongHair(const Look& look) {
    Mesh hair =
        Leaf({{0, -0.08f, -0.17f}, {0, -0.26f, -0.3f}, {0, -0.58f, -0.37f}}, 0.11f, kForward, look.hair);
    hair.AddPair(Leaf({{0.1f, -0.08f, -0.14f}, {0.16f, -0.25f, -0.26f}, {0.22f, -0.5f, -0.32f}}, 0.09f,
                      kForward, look.hair));
    // The roots turn with the head while the ends follow the chest, so the hair stays on the back
    // when the head turns.
    return hair.Shade(0.2f).Bind({{-0.1f, Bone::Head}, {-0.4f, Bone::Chest}});
}

}  // namespace

Mesh KnightHead(const Look& look) {
    // The order of this chain matters: binding to the head comes before the crest and the long
    // hair, which bring their own bones, and the move comes last because those bindings use local
    // heights.
    Mesh head = Face().Add(Helm(look)).Add(Locks(look)).Bind(Bone::Head).Add(CrestOf(look));
    if (look.hairStyle == Hair::Long) head.Add(LongHair(look));
    return head.Move(kHeadMiddle);
}

}  // namespace models
