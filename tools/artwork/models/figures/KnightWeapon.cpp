/*
 * Builds the mesh a knight fights with, chosen by the look's weapon. Small helpers make the parts
 * around the origin, and Gripped then turns a finished weapon into the right hand and binds it to
 * the grip bone. Fist and shin pieces skip that step: they are modelled at body height and bind
 * themselves. AddPair mirrors what both sides wear. For held weapons a point in the turned axes is
 * returned as well, and it has to follow any change to the lengths or offsets in the helpers.
 */
#include "figures/Knight.h"
#include "kit/Shapes.h"

// Blades and staves are modelled upright, with the grip at the origin and the edges along x.
namespace models {
namespace {

using engine::kForward;

/// Adds the mirror image to the right half of an outline, which runs upwards and ends on the axis.
Outline Symmetric(Outline half) {
    // The last point is skipped because it lies on the axis and would otherwise appear twice: four
    // points become seven. Counting in int lets an outline of one point or none end the loop at
    // once instead of wrapping round.
    for (int i = static_cast<int>(half.size()) - 2; i >= 0; --i) half.emplace_back(-half[i].x, half[i].y);
    return half;
}

// The parameter below is how far the grip reaches under the hand. The top at 0.09 ends inside the
// guard, whose middle starts at 0.065.
Mesh Handle(const Look& look, float below) {
    return Loft({{-below - 0.075f, 0, look.trim},
                 {-below - 0.035f, 0.038f},
                 {-below, 0.02f, look.suit},
                 {0.09f, 0.02f}},
                6);
}

Mesh Guard(const Look& look, float half) {
    return Plate(Symmetric({{0.03f, 0.065f},
                            {0.6f * half, 0.08f},
                            {half, 0.18f},
                            {0.55f * half, 0.135f},
                            {0.05f, 0.14f},
                            {0, 0.2f}}),
                 0.028f, 0.016f, look.trim, look.trim)
        .Add(Star(4, 0.05f, 0.6f, 0.05f, look.glow).Move({0, 0.12f, 0}));
}

// The greatest half width, half, is reached 2.6 times that far below the tip, so a broader blade
// gets a longer point: 1.0 and 0.07 put the shoulder at 0.818. It must stay under about 0.21 of
// the length, or the shoulder drops below the previous point and the outline no longer runs
// upwards.
Mesh Blade(const Look& look, float length, float half, const Paint& flat) {
    Mesh blade = Plate(Symmetric({{0.75f * half, 0.12f},
                                  {0.8f * half, 0.45f * length},
                                  {half, length - 2.6f * half},
                                  {0, length}}),
                       0.016f, 0.42f * half, flat, look.steel);
    return blade.Add(
        Plate(Symmetric({{0.2f * half, 0.2f}, {0.2f * half, 0.68f * length}, {0, 0.76f * length}}), 0.021f,
              0.004f, look.glow, look.glow));
}

Mesh Sabre(const Look& look) {
    // Written out in full, since the curve has no symmetry. The tip leans to -x, which Gripped
    // turns upwards.
    const Outline outline = {{-0.022f, 0.1f}, {0.034f, 0.1f},  {0.055f, 0.35f},  {0.05f, 0.58f},
                             {0.005f, 0.75f}, {-0.08f, 0.86f}, {-0.035f, 0.66f}, {-0.02f, 0.4f}};
    return Plate(outline, 0.014f, 0.02f, look.glow, look.steel)
        .Add(Handle(look, 0.07f))
        .Add(Guard(look, 0.11f));
}

Mesh Staff(const Look& look) {
    Mesh staff = Loft({{-0.62f, 0, look.trim},
                       {-0.54f, 0.034f},
                       {-0.5f, 0.019f, look.cloth.Lighter(0.3f)},
                       {0.62f, 0.021f, look.trim},
                       {0.66f, 0.046f},
                       {0.7f, 0.02f},
                       {0.75f, 0.03f}},
                      6);
    if (look.crest == Crest::Witch) {
        staff.Add(Crescent(0.15f, 0.05f, look.trim).Turn(0, 0, 22).Move({0, 0.9f, 0}));
        return staff.Add(Star(5, 0.1f, 0.5f, 0.05f, look.glow).Move({0, 0.93f, 0}));
    }
    const Mesh petal =
        Leaf({{0, 0.72f, 0}, {0, 0.82f, 0.115f}, {0, 1.02f, 0.13f}}, 0.045f, kForward, look.trim, look.armor);
    return staff.AddAround(petal, 4).Add(Blob(Vector3(0.088f), look.glow, 10).Move({0, 0.92f, 0}));
}

/// A spyglass for a barrel. It lies along y, with the grip below it on the side of -x.
Mesh Gun(const Look& look, float length, float bore, float behind) {
    // The last sections turn back inside the mouth, from the rim at full length to the axis at
    // 0.96 of it, which leaves a shallow hollow.
    Mesh gun = Loft({{-behind - 0.03f, 0, look.trim},
                     {-behind, bore * 0.9f},
                     {-behind + 0.04f, bore * 1.1f, look.armor},
                     {0.3f * length, bore * 1.2f, look.trim},
                     {0.36f * length, bore * 1.2f, look.glow},
                     {0.37f * length, bore * 0.9f},
                     {0.45f * length, bore * 0.9f, look.suit},
                     {0.46f * length, bore},
                     {0.8f * length, bore * 0.85f, look.trim},
                     {0.94f * length, bore * 1.35f},
                     {length, bore * 1.35f},
                     {length, bore, look.glow},
                     {0.96f * length, 0}},
                    14);
    gun.Add(Plate({{0, 0}, {-bore * 2.1f, -0.03f}, {-bore * 1.6f, 0.15f * length}, {0, 0.4f * length}},
                  0.012f, 0.008f, look.trim, look.trim));
    // Only the barrel and its fin move aside, by the bore plus 0.055. The handle is added
    // afterwards and so stays at the origin, in the fist.
    gun.Move({-0.055f - bore, 0, 0});
    return gun.Add(Plate({{-0.08f, -0.03f}, {0.1f, -0.06f}, {0.11f, 0.01f}, {-0.08f, 0.05f}}, 0.022f, 0.012f,
                         Paint::Hex(0x6A4028), look.trim));
}

Mesh Knuckles(const Look& look) {
    Mesh fist = Blob({0.098f, 0.105f, 0.102f}, look.armor, 10, 0.4f).Move({0.008f, 0.675f, 0});
    for (int i = -1; i <= 1; ++i) {
        fist.Add(Leaf({{0.085f, 0.72f, 0.05f * i}, {0.1f, 0.58f, 0.06f * i}, {0.04f, 0.43f, 0.068f * i}},
                      0.03f, kForward, look.trim, look.glow));
    }
    Mesh cuff = Loft({{0.75f, 0.07f, look.trim},
                      {0.76f, 0.115f},
                      {0.79f, 0.115f, look.glow},
                      {0.81f, 0.108f, look.armor},
                      {0.92f, 0.122f, look.trim},
                      {0.95f, 0.13f},
                      {0.94f, 0.07f}},
                     10);
    // Bind replaces the weights of every vertex in its mesh, so fist and cuff are bound separately
    // before they are joined. Only x comes from the skeleton; the heights above are fixed numbers
    // and must be kept in step with its arm.
    return fist.Bind(Bone::Hand)
        .Add(cuff.Bind(Bone::Forearm))
        .Move({Skeleton::Knight().joints[Bone::Hand].x, 0, 0});
}

Mesh Greaves(const Look& look) {
    Mesh greave = Torus(0.098f, 0.02f, look.glow, 10, 4).Move({0, 0.18f, 0});
    greave.Add(Plate({{0, 0.14f}, {0.07f, 0.22f}, {0.1f, 0.4f}, {0.085f, 0.62f}, {0.04f, 0.44f}, {0, 0.4f}},
                     0.018f, 0.018f, look.trim, look.glow)
                   .Turn(0, -90, 0)
                   .Move({0, 0, 0.07f}));
    for (int i = 0; i < 3; ++i) {
        greave.Add(Leaf({{0.08f, 0.2f, 0},
                         {0.13f, 0.27f - 0.03f * i, -0.08f},
                         {0.17f, 0.44f - 0.1f * i, -0.17f - 0.03f * i}},
                        0.038f, engine::kRight, look.trim, look.glow));
    }
    return greave.Bind(Bone::Shin).Move({Skeleton::Knight().joints[Bone::Shin].x, 0, 0});
}

/// Puts a weapon into the right fist: pointing along +z, with its +x edge downwards.
Mesh Gripped(Mesh weapon) {
    // The turns come first, while the grip is still at the origin. The first carries +x to +z, the
    // second +z to -y and +y to +z, so a tip at (0, 1, 0) ends up 1 in front of the grip.
    return weapon.Turn(0, -90, 0).Turn(90, 0, 0).Move(Skeleton::Knight().joints[Bone::Grip]).Bind(Bone::Grip);
}

}  // namespace

Arms KnightWeapon(const Look& look) {
    const Paint enamel = look.cloth.As(Finish::Metal);
    switch (look.weapon) {
        case Weapon::Punch: return {Mesh().AddPair(Knuckles(look)), {0, 0, 0.2f}};
        case Weapon::Kick: return {Mesh().AddPair(Greaves(look))};
        case Weapon::SwordM:
            return {
                Gripped(Blade(look, 1.0f, 0.07f, enamel).Add(Guard(look, 0.18f)).Add(Handle(look, 0.08f))),
                {0, 0, 1.0f}};
        case Weapon::SwordL:
            return {
                Gripped(
                    Blade(look, 1.35f, 0.135f, look.armor).Add(Guard(look, 0.27f)).Add(Handle(look, 0.22f))),
                {0, 0, 1.35f}};
        // The sabre's tip at (-0.08, 0.86) becomes y 0.08 and z 0.86 once gripped.
        case Weapon::SwordW: return {Mesh().AddPair(Gripped(Sabre(look))), {0, 0.08f, 0.86f}};
        case Weapon::Rod: return {Gripped(Staff(look)), {0, 0, 0.92f}};
        // Here y is the barrel's shift, 0.055 plus the bore of 0.042, and z is its length.
        case Weapon::GunS: return {Gripped(Gun(look, 0.44f, 0.042f, 0.07f)), {0, 0.097f, 0.44f}};
        case Weapon::GunL: return {Gripped(Gun(look, 0.95f, 0.085f, 0.2f)), {0, 0.14f, 0.95f}};
        case Weapon::Unarmed: break;
    }
    return {};
}

}  // namespace models
