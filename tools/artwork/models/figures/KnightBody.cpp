/*
 * Builds the knight below the head as one mesh, facing +z, with the heights of trunk and limbs
 * measured from the ground. The part builders take their paints and choice of shape from the Look
 * and bind their vertices to bones before returning, so merging parts keeps each one's weights.
 * KnightBody is the entry point: it merges the trunk with its clothing, scales that by the build,
 * then adds mirrored shoulders and limbs and the ornament on the back. Smaller helpers such as
 * Dome, Panel and Cloth only shape geometry and leave the binding to their callers.
 */
#include "figures/Knight.h"
#include "kit/Shapes.h"

namespace models {
namespace {

using engine::kForward;
using engine::kUp;

const Paint kWhite = Paint::Hex(0xFFFFFF);

// Limbs and pauldrons are placed from the skeleton through this, but heights in lofts and Bind
// calls are plain numbers. Arm and Leg read only the joint's x, so a joint that moves up or down
// needs those numbers changed as well.
Vector3 Joint(Bone bone) {
    return Skeleton::Knight().joints[bone];
}

Mesh Torso(const Look& look) {
    Mesh plate = Loft({{0.985f, 0.11f, look.trim, 0.85f},
                       {0.99f, 0.15f, {}, 0.82f},
                       {1.018f, 0.162f, look.armor, 0.82f},
                       {1.08f, 0.19f, {}, 0.8f, 0.008f},
                       {1.16f, 0.21f, {}, 0.78f, 0.012f},
                       {1.23f, 0.205f, {}, 0.72f, 0.005f},
                       {1.285f, 0.16f, {}, 0.72f},
                       {1.305f, 0.08f}},
                      20);
    // A keel down the front, and a hem that arches over the belly.
    plate.Warp([](Vector3 p) {
        // The weight is 1 on the centre line, falls to 0 at 0.12 to either side and is 0 on the
        // back. At x = 0.06 it is 0.5, which pushes the plate 0.009 forward and, below height
        // 1.03, lifts the hem by 0.015.
        const float keel = p.z > 0 ? std::max(0.0f, 1 - std::abs(p.x) / 0.12f) : 0.0f;
        return p + Vector3(0, p.y < 1.03f ? 0.03f * keel : 0.0f, 0.018f * keel);
    });
    plate.Shade();
    Mesh emblem =
        Loft({{-0.03f, 0.094f, look.trim}, {0.012f, 0.09f}, {0.014f, 0.077f, look.suit}, {0.008f, 0}}, 16)
            .Turn(90, 0, 0);
    emblem.Add(Star(4, 0.088f, 0.4f, 0.026f, look.glow).Move({0, 0, 0.016f}));
    plate.Add(emblem.Turn(-6, 0, 0).Move({0, 1.16f, 0.188f}));
    plate.AddPair(
        Sweep(Spline({{0.07f, 1.17f, 0.174f}, {0.135f, 1.195f, 0.137f}, {0.175f, 1.245f, 0.075f}}, 4),
              {0.02f, 0.016f, 0.008f}, look.trim, {.sides = 4, .across = kForward}));
    plate.Add(Torus(0.118f, 0.044f, look.cloth, 16, 6).Turn(10, 0, 0).Move({0, 1.315f, -0.005f}));
    // Bind covers what the mesh holds at this point. The waist joins afterwards with its own
    // weights; merged earlier, it would move stiffly with the chest.
    plate.Add(Loft({{1.3f, 0.07f, look.suit}, {1.42f, 0.065f}}, 8)).Bind(Bone::Chest);

    Mesh waist = Loft({{0.7f, 0, look.suit},
                       {0.73f, 0.12f, {}, 0.8f},
                       {0.82f, 0.155f, {}, 0.8f},
                       {0.92f, 0.13f, {}, 0.85f},
                       {0.98f, 0.125f, {}, 0.85f},
                       {1.07f, 0.14f, {}, 0.85f}},
                      12);
    // The stops run from the top down, so the waist can bend between the plate, which follows the
    // chest, and the belt, which follows the hips.
    return plate.Add(waist.Bind({{1.05f, Bone::Chest}, {0.97f, Bone::Spine}, {0.88f, Bone::Hips}}));
}

/// The belt's buckle is a small astrolabe.
Mesh Belt(const Look& look) {
    const Paint leather = Paint::Hex(0x6A4028), brass = Paint::Hex(0xE3B341, Finish::Metal);
    Mesh belt = Loft({{0.865f, 0.15f, leather, 0.86f},
                      {0.875f, 0.168f, {}, 0.86f},
                      {0.92f, 0.158f, {}, 0.86f},
                      {0.93f, 0.125f, {}, 0.86f}},
                     14);
    Mesh buckle = Loft({{-0.02f, 0.062f, brass},
                        {0.014f, 0.058f},
                        {0.016f, 0.042f, look.suit},
                        {0.012f, 0.024f, look.glow},
                        {0.026f, 0}},
                       10)
                      .Turn(90, 0, 0);
    buckle.AddPair(Plate({{0.05f, -0.028f}, {0.1f, -0.02f}, {0.1f, 0.02f}, {0.05f, 0.028f}}, 0.012f, 0.007f,
                         brass, brass)
                       .Turn(0, 18, 0));
    return belt.Add(buckle.Move({0, 0.895f, 0.15f})).Bind(Bone::Hips);
}

/// One hanging panel of a skirt, `arc` degrees wide about `azimuth`. Its middle hangs `point` lower than its
/// sides.
Mesh Panel(float azimuth, float arc, float length, float flare, float point, const Paint& paint,
           const Paint& hem, float lift = 0) {
    const int columns = arc > 80 ? 6 : 4;
    const auto at = [&](float row, float column) {
        // The five stops serve the four rows of the Surface below, whose last row takes the hem
        // paint, so these numbers change together. The fourth stop keeps the hem 0.028 high in the
        // middle of the panel: for a length of 0.36 it is 1 - 0.078 = 0.922. The length must stay
        // above about 0.074, or this stop would fall below the 0.62 before it.
        const float down = Ramp(std::array{0.0f, 0.3f, 0.62f, 1 - 0.028f / length, 1.0f}, row);
        const float radius = 0.15f + lift + flare * std::pow(down, 0.7f);
        // The factor is 0 in the middle column and 1 at both sides. With length 0.36 and point
        // 0.07, the middle ends at height 0.88 - 0.36 = 0.52 and the corners at 0.59.
        const float drop = (length - point * std::abs(2 * column - 1)) * down;
        return Direction(azimuth + (column - 0.5f) * arc, 0) * Vector3(radius, 0, radius * 0.88f) +
               kUp * (0.88f - drop);
    };
    return Sheet(Surface(4, columns, at, [&](int row, int) { return row == 3 ? hem : paint; }), 0.012f,
                 paint.Darker(0.5f).As(Finish::Matte))
        .Shade(0.18f);
}

Mesh SkirtOf(const Look& look) {
    Mesh skirt;
    switch (look.skirt) {
        case Skirt::Tassets:
            skirt.AddPair(Panel(72, 84, 0.23f, 0.105f, 0.05f, look.armor, look.trim, 0.008f));
            skirt.Add(Panel(0, 52, 0.36f, 0.06f, 0.07f, look.cloth, look.trim))
                .Add(Panel(180, 120, 0.24f, 0.08f, 0.03f, look.cloth, look.trim));
            break;
        case Skirt::Coat:
            // The panel covers azimuths 34 to 174 and its mirror image the other side, which
            // leaves a slit of 12 degrees down the back.
            skirt.AddPair(Panel(104, 140, 0.46f, 0.17f, 0.1f, look.cloth, look.trim));
            skirt.Add(Panel(0, 56, 0.25f, 0.045f, 0.07f, look.cloth, look.trim));
            skirt.AddPair(Panel(62, 70, 0.17f, 0.105f, 0.05f, look.armor, look.trim, 0.018f));
            break;
        case Skirt::Gown:
            for (int i = 0; i < 4; ++i)
                skirt.Add(Panel(90.0f * i, 92, 0.37f, 0.19f, 0.05f, look.cloth, kWhite));
            skirt.AddPair(Panel(70, 100, 0.22f, 0.16f, 0.09f, look.armor, look.trim, 0.016f));
            break;
        case Skirt::Petals:
            for (int i = 0; i < 6; ++i) {
                // Petals 68 degrees wide at steps of 60 overlap by 8. The odd ones are raised by
                // 0.014 and are shorter, so they lie over the even ones and leave their points
                // showing.
                skirt.Add(Panel(60.0f * i, 68, i % 2 ? 0.25f : 0.28f, 0.13f, 0.11f,
                                i % 2 ? look.armor : look.cloth, look.trim, i % 2 * 0.014f));
            }
            break;
    }
    // Cloth at the belt follows the hips and cloth further down the thighs, so a long skirt moves
    // with the legs.
    return skirt.Bind({{0.87f, Bone::Hips}, {0.5f, Bone::Thigh}}).ShareSides(0.12f);
}

Mesh Dome(float radius, float height, const Paint& paint, const Paint& rim) {
    // The profile starts at radius 0, slightly above the rim, which closes the dome with a dark,
    // recessed underside. The rim then rolls out to 1.05 times `radius`: a dome of 0.16 takes up
    // 0.168.
    return Loft({{0.02f, 0, paint.Darker(0.6f)},
                 {-0.004f, radius * 0.96f, rim},
                 {0.008f, radius * 1.05f},
                 {0.028f, radius * 0.98f, paint},
                 {height * 0.6f, radius * 0.82f},
                 {height * 0.9f, radius * 0.46f},
                 {height, 0}},
                16)
        .Shade(0.2f);
}

Mesh Spike(Vector3 from, Vector3 to, float radius, const Paint& paint) {
    return Sweep({from, glm::mix(from, to, 0.5f) - kUp * 0.012f, to}, {radius, 0.62f * radius, 0}, paint,
                 {.across = kForward});
}

/// About the shoulder, with +y pointing up and outwards.
Mesh PauldronOf(const Look& look) {
    Mesh plates;
    const auto dome = [&](float radius, float height) { return Dome(radius, height, look.armor, look.trim); };
    switch (look.pauldrons) {
        case Pauldrons::Layered:
            plates.Add(dome(0.128f, 0.115f))
                .Add(dome(0.105f, 0.08f).Turn(0, 0, -22).Move({0.055f, -0.035f, 0}));
            break;
        case Pauldrons::Small:
            plates.Add(dome(0.112f, 0.1f))
                .Add(Star(5, 0.05f, 0.5f, 0.02f, look.trim).Turn(-90, 0, -20).Move({0.03f, 0.095f, 0}));
            break;
        case Pauldrons::Tower:
            plates.Add(dome(0.16f, 0.14f).Move({0.02f, 0, 0}))
                .Add(dome(0.125f, 0.08f).Turn(0, 0, -25).Move({0.09f, -0.045f, 0}));
            plates.Add(Plate({{-0.12f, 0}, {0.12f, 0}, {0.09f, 0.11f}, {0, 0.15f}, {-0.09f, 0.11f}}, 0.018f,
                             0.02f, look.armor, look.trim)
                           .Turn(0, 90, -8)
                           .Move({0, 0.08f, 0}));
            break;
        case Pauldrons::Puffed:
            plates.Add(Blob({0.11f, 0.1f, 0.11f}, look.armor, 12).Shade().Move({0.01f, 0.01f, 0}));
            plates.Add(Torus(0.078f, 0.02f, look.trim, 10, 4).Turn(0, 0, 32).Move({0.05f, -0.06f, 0}));
            break;
        case Pauldrons::Fur:
            plates.Add(dome(0.12f, 0.1f));
            // The tufts spread along z and droop with the square of `i`: the middle tip ends at
            // height 0.16, the outer two at 0.16 - 0.028 * 4 = 0.048.
            for (int i = -2; i <= 2; ++i) {
                plates.Add(Leaf({{-0.07f, 0.07f, 0.02f * i},
                                 {0.03f, 0.135f - 0.012f * i * i, 0.05f * i},
                                 {0.17f, 0.16f - 0.028f * i * i, 0.075f * i}},
                                0.055f, kUp + kForward * (0.4f * i), look.hair));
            }
            break;
        case Pauldrons::Feather:
            plates.Add(dome(0.11f, 0.1f));
            for (int i = 0; i < 3; ++i) {
                plates.Add(Leaf({{0, 0.06f, 0},
                                 {0.1f, 0.1f - 0.035f * i, 0},
                                 {0.21f - 0.01f * i, 0.2f - 0.09f * i, -0.02f}},
                                0.04f, kForward, look.trim));
            }
            break;
        case Pauldrons::Spiked:
            plates.Add(dome(0.15f, 0.13f).Move({0.015f, 0, 0}))
                .Add(Spike({0.05f, 0.09f, 0}, {0.12f, 0.3f, 0}, 0.048f, look.trim));
            for (const float z : {-1.0f, 1.0f})
                plates.Add(Spike({0.09f, 0.05f, 0.06f * z}, {0.21f, 0.16f, 0.13f * z}, 0.036f, look.trim));
            break;
        case Pauldrons::Shell:
            plates.Add(Surface(
                4, 20,
                [](float row, float column) {
                    // 3600 degrees make ten ribs round the dome. With 20 columns the vertices fall
                    // in turn on a crest (1.07) and in a groove (0.93), so the column count must
                    // follow the number of ribs.
                    const float rib = 1 + 0.07f * Cos(column * 3600);
                    return Direction(column * 360, row * 90) * Vector3(0.125f * rib, 0.1f, 0.125f * rib);
                },
                [&](int row, int) { return row == 0 ? look.armor : look.trim; }));
            plates.Add(Blob({0.11f, 0.03f, 0.11f}, look.suit, 6));
            break;
        case Pauldrons::Crescent:
            plates.Add(dome(0.135f, 0.115f))
                .Add(Crescent(0.105f, 0.045f, look.trim).Turn(0, 0, -18).Move({0.07f, 0.19f, 0}));
            break;
    }
    // The plates are tilted while they still sit at the origin, which leans their +y outwards
    // about the shoulder, and are moved to the joint after that. Turned after the move, they would
    // swing about the ground instead.
    return plates.Turn(0, 0, -32)
        .Move(Joint(Bone::Pauldron) + Vector3(0.03f, -0.025f, 0))
        .Bind(Bone::Pauldron);
}

Mesh Arm(const Look& look) {
    Mesh arm = Loft({{0.85f, 0.045f, look.suit},
                     {0.94f, 0.05f},
                     {1.02f, 0.052f},
                     {1.13f, 0.062f},
                     {1.23f, 0.06f},
                     {1.27f, 0}},
                    8)
                   .Bind({{1.02f, Bone::Arm}, {0.94f, Bone::Forearm}});
    arm.Add(Loft({{1.04f, 0.05f, look.armor.Mixed(look.suit, 0.45f)},
                  {1.045f, 0.066f},
                  {1.15f, 0.072f},
                  {1.16f, 0.05f}},
                 8)
                .Shade()
                .Bind(Bone::Arm));
    arm.Add(Loft({{0.745f, 0.04f, look.trim},
                  {0.755f, 0.064f},
                  {0.78f, 0.062f, look.armor},
                  {0.85f, 0.072f},
                  {0.925f, 0.086f, look.trim},
                  {0.952f, 0.092f},
                  {0.945f, 0.045f}},
                 12)
                .Warp([](Vector3 p) {
                    // Raises the cuff on its outer back side. At x = 0.06, z = -0.06 the lift is
                    // 0.42 * 0.12 = 0.05; where z exceeds x, or up to height 0.9, nothing moves.
                    return p + kUp * (p.y > 0.9f ? std::max(0.0f, 0.6f * (p.x - p.z) * 0.7f) : 0.0f);
                })
                .Shade(0.15f)
                .Bind(Bone::Forearm));
    Mesh fist = Blob({0.055f, 0.064f, 0.062f}, look.suit.Lighter(0.12f), 8, 0.35f);
    fist.Add(Blob({0.028f, 0.058f, 0.06f}, look.armor, 8, 0.3f).Move({0.038f, 0.004f, 0}));
    fist.Add(Blob({0.026f, 0.042f, 0.026f}, look.suit.Lighter(0.2f), 6)
                 .Turn(-25, 0, 0)
                 .Move({-0.028f, 0.008f, 0.055f}));
    arm.Add(fist.Move({0, 0.695f, 0}).Bind(Bone::Hand));
    // Scaling before the move thickens the arm about its own axis. The other way round, a broad
    // build would also push it sideways off the joint.
    return arm.Scale({look.build, 1, look.build}).Move({Joint(Bone::Arm).x, 0, 0});
}

Mesh Leg(const Look& look) {
    Mesh leg = Loft({{0.33f, 0.05f, look.suit},
                     {0.41f, 0.06f},
                     {0.49f, 0.064f},
                     {0.66f, 0.082f},
                     {0.79f, 0.082f},
                     {0.84f, 0}},
                    8)
                   .Bind({{0.5f, Bone::Thigh}, {0.4f, Bone::Shin}});
    leg.Add(Loft({{0.52f, 0.06f, look.armor.Mixed(look.suit, 0.45f)},
                  {0.525f, 0.078f},
                  {0.66f, 0.094f},
                  {0.72f, 0.075f}},
                 10)
                .Shade()
                .Bind(Bone::Thigh));
    Mesh greave = Loft({{0.11f, 0.06f, look.trim},
                        {0.115f, 0.096f},
                        {0.145f, 0.086f, look.armor},
                        {0.2f, 0.07f},
                        {0.33f, 0.087f, {}, 1.05f, -0.006f},
                        {0.41f, 0.08f},
                        {0.42f, 0.05f}},
                       12)
                      .Shade(0.25f);
    greave.Add(Plate({{0, -0.085f},
                      {0.062f, -0.02f},
                      {0.055f, 0.04f},
                      {0, 0.095f},
                      {-0.055f, 0.04f},
                      {-0.062f, -0.02f}},
                     0.024f, 0.02f, look.armor, look.trim)
                   .Warp([](Vector3 p) { return p - kForward * (8 * p.x * p.x); })
                   .Turn(6, 0, 0)
                   .Move({0, 0.445f, 0.082f}));
    leg.Add(greave.Bind(Bone::Shin));
    Mesh boot = Loft({{0, 0, look.suit, 1, 0.045f},
                      {0, 0.082f, {}, 1.8f, 0.05f},
                      {0.024f, 0.088f, look.armor, 1.8f, 0.05f},
                      {0.07f, 0.08f, {}, 1.7f, 0.045f},
                      {0.11f, 0.066f, {}, 1.35f, 0.015f},
                      {0.16f, 0.05f}},
                     12);
    // Repaints the toe cap by position. All three corners must lie beyond 0.14, and the finish
    // must be metal, so a sole in a suit of another finish keeps its colour. This runs before the
    // merge because the corners index the boot's own vertices.
    for (Triangle& triangle : boot.triangles) {
        const auto isToe = [&](uint32_t corner) { return boot.vertices[corner].position.z > 0.14f; };
        if (triangle.paint.finish == Finish::Metal && std::ranges::all_of(triangle.corners, isToe))
            triangle.paint = look.trim;
    }
    leg.Add(boot.Bind(Bone::Foot));
    // Unlike the arm, the leg widens only sideways, so the boot's length does not change with the
    // build.
    return leg.Scale({look.build, 1, 1}).Move({Joint(Bone::Thigh).x, 0, 0});
}

/// A strip of cloth from the shoulders down, between `from` and `to` of the full cape's width (-1 to 1).
Mesh Cloth(const Look& look, float from, float to, float length, int columns,
           const std::function<float(float)>& notch) {
    constexpr int kRows = 8;
    const auto at = [&](float row, float column) {
        const float across = glm::mix(from, to, column), hang = length - notch(column);
        // Keeps the last row 0.045 high: at row 7/8 the factor 8/7 cancels out and leaves hang -
        // 0.045. The factors must be multiplied in this order, as `kRows / (kRows - 1)` on its own
        // is an integer division that gives 1.
        const float drop = row == 1 ? hang : (hang - 0.045f) * row * kRows / (kRows - 1);
        const float half = 0.15f + 0.3f * std::pow(drop, 0.65f);
        // `across` spans 2 over the full cape, so 540 makes three waves. Their depth grows with
        // the drop, which leaves the cloth smooth at the shoulders.
        const float fold = 0.04f * drop * Cos(across * 540);
        const float shoulder = 0.075f * std::exp(-drop * 16);
        return Vector3(across * half, 1.31f - drop,
                       -0.185f - 0.16f * drop + 0.09f * across * across + fold + shoulder);
    };
    constexpr uint32_t kRainbow[] = {0xFF5A6E, 0xFFA23C, 0xFFE45A, 0x5AE08A, 0x4FC0FF, 0xA070FF};
    const bool rainbow = look.cape == Cape::Rainbow;
    // Integer division spreads the columns over six colours: of 12 columns, 0 and 1 get the first
    // and 10 and 11 the last. `column` must stay below `columns` to remain inside the table.
    const auto stripe = [&](int column) { return Paint::Hex(kRainbow[column * 6 / columns]); };
    Mesh front = Surface(kRows, columns, at, [&](int row, int column) {
        return row == kRows - 1              ? look.trim.As(Finish::Matte)
               : rainbow && row == kRows - 2 ? stripe(column)
                                             : look.cloth;
    });
    // The outer side must face backwards. A vertex from the middle of the list is sampled, and the
    // surface is flipped if its normal points forward, before Sheet builds the thick cloth from
    // it.
    if (front.vertices[front.vertices.size() / 2].normal.z > 0) front.TurnInsideOut();
    for (Vertex& vertex : front.vertices) {
        // Repeats the wave of `fold`, so the tint is strongest where the cloth dips towards the
        // body, and fades in from none at the shoulders to full at the hem. Both uses of 540 must
        // change together.
        const float crease = 0.5f + 0.5f * Cos(glm::mix(from, to, vertex.uv.x) * 540);
        vertex.tint = glm::mix(Vector3(1.0f), Vector3(0.62f, 0.62f, 0.76f), crease * std::sqrt(vertex.uv.y));
    }
    // A dark cape is lined in a lighter colour, or it would vanish against the night.
    const bool dark = glm::length(look.cloth.color) < 0.55f;
    Mesh cloth = Sheet(front, 0.014f, dark ? look.cloth.Mixed(look.armor, 0.45f) : look.cloth);
    // Two triangles make a cell and cells run row by row, so with 12 columns triangles 22 and 23
    // are in column 11 and 24 is back in column 0. This relies on the sheet's list starting with
    // as many triangles as `front` has, in the same order.
    for (size_t i = 0; rainbow && i < front.triangles.size(); ++i)
        cloth.triangles[i].paint = stripe(i / 2 % columns);
    return cloth;
}

Mesh CapeOf(const Look& look) {
    // A notch maps a position from 0 to 1 across the strip to the length cut off there. This one
    // cuts `depth` at both sides and nothing in the middle, so the cloth hangs to a point.
    const auto pointed = [](float depth) { return [=](float t) { return depth * std::abs(2 * t - 1); }; };
    Mesh cape;
    switch (look.cape) {
        case Cape::Long:
        case Cape::Rainbow:
            cape = Cloth(look, -1, 1, 1.04f, 12, [](float t) { return 0.4f * (t - 0.5f) * (t - 0.5f); });
            break;
        case Cape::Forked:
            cape = Cloth(look, -0.85f, 0.85f, 1.05f, 12,
                         [](float t) { return 0.42f * (1 - std::abs(2 * t - 1)); });
            break;
        case Cape::Scallop:
            cape = Cloth(look, -1, 1, 0.9f, 12, [](float t) { return 0.09f * std::abs(Sin(t * 540)); });
            break;
        case Cape::Ragged:
            // At 12 columns the first sine is sampled every 90 degrees and jumps between 0 and 1,
            // which gives sharp teeth. The second makes them uneven; where it is negative the
            // cloth can hang slightly longer than 1.06.
            cape = Cloth(look, -1, 1, 1.06f, 12,
                         [](float t) { return 0.17f * std::abs(Sin(t * 1080)) + 0.05f * Sin(t * 500); });
            break;
        case Cape::Short: cape = Cloth(look, -1, 1, 0.62f, 12, pointed(0.16f)); break;
        case Cape::Scarf:
            cape = Cloth(look, 0.35f, 0.95f, 1.0f, 4, pointed(0.1f))
                       .Add(Cloth(look, -0.95f, -0.35f, 0.85f, 4, pointed(0.1f)));
            break;
    }
    // The star needs cloth in the middle of the back, which a scarf leaves bare. At height 0.98
    // the cape has dropped 0.33 and lies near z = -0.224, so -0.243 puts the star just behind it.
    if (look.cape != Cape::Scarf && look.back == Back::None) {
        cape.Add(Star(4, 0.15f, 0.3f, 0.022f, look.trim).Turn(9, 0, 0).Move({0, 0.98f, -0.243f}));
    }
    return cape
        .Bind({{1.29f, Bone::Chest},
               {1.14f, Bone::Cape1},
               {0.89f, Bone::Cape2},
               {0.64f, Bone::Cape3},
               {0.39f, Bone::Cape4}})
        .ShareSides(0.25f);
}

Mesh BackOf(const Look& look) {
    Mesh back;
    switch (look.back) {
        case Back::None: break;
        case Back::Tail:
            // Returns early because the tail follows the hips; the last line of the function would
            // bind it to the chest.
            return Sweep(Spline({{0, 0.82f, -0.1f}, {0, 0.7f, -0.3f}, {0, 0.72f, -0.52f}, {0, 0.9f, -0.68f}},
                                8),
                         {0.03f, 0.08f, 0.105f, 0.08f, 0}, look.armor.As(Finish::Matte).Lighter(0.2f),
                         {.sides = 8, .tip = look.hair, .tipFrom = 0.55f})
                .Bind(Bone::Hips);
        case Back::Wings: {
            Mesh wing;
            for (int i = 0; i < 5; ++i) {
                // Later feathers start nearer the shoulder, are shorter and point lower. The first
                // tip lies 0.66 from its root at 42 degrees, the fifth 0.66 * 0.6 = 0.396 at -46.
                const Vector3 root = Vector3(0.2f, 0.16f, 0) * (1 - i * 0.22f);
                const auto along = [&](float angle, float length) {
                    return root + Vector3(Cos(angle), Sin(angle), 0) * length * (1 - i * 0.1f);
                };
                wing.Add(Leaf({root * 0.3f, along(28 - i * 20.0f, 0.24f), along(42 - i * 22.0f, 0.66f)},
                              0.075f, kForward, kWhite, look.armor.As(Finish::Matte))
                             .Move({0, 0, -0.006f * i}));
            }
            back.AddPair(wing.Turn(0, 22, 0).Move({0.1f, 1.2f, -0.22f}));
            break;
        }
        case Back::Halo:
            back.Add(Torus(0.5f, 0.016f, look.glow, 28, 4).Turn(90, 0, 0));
            // The chained Move shifts all of `back`, ring included, so ring and stars are both
            // built about the origin first.
            back.AddAround(Star(4, 0.1f, 0.3f, 0.025f, look.armor).Scale({0.8f, 1.3f, 1}).Move({0, 0.52f, 0}),
                           8, kForward)
                .Move({0, 1.58f, -0.36f});
            break;
    }
    return back.Bind(Bone::Chest);
}

}  // namespace

Mesh KnightBody(const Look& look) {
    Mesh body =
        Torso(look).Add(Belt(look)).Add(SkirtOf(look)).Add(CapeOf(look)).Scale({look.build, 1, look.build});
    // Arms and legs apply the build themselves, so they join after the scaling above; otherwise it
    // would count twice and shift them off their joints. Pauldrons and back ornament keep one size
    // for all builds.
    return body.AddPair(PauldronOf(look)).AddPair(Arm(look)).AddPair(Leg(look)).Add(BackOf(look));
}

}  // namespace models
