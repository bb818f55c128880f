/*
 * Turns the key poses of a weapon's style into the complete set of a knight's motions. The normal
 * motions grow out of the resting pose, the battle motions out of the stance, and each blow
 * becomes a lead-in and a hit that meet in the same wind-up. Travel and turn belong to the pose,
 * so a motion that moves or spins must carry them through its later poses or the body slides or
 * spins back. The _Loop motions start from the pose in which their partner ends. KnightRepertoire
 * puts it all together, and the idle motion has to come first.
 */
#include "motions/FightingStyle.h"
#include "motions/Repertoire.h"

namespace models {
namespace {

/// The same pose, lower and bent forwards.
Pose Crouched(const Pose& pose, float depth) {
    // A depth of 0.2 takes a stance with the hips at -0.1 and a lean of 9 to -0.3 and 27. The look
    // depends on the depth alone, so the pose's own look is not kept.
    return pose.Hips(pose.hips.x, pose.hips.y - depth, pose.hips.z)
        .Lean(pose.lean.x + 90 * depth, pose.lean.y)
        .Look(40 * depth);
}

Pose Advanced(const Pose& pose, float distance) {
    return pose.At(pose.travel.x, pose.travel.y, pose.travel.z + distance);
}

// Replaces the body, feet and hands but keeps the travel and turn of `pose`, so a knight can kneel
// wherever it has got to.
Pose Kneeling(const Pose& pose) {
    return pose.Hips(0, -0.34f, -0.05f)
        .Lean(34, 8)
        .Look(22)
        .RightFoot({0.17f, 0, -0.44f}, 12, 62)
        .LeftFoot({-0.19f, 0, 0.24f}, -10)
        .Right({0.48f, -0.3f, 0.05f}, {-8, 65, 0})
        .Left({-0.22f, -0.3f, 0.2f}, {-8, -65, 0});
}

void AddNormalMotions(const FightingStyle& style, std::vector<Motion>& motions) {
    const Pose& rest = style.rest;
    // Has to be the first motion of the repertoire, because the skeleton is written in its opening
    // pose.
    motions.push_back(Motion("Idle", rest)
                          .To(1.6f, rest.Hips(0.018f, -0.02f, 0).Lean(-2, 5, 2).Look(0, 9))
                          .To(3.2f, rest.Hips(-0.015f, -0.02f, 0).Lean(-2, -4, -1).Look(-2, -7))
                          .Repeat(4.8f));

    // Shows off the first blow of the rush, then challenges the viewer.
    const Blow& blow = style.blows[1];
    // The blow is shown on the spot, without the style's approach. It must be one that does not
    // spin: the stance after it has no turn, so a blow ending at -360 would be unwound here. No
    // style has a spinning blow in this place.
    motions.push_back(Motion("App", rest)
                          .To(0.4f, blow.windUp)
                          .To(0.55f, blow.strike, Ease::In)
                          .To(0.85f, blow.followThrough, Ease::Out)
                          .To(1.25f, Crouched(style.stance, 0.06f))
                          .To(1.6f, style.challenge, Ease::Snap)
                          .Hold(2.2f));
    motions.push_back(Motion::Loop("App_Loop", style.challenge));

    const auto waving = [&](float x) {
        return rest.Lean(-3, 6, -6).Look(-3, -4, 7).Left({x, 0.34f, 0.16f}, {80, 0, -20});
    };
    const Pose handOnHeart = rest.Look(0, 0, 4).Left({-0.06f, -0.14f, 0.29f}, {-50, -70, 0});
    motions.push_back(Motion("Vok", rest)
                          .To(0.2f, Crouched(rest, 0.04f))
                          .To(0.5f, waving(-0.58f), Ease::Out)
                          .To(0.7f, waving(-0.4f))
                          .To(0.9f, waving(-0.6f))
                          .To(1.1f, waving(-0.42f))
                          .To(1.6f, handOnHeart.Lean(16, 0).Look(14))
                          .To(2.2f, handOnHeart));
    motions.push_back(Motion::Loop("Vok_Loop", handOnHeart));

    // The leap turns from 15 to -360, and every later pose keeps the -360 so that the body does
    // not spin back. Win_Loop can start at 0, which looks the same.
    const Pose landed = Crouched(style.stance, 0.16f).Turned(-360);
    motions.push_back(Motion("Win", rest)
                          .To(0.35f, Crouched(style.stance, 0.14f).Turned(15))
                          .Jump(0.95f, style.stance.Turned(-360), 0.45f)
                          .To(1.2f, landed, Ease::Out)
                          .To(1.6f, style.triumph.Turned(-360), Ease::Snap)
                          .Hold(2.4f));
    motions.push_back(Motion::Loop("Win_Loop", style.triumph));
}

void AddBlow(const std::string& name, const FightingStyle& style, const Blow& blow,
             std::vector<Motion>& motions) {
    const auto there = [&](const Pose& pose) { return Advanced(pose, style.approach); };
    const Pose windUp = there(blow.windUp);
    // Advancing changes only z, so the height is still the blow's own: 0.85 after FromAbove, 0 for
    // a plain cut. A leap flies straight into the wind-up; other blows land first and then draw
    // back. Both are in the wind-up at 1.4.
    const bool leaps = windUp.travel.y > 0.3f;
    Motion leadIn(name + "_In", style.stance);
    leadIn.To(0.3f, style.stance.Hips(0, -0.06f, -0.03f));
    if (leaps) {
        leadIn.To(0.8f, Crouched(style.stance, 0.2f)).Jump(1.4f, windUp, 0.12f, Ease::Out);
    } else {
        // The blend is made before the advance is added, so the jump already covers the style's
        // full approach and only the body still moves until 1.4.
        const Pose arrived = there(Pose::Blend(style.stance, blow.windUp, 0.5f));
        leadIn.To(0.65f, Crouched(style.stance, 0.14f))
            .Jump(1.0f, arrived, 0.18f)
            .To(1.4f, windUp, Ease::Out);
    }
    motions.push_back(leadIn.Hold(1.6f));

    // Turns are not unwound on the way back.
    const Pose home = style.stance.Turned(blow.strike.turn);
    const Pose after = there(blow.followThrough);
    Motion hit(name + "_Hit", windUp);
    // A spin runs at an even speed, while a plain strike speeds up into the hit. Follow-throughs
    // in the air, such as the uppercut's at 0.6, are held for a shorter time before the knight
    // jumps back over the distance it had advanced.
    hit.To(0.2f, there(blow.strike), blow.strike.turn == 0 ? Ease::In : Ease::Linear)
        .To(0.45f, after, Ease::Out)
        .Hold(after.travel.y > 0.3f ? 0.55f : 0.75f);
    motions.push_back(hit.Jump(1.1f, home, 0.25f).To(1.25f, Crouched(home, 0.08f), Ease::Out).To(1.5f, home));
}

void AddBattleMotions(const FightingStyle& style, std::vector<Motion>& motions) {
    const Pose& stance = style.stance;
    motions.push_back(Motion("Stance", stance).To(0.6f, Crouched(stance, 0.02f)).Repeat(1.2f));

    // Five up, with the legs drawn in. Appear brings the same pose down to 0, and Transform
    // borrows its feet.
    const Pose falling = stance.At(0, 5, 0)
                             .Hips(0, 0, 0)
                             .RightFoot({0.13f, 0.05f, -0.1f}, 10, 50)
                             .LeftFoot({-0.13f, 0.25f, 0.1f}, -8, 40)
                             .Both({0.55f, 0.15f, -0.05f}, {20, 80, 0});
    motions.push_back(Motion("Appear", falling)
                          .To(0.6f, falling.At(0, 0, 0), Ease::In)
                          .To(0.75f, Kneeling(stance), Ease::Out)
                          .Hold(1.2f)
                          .To(1.6f, Kneeling(stance).Look(-12))
                          .To(2.1f, Crouched(stance, 0.03f))
                          .To(2.45f, style.challenge, Ease::Snap)
                          .Hold(3.0f));

    // The block is pushed back by 0.35, and the hop returns the knight to its place.
    motions.push_back(Motion("Guard", stance)
                          .To(0.2f, style.guard, Ease::Out)
                          .To(0.5f, Advanced(Crouched(style.guard, 0.05f), -0.35f).Wind(4), Ease::Out)
                          .To(0.95f, Advanced(style.guard, -0.35f))
                          .Jump(1.25f, stance, 0.08f)
                          .Hold(1.5f));

    const Pose struck = stance.Lean(-30, -12).Look(-22).Both({0.5f, 0.02f, 0.25f}, {40, 55, 0});
    // The first 0.2 are still, as in the golem's Hit. Each pose is thrown further back, and unlike
    // Guard the motion ends 1.1 behind its start.
    motions.push_back(Motion("Damage", stance)
                          .Hold(0.2f)
                          .To(0.27f, struck.At(0, 0.1f, -0.3f), Ease::Out)
                          .Jump(0.6f, struck.At(0, 0, -0.9f), 0.22f)
                          .To(0.85f, Kneeling(stance).At(0, 0, -1.1f), Ease::Out)
                          .Hold(1.05f)
                          .To(1.5f, stance.At(0, 0, -1.1f)));

    const Pose gathering = style.triumph.Hips(0, -0.2f, 0)
                               .Lean(20, 0)
                               .Look(12)
                               .Both({0.42f, -0.3f, 0.05f}, {-10, 60, 0})
                               .Wind(4);
    const Pose charged = style.triumph.Look(-12).Wind(6);
    motions.push_back(
        Motion("Charge", stance).To(0.8f, gathering).Hold(1.0f).To(1.4f, charged, Ease::Snap).Hold(2.0f));
    motions.push_back(Motion("Charge_Loop", charged).To(0.6f, charged.Hips(0, -0.07f, 0)).Repeat(1.2f));

    // Lose passes this pose with a lean of 48 and comes back to 40, so the body sinks and settles
    // into the loop.
    const Pose beaten = Kneeling(stance).Lean(40, 0).Look(28).Wind(0.5f);
    motions.push_back(Motion("Lose", stance)
                          .To(0.5f, Standing().Lean(-10, 10, 6).Look(-18))
                          .To(1.1f, Standing().Hips(0, -0.08f, 0).Lean(18, -8, -5).Look(20))
                          .To(1.6f, Kneeling(stance), Ease::In)
                          .To(1.85f, beaten.Lean(48, 0), Ease::Out)
                          .To(2.5f, beaten));
    motions.push_back(Motion::Loop("Lose_Loop", beaten));

    const Pose curled =
        falling.At(0, 0.3f, 0).Lean(20, 0).Look(22).Both({0.1f, -0.12f, 0.28f}, {-60, 40, 0}).Wind(3);
    const Pose opened =
        curled.At(0, 0.45f, 0).Lean(-14, 0).Look(-14).Both({0.72f, 0.08f, 0}, {20, 85, 0}).Wind(6);
    // Here the unwinding is the effect: going from -400 to 0 spins the curled body a little over
    // one full turn, slowing towards 1.1. It hovers at 0.3, rises to 0.45 as it opens, and drops
    // into the stance.
    motions.push_back(Motion("Transform", curled.Turned(-400))
                          .To(1.1f, curled, Ease::Out)
                          .To(1.35f, opened, Ease::Snap)
                          .Hold(1.6f)
                          .To(1.85f, Crouched(stance, 0.16f), Ease::In)
                          .To(2.25f, style.challenge.Wind(3), Ease::Snap)
                          .Hold(3.0f));
}

}  // namespace

Repertoire KnightRepertoire(Weapon weapon) {
    const FightingStyle style = StyleOf(weapon);
    Repertoire repertoire{style.rig, {}};
    AddNormalMotions(style, repertoire.motions);
    AddBattleMotions(style, repertoire.motions);
    // Paired by index with the style's blows, so a further blow needs a name here. AddBlow makes
    // two motions of each, such as Rush1_In and Rush1_Hit.
    const char* const names[] = {"Attack", "Rush1", "Rush2", "Rush3"};
    for (size_t i = 0; i < style.blows.size(); ++i)
        AddBlow(names[i], style, style.blows[i], repertoire.motions);
    return repertoire;
}

}  // namespace models
