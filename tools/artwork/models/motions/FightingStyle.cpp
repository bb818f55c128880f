/*
 * Builds the key poses and the four blows from which a knight's motions are made, one set for each
 * weapon. Body poses such as Ready, Coiled and Lunging are refined by calls that return a changed
 * copy, so a shared pose stays as it was. Blow builders join three poses into wind-up, strike and
 * follow-through, and modifiers such as FromAbove, Spinning and Twinned then rework the finished
 * blow, where their order can matter. The styles start from a copy of Unarmed or Swordsman, so a
 * change to either reaches those built on it. Positive x is right and positive z is forwards.
 */
#include "motions/FightingStyle.h"

#include "kit/Shapes.h"

namespace models {
namespace {

constexpr Vector3 kLeftHip{-0.27f, -0.3f, 0.05f};
constexpr Vector3 kLeftGuard{-0.2f, -0.1f, 0.3f};
constexpr Vector3 kLeftBack{-0.46f, -0.16f, -0.22f};

Pose Wide() {
    return Standing()
        .Hips(0, -0.05f, 0)
        .RightFoot({0.25f, 0, -0.02f}, 22)
        .LeftFoot({-0.25f, 0, 0.02f}, -22)
        .Wind(1.8f);
}

// The left foot leads. A positive twist draws the right shoulder back and a negative one brings it
// forwards, which is how Coiled and Lunging load and release a blow.
Pose Ready() {
    return Standing()
        .Hips(0, -0.1f, 0)
        .Lean(9, 24)
        .RightFoot({0.22f, 0, -0.22f}, 42)
        .LeftFoot({-0.19f, 0, 0.22f}, -6)
        .Wind(1.4f);
}

/// The weight on the back foot.
Pose Coiled(float twist) {
    return Ready()
        .Hips(0.03f, -0.17f, -0.08f)
        .Lean(2, twist)
        .RightFoot({0.22f, 0, -0.3f}, 50)
        .LeftFoot({-0.18f, 0, 0.3f}, -4);
}

/// The weight thrown onto the front foot.
Pose Lunging(float forwards, float twist) {
    return Ready()
        .Hips(0, -0.19f, 0.17f)
        .Lean(forwards, twist)
        .RightFoot({0.22f, 0, -0.28f}, 28, 28)
        .LeftFoot({-0.18f, 0, 0.48f}, -4);
}

// `height` lifts the whole figure through its travel, while the feet are placed relative to that.
// AddBlow in the knight's motions treats a wind-up more than 0.3 up as a leap.
Pose Airborne(float height) {
    return Ready()
        .At(0, height, 0)
        .Hips(0, 0, 0)
        .RightFoot({0.14f, 0.12f, -0.28f}, 10, 55)
        .LeftFoot({-0.13f, 0.3f, 0.14f}, -8, 30)
        .Wind(3);
}

/// Puts the right hand and its weapon on a circle whose plane is tilted by `tilt`.
Pose OnArc(const Pose& body, float tilt, float armRise, float bladeRise) {
    // A unit vector from the centre of the swing to the hand. With armRise 0 it points straight
    // ahead, whatever the tilt; with 90 it points up for tilt 0 and right for tilt 90, which puts
    // the hand at (0.63, -0.06, 0.1). Negative values carry the hand on to the opposite side.
    const Vector3 out(Sin(tilt) * Sin(armRise), Cos(tilt) * Sin(armRise), Cos(armRise));
    // The weapon is rolled by the same tilt, so that the blade stays in the plane in which the
    // hand moves.
    return body.Right(Vector3(0.17f, -0.06f, 0.1f) + out * 0.46f, {bladeRise, 0, tilt});
}

/// A cut that starts on the side `tilt` leans to: 45 from the upper right, 90 level, -90 backhand, 135
/// rising.
Blow Cut(float tilt) {
    // The wind-up twists towards the side the cut comes from and the follow-through away from it.
    // A tilt of 0 counts as a backhand.
    const float twist = tilt > 0 ? 1.0f : -1.0f;
    // How far the blade swings past the strike. Cuts within about 53 degrees of upright stop at
    // -48; flatter ones go further, and level or rising ones reach -135. Cut(68), for example, has
    // a cosine of 0.37 and ends near -98.
    const float end = Cos(tilt) > 0.6f ? -48.0f : -135.0f + 100 * std::max(0.0f, Cos(tilt));
    return {OnArc(Coiled(48 * twist), tilt, tilt > 0 ? 100 : 70, 150)
                .Left(tilt > 0 ? Vector3(-0.14f, -0.02f, 0.46f) : kLeftBack),
            OnArc(Lunging(16, -22), tilt, 6, 12).Left(kLeftBack),
            OnArc(Lunging(22, -46 * twist), tilt, tilt > 0 ? -56 : -80, end)
                .Left(tilt > 0 ? kLeftBack : kLeftGuard)};
}

Blow Thrust() {
    return {Coiled(58).Right({0.3f, -0.05f, -0.22f}, {4, -8, 0}).Left({-0.1f, -0.02f, 0.48f}),
            Lunging(18, -42).Right({0.1f, 0.02f, 0.68f}, {8, 0, 0}).Left(kLeftBack),
            Lunging(24, -52).Right({0.08f, 0.02f, 0.72f}, {8, 0, 0}).Left(kLeftBack).At(0, 0, 0.12f)};
}

/// Makes a blow come down out of a leap.
Blow FromAbove(Blow blow) {
    // `hands` refers to the wind-up that is about to be replaced. The new pose is complete before
    // it is assigned, so reading through the reference works there, but after the assignment it
    // would give the new values.
    const Pose& hands = blow.windUp;
    // Only the position and aim of the hands and 70% of the twist survive: for Cut(38), 48 becomes
    // 33.6. Anything else set on the wind-up earlier is lost, so modifiers that set more belong
    // outside this one.
    blow.windUp = Airborne(0.85f)
                      .Lean(-12, hands.lean.y * 0.7f)
                      .Right(hands.right.at, hands.right.aim)
                      .Left(hands.left.at, hands.left.aim);
    // The strike lands while the knight is still a little off the ground, and the low hips of the
    // follow-through take up the landing.
    blow.strike.travel.y = 0.25f;
    blow.followThrough.hips.y = -0.27f;
    return blow;
}

/// Makes a blow come out of a full turn to the left.
Blow Spinning(Blow blow) {
    // The body first turns 25 the other way, so the strike sweeps through 385 degrees. The
    // follow-through keeps the -360 because a turn of 0 would make the body spin back. AddBlow
    // reads the strike's turn to carry it into the way home.
    blow.windUp.turn = 25;
    blow.strike.turn = blow.followThrough.turn = -360;
    blow.strike.travel.y = 0.12f;
    return blow;
}

template <class Change>
Blow Each(const Blow& blow, Change change) {
    return {change(blow.windUp), change(blow.strike), change(blow.followThrough)};
}

Blow TwoHanded(const Blow& blow) {
    return Each(blow, [](const Pose& pose) { return pose.TwoHanded(); });
}

/// Both hands do what the right one does, square to the enemy.
Blow Twinned(const Blow& blow) {
    // The twist is set to 0 because it would bring one shoulder nearer than the other and spoil
    // the symmetry.
    return Each(
        blow, [](const Pose& pose) { return pose.Both(pose.right.at, pose.right.aim).Lean(pose.lean.x, 0); });
}

/// Keeps a second blade pointing away from the body.
Blow WithSecondBlade(const Blow& blow) {
    return Each(blow, [](const Pose& pose) {
        // A left hand behind the body turns its blade by -125, one in front by -25. In Cut(-62)
        // the hand starts at kLeftBack, with z at -0.22, and ends at kLeftGuard, with z at 0.3, so
        // the blade changes from the first angle to the second. The left hand's earlier aim is
        // replaced.
        return pose.Left(pose.left.at, {15, pose.left.at.z < 0 ? -125.0f : -25.0f, 0});
    });
}

Blow Straight() {
    return {Coiled(55).Right({0.32f, -0.08f, -0.22f}).Left({-0.12f, 0, 0.46f}),
            Lunging(16, -45).Right({0.08f, 0.1f, 0.7f}).Left({-0.3f, -0.2f, -0.05f}),
            Lunging(24, -58).Right({0.02f, 0.1f, 0.72f}).Left({-0.3f, -0.2f, -0.15f}).At(0, 0, 0.1f)};
}

// Starts from a deep crouch and leaves the ground only from the strike on. The wind-up is
// therefore no leap for AddBlow, but the follow-through at 0.6 gets the shorter hold of a pose in
// the air.
Blow Uppercut() {
    return {Coiled(50).Hips(0, -0.3f, 0).Lean(30, 50).Right({0.34f, -0.3f, -0.15f}).Left(kLeftGuard),
            Airborne(0.15f).Lean(0, -35).Right({0.16f, 0.24f, 0.5f}).Left(kLeftHip),
            Airborne(0.6f).Lean(-12, -50, 10).Look(-18).Right({0.3f, 0.52f, 0.3f}).Left(kLeftBack)};
}

Blow Hook() {
    return {Coiled(50).Right({0.55f, 0.05f, -0.2f}).Left(kLeftGuard),
            Lunging(14, -35).Right({0.14f, 0.08f, 0.62f}).Left(kLeftGuard),
            Lunging(20, -70).Right({-0.24f, 0.02f, 0.45f}).Left(kLeftBack)};
}

/// On the left leg, with the arms out for balance.
Pose OnOneLeg(float backwards, float twist) {
    // The right foot is still where Ready puts it; callers raise it for the kick. `backwards` is
    // negated, so a negative value leans forwards, as in the wind-up of PushKick.
    return Ready()
        .Hips(-0.05f, -0.04f, 0.12f)
        .Lean(-backwards, twist)
        .LeftFoot({-0.08f, 0, 0.1f}, -45)
        .Right({0.5f, -0.15f, -0.12f})
        .Left({-0.3f, 0, 0.22f});
}

// The foot crosses from x 0.3 to -0.26 at about head-on height, while the body leans back to
// balance the raised leg.
Blow Roundhouse() {
    return {OnOneLeg(4, 35).RightFoot({0.3f, 0.36f, -0.24f}, 35, 60),
            OnOneLeg(30, -60).RightFoot({0.06f, 0.92f, 0.86f}, -10, -45),
            OnOneLeg(26, -80).RightFoot({-0.26f, 0.86f, 0.74f}, -35, -35)};
}

Blow PushKick() {
    return {OnOneLeg(-10, 10).RightFoot({0.13f, 0.42f, 0.22f}, 5, 25),
            OnOneLeg(26, -30).RightFoot({0.06f, 0.85f, 0.9f}, 0, -85),
            OnOneLeg(32, -36).RightFoot({0.05f, 0.9f, 0.9f}, 0, -90).At(0, 0, 0.12f)};
}

Blow FlyingKick() {
    const Pose kick = Airborne(0.65f)
                          .Lean(-32, -35)
                          .RightFoot({0.04f, 0.5f, 0.8f}, 0, -65)
                          .LeftFoot({-0.12f, 0.42f, 0.12f}, -25, 45)
                          .Right({0.5f, 0, -0.2f})
                          .Left({-0.25f, 0, 0.25f});
    // At replaces the whole travel, so each call repeats a height beside the distance. The wind-up
    // starts 0.5 behind, and the kick carries the body through to 0.25 in front.
    return {Airborne(0.95f)
                .Lean(18, 15)
                .RightFoot({0.13f, 0.4f, 0.12f}, 5, 35)
                .Both({0.52f, 0.12f, -0.1f})
                .At(0, 0.95f, -0.5f),
            kick.At(0, 0.65f, 0.15f), kick.At(0, 0.55f, 0.25f)};
}

/// Takes aim in `aiming`, fires, and is thrown back by the recoil.
Blow Shot(const Pose& aiming, float recoil) {
    // The strike is `aiming` itself, so the weapon is exactly on its aim at the shot. A first shot
    // of the pistoleer goes from a rise of 19 down to 5 and is thrown up to 43. With both hands on
    // the weapon the kick is 20 instead of 38.
    Pose raised = aiming, thrown = aiming;
    raised.right.at += Vector3(0, 0.03f, -0.1f);
    raised.right.aim.rise += 14;
    thrown.right.at += Vector3(0.04f, 0.14f, -0.16f);
    thrown.right.aim.rise += aiming.bothHands > 0 ? 20 : 38;
    thrown.lean.x -= 14;
    thrown.travel.z -= recoil;
    return {raised, aiming, thrown.Wind(3)};
}

Pose Kneeling(float twist) {
    return Ready()
        .Hips(0, -0.33f, -0.04f)
        .Lean(6, twist)
        .RightFoot({0.16f, 0, -0.44f}, 12, 62)
        .LeftFoot({-0.17f, 0, 0.3f}, -6);
}

// The base of all other styles, directly or through Swordsman. Whatever a style does not replace
// comes from here, such as the swordsman's triumph. The second blow is mirrored, so the left fist
// answers the right.
FightingStyle Unarmed() {
    const Pose fists =
        Ready().Right({0.2f, -0.12f, 0.22f}, {35, 25, 0}).Left({-0.15f, -0.03f, 0.42f}, {35, -25, 0});
    return {
        .rig = {Skeleton::Knight()},
        .approach = 1.55f,
        .rest = Standing().Left(kLeftHip, {-25, -30, 0}),
        .stance = fists,
        .challenge = Wide().Lean(2, -26).Right({0.26f, 0, 0.62f}, {20, 15, 0}).Left(kLeftHip, {-25, -60, 0}),
        .triumph = Wide()
                       .Lean(-6, -10, 7)
                       .Look(-6, 0, -5)
                       .Right({0.44f, 0.48f, 0.1f}, {78, 70, 0})
                       .Left(kLeftHip, {-25, -60, 0}),
        .guard = Coiled(10).Lean(16, 10).Look(10).Both({0.07f, 0.02f, 0.34f}, {70, 0, -30}),
        .blows = {Straight(), Each(Hook(), [](const Pose& pose) { return pose.Mirrored(); }), Uppercut(),
                  FromAbove(Straight())}};
}

// Builds on Unarmed and is itself the base of the other blade styles and the staff, which inherit
// holdsHilt with it.
FightingStyle Swordsman() {
    FightingStyle style = Unarmed();
    style.rig.holdsHilt = true;
    // A longer reach needs less of an advance: with the enemy 3 m away, the sword stops 2.15 m
    // short of it and bare fists 1.45 m.
    style.approach = 0.85f;
    style.rest = style.rest.Right({0.39f, -0.42f, 0.1f}, {-36, 52, 0});
    style.stance = Ready().Right({0.33f, -0.24f, 0.24f}, {42, 8, 10}).Left({-0.26f, -0.14f, 0.34f});
    style.challenge = style.challenge.Right({0.42f, -0.16f, 0.36f}, {64, 62, 0});
    style.guard = style.guard.Right({0.24f, -0.06f, 0.36f}, {82, 0, -62}).Left({-0.14f, 0.06f, 0.32f});
    style.blows = {FromAbove(Cut(38)), Cut(-62), Thrust(), Spinning(Cut(68))};
    return style;
}

FightingStyle GreatSwordsman() {
    FightingStyle style = Swordsman();
    style.rig.secondGrip = {0, 0, -0.13f};
    style.approach = 0.65f;
    style.rest = style.rest.Right({0.46f, -0.3f, 0.2f}, {62, 80, 0});
    style.stance = Ready().Lean(8, 30).Right({0.17f, -0.26f, 0.32f}, {46, 22, 10}).TwoHanded();
    // TwoHanded is applied last. FromAbove builds a new wind-up from Airborne, which would drop a
    // two-handed hold set before it.
    style.blows = {TwoHanded(FromAbove(Cut(48))), TwoHanded(Cut(-66)), TwoHanded(Cut(125)),
                   TwoHanded(Spinning(Cut(66)))};
    return style;
}

FightingStyle TwinSwordsman() {
    FightingStyle style = Swordsman();
    style.approach = 1.0f;
    style.rest = Standing().Both({0.39f, -0.42f, 0.08f}, {-36, 45, 0});
    style.stance =
        style.stance.Right({0.42f, -0.02f, 0.08f}, {38, 12, 0}).Left({-0.26f, -0.24f, 0.36f}, {20, -12, 0});
    style.challenge = style.challenge.Left({-0.42f, -0.36f, 0}, {-56, -70, 0});
    style.triumph = style.triumph.Left({-0.5f, -0.3f, 0.05f}, {-25, -75, 0});
    style.guard = style.guard.Both({0.16f, -0.12f, 0.36f}, {75, 0, -38});
    const Blow backhand = WithSecondBlade(Cut(-62));
    // In the third blow the second blade is aimed before the mirroring. The other way round,
    // WithSecondBlade would replace the aim of the left hand, which by then is the one that cuts.
    style.blows = {Twinned(FromAbove(Cut(42))), backhand,
                   Each(WithSecondBlade(Cut(50)), [](const Pose& pose) { return pose.Mirrored(); }),
                   WithSecondBlade(Spinning(Cut(68)))};
    return style;
}

FightingStyle StaffBearer() {
    FightingStyle style = Swordsman();
    style.rig.secondGrip = {0, 0, -0.24f};
    style.rest = style.rest.Right({0.48f, -0.26f, 0.2f}, {80, 80, 0});
    style.stance = Ready().Right({0.4f, -0.2f, 0.22f}, {62, 10, 10}).Left({-0.22f, -0.06f, 0.42f});
    style.challenge = style.challenge.Right({0.48f, -0.14f, 0.34f}, {74, 65, 0});
    style.triumph = style.triumph.Right({0.52f, 0.36f, 0.16f}, {84, 70, 0});
    style.blows = {FromAbove(Cut(52)), Thrust(), TwoHanded(Cut(120)), Spinning(Cut(68))};
    return style;
}

// FlyingKick brings its own height and needs no FromAbove. The mirrored PushKick puts the other
// leg to use between two roundhouses.
FightingStyle Kicker() {
    FightingStyle style = Unarmed();
    style.approach = 1.45f;
    style.challenge = OnOneLeg(0, -15)
                          .Hips(-0.06f, -0.03f, 0)
                          .LeftFoot({-0.08f, 0, 0}, -20)
                          .RightFoot({0.16f, 0.36f, 0.16f}, 18, 45)
                          .Right({0.52f, 0.16f, 0})
                          .Left({-0.2f, -0.08f, 0.34f})
                          .Wind(1.8f);
    style.blows = {FlyingKick(), Roundhouse(),
                   Each(PushKick(), [](const Pose& pose) { return pose.Mirrored(); }),
                   Spinning(Roundhouse())};
    return style;
}

FightingStyle Pistoleer() {
    FightingStyle style = Unarmed();
    // Negative, so the knight springs back 0.4 before shooting instead of closing in.
    style.approach = -0.4f;
    style.rest = style.rest.Right({0.38f, -0.44f, 0.08f}, {-58, 45, 0});
    style.stance = Ready().Right({0.38f, 0, 0.22f}, {68, 10, 0}).Left({-0.26f, -0.18f, 0.3f});
    style.challenge = style.challenge.Right({0.42f, 0, 0.52f}, {6, 26, 0});
    // Lean is replaced here, so the twist that Kneeling is given has no effect on the shot. The
    // right shoulder is turned forwards behind the outstretched arm.
    const auto aimed = [](const Pose& body, Aim aim) {
        return body.Lean(3, -45).Right({0.16f, 0.02f, 0.68f}, aim).Left(kLeftBack);
    };
    const Pose side =
        Wide().Hips(0, -0.1f, 0).RightFoot({0.14f, 0, 0.3f}, 0).LeftFoot({-0.2f, 0, -0.24f}, -55);
    style.blows = {Shot(aimed(side, {5, 0, 0}), 0.12f), Shot(aimed(Kneeling(0), {14, 0, 0}), 0.05f),
                   Shot(aimed(Airborne(0.8f), {-6, 0, 0}), 0.3f),
                   Spinning(Shot(aimed(side, {5, 0, -70}), 0.1f))};
    return style;
}

FightingStyle Cannoneer() {
    FightingStyle style = Unarmed();
    style.rig.secondGrip = {-0.06f, 0.02f, 0.27f};
    style.approach = -0.4f;
    style.rest = style.rest.Right({0.56f, -0.24f, 0.2f}, {74, 85, 0});
    style.stance = Ready().Lean(6, 36).Right({0.24f, -0.3f, 0.14f}, {20, -8, 0}).TwoHanded();
    style.challenge = style.challenge.Right({0.52f, -0.2f, 0.34f}, {42, 22, 0});
    style.triumph = style.triumph.Right({0.6f, 0.28f, 0.2f}, {76, 30, 6});
    style.guard = style.guard.Right({0.24f, -0.14f, 0.44f}, {82, 0, -62}).Left({-0.14f, 0, 0.32f});
    // The opposite stance to the pistoleer's: the twist of 42 holds the right shoulder back, with
    // the weapon close to the body. TwoHanded must come before Shot, which chooses the recoil by
    // it.
    const auto aimed = [](const Pose& body, float rise) {
        return body.Lean(6, 42).Right({0.25f, -0.24f, 0.16f}, {rise, -3, 0}).TwoHanded();
    };
    style.blows = {Shot(aimed(Coiled(0), 8), 0.45f), Shot(aimed(Kneeling(0), 15), 0.2f),
                   Shot(aimed(Airborne(0.8f), -4), 0.6f), Spinning(Shot(aimed(Ready(), 7), 0.35f))};
    return style;
}

}  // namespace

Pose Standing() {
    return Pose()
        .Hips(0, -0.018f, 0)
        .Lean(-2, 0)
        .Both({0.37f, -0.46f, 0.05f}, {-25, 30, 0})
        .RightFoot({0.17f, 0, -0.02f}, 18)
        .LeftFoot({-0.17f, 0, 0.03f}, -16);
}

FightingStyle StyleOf(Weapon weapon) {
    // Punch and Unarmed share one style and differ only in the resting hands. A weapon without a
    // case of its own would also end up unarmed.
    switch (weapon) {
        case Weapon::Kick: return Kicker();
        case Weapon::SwordM: return Swordsman();
        case Weapon::SwordL: return GreatSwordsman();
        case Weapon::SwordW: return TwinSwordsman();
        case Weapon::Rod: return StaffBearer();
        case Weapon::GunS: return Pistoleer();
        case Weapon::GunL: return Cannoneer();
        case Weapon::Punch:
        case Weapon::Unarmed: break;
    }
    FightingStyle style = Unarmed();
    if (weapon == Weapon::Punch) style.rest = Standing().Both({0.43f, -0.42f, 0.1f});
    return style;
}

}  // namespace models
