/*
 * Builds all motions of the golem from a handful of key poses derived from its idle pose. Changing
 * `idle` therefore shifts the others too, except where they replace a part of it. Each motion is a
 * row of poses at rising times in seconds, and a clip whose name ends in _Loop holds the pose in
 * which its partner ends, so that it can follow without a jump. The travel of a pose moves the
 * whole figure, and clips that go backwards or forwards either return to idle or, like the last
 * one, stay where they end.
 */
#include "motions/Repertoire.h"

namespace models {

Repertoire GolemRepertoire() {
    const Pose idle = Pose()
                          .Hips(0, -0.08f, 0)
                          .Lean(9, 0)
                          .Look(2)
                          .Both({1.22f, -1.2f, 0.28f})
                          .RightFoot({0.52f, 0, -0.08f}, 20)
                          .LeftFoot({-0.52f, 0, 0.08f}, -20);
    // Hips, Lean, Look and Both replace the values of `idle` rather than add to them; the feet
    // stay planted as they were.
    const Pose hunched = idle.Hips(0, -0.36f, -0.1f).Lean(40, 0).Look(22).Both({0.95f, -1.2f, 0.4f});
    const Pose roaring = idle.Hips(0, -0.06f, 0.05f).Lean(-16, 0).Look(-22).Both({1.7f, 0.65f, 0.2f});
    const Pose flexing = idle.Lean(-4, 0).Look(-6).Both({1.5f, -0.3f, 0.65f});
    const Pose windUp =
        idle.Hips(0.1f, -0.12f, -0.15f).Lean(-10, 42).Right({1.2f, 0.7f, -0.75f}).Left({-0.7f, -0.5f, 1.0f});
    const Pose punch = idle.At(0, 0, 0.35f)
                           .Hips(0, -0.26f, 0.22f)
                           .Lean(28, -36)
                           .LeftFoot({-0.5f, 0, 0.55f}, -10)
                           .Right({0.15f, -0.75f, 1.75f})
                           .Left({-1.2f, -0.6f, -0.6f});
    const Pose struck = idle.At(0, 0, -0.25f)
                            .Hips(0, -0.1f, -0.12f)
                            .Lean(-20, 14, 5)
                            .Look(-22, 14)
                            .Both({1.45f, -0.5f, 0.7f});
    const Pose fallen = hunched.At(0, 0, -0.5f)
                            .Hips(0, -0.54f, -0.05f)
                            .Lean(50, 0, 6)
                            .Look(34, 0, 10)
                            .Both({1.15f, -0.95f, 0.55f})
                            .RightFoot({0.48f, 0, -0.55f}, 12, 55)
                            .LeftFoot({-0.48f, 0, -0.5f}, -12, 55);
    // Eight up, with the arms raised. Entry reuses the pose at height 0, so only the travel
    // changes during the fall.
    const Pose dropping = idle.At(0, 8, 0).Both({1.5f, 0.5f, 0});

    Repertoire golem{{Skeleton::Golem()}, {}};
    const auto add = [&](const Motion& motion) { golem.motions.push_back(motion); };
    // Must stay the first motion, since the skeleton is written in its opening pose. The keys are
    // 1.2 apart and the period of 4.8 leaves the same time for the way back to the start.
    add(Motion("Idle", idle)
            .To(1.2f, idle.Hips(0.04f, -0.14f, 0).Lean(13, 4, 2).Both({1.25f, -1.15f, 0.36f}))
            .To(2.4f, idle)
            .To(3.6f, idle.Hips(-0.04f, -0.14f, 0).Lean(13, -4, -2).Both({1.25f, -1.15f, 0.36f}))
            .Repeat(4.8f));
    add(Motion("App", idle).To(0.5f, hunched).To(0.9f, roaring, Ease::Snap).Hold(1.6f).To(2.2f, flexing));
    add(Motion::Loop("App_Loop", flexing));
    // The hands meet near the middle, at x 0.3 against 1.5 in `flexing`, so alternating the two
    // poses claps twice, at 0.7 and 1.3.
    const Pose clapping = idle.Lean(14, 0).Both({0.3f, -0.6f, 1.0f});
    add(Motion("Vok", idle)
            .To(0.5f, flexing)
            .To(0.7f, clapping, Ease::In)
            .To(1.1f, flexing)
            .To(1.3f, clapping, Ease::In)
            .Hold(2.2f));
    add(Motion::Loop("Vok_Loop", clapping));
    add(Motion("Win", idle).To(0.6f, hunched).To(1.1f, roaring, Ease::Snap).Hold(2.4f));
    add(Motion::Loop("Win_Loop", roaring));
    // The fall speeds up until it ends at 0.7, and the quick drop into `hunched` within 0.15 takes
    // up the weight.
    add(Motion("Entry", dropping)
            .To(0.7f, dropping.At(0, 0, 0), Ease::In)
            .To(0.85f, hunched, Ease::Out)
            .Hold(1.4f)
            .To(1.75f, hunched.Look(-18))
            .To(2.1f, roaring, Ease::Snap)
            .To(2.45f, roaring.Look(-22, 14))
            .To(2.8f, roaring.Look(-22, -14))
            .To(3.5f, idle));
    // Nothing moves for the first 0.2, the time a knight's _Hit motion needs to reach its strike.
    // The hop at the end covers the 0.25 by which `struck` had pushed the golem back.
    add(Motion("Hit", idle)
            .Hold(0.2f)
            .To(0.35f, struck, Ease::Out)
            .To(0.7f, struck.Lean(-10, 6))
            .Jump(1.05f, idle.Lean(18, -4), 0.05f, Ease::Smooth)
            .To(1.5f, idle));
    // At and Lean come after Mirrored, so their values count as written and are not flipped. The
    // golem slides back to 0.65 and returns in one hop.
    add(Motion("Stagger", idle)
            .To(0.15f, struck.Mirrored().At(0, 0, -0.5f).Lean(-30, -20, -8), Ease::Out)
            .To(0.55f, struck.At(0, 0, -0.65f))
            .To(0.95f, hunched.At(0, 0, -0.65f))
            .Jump(1.5f, idle, 0.08f, Ease::Smooth));
    // The fist goes from 0.75 behind the body to 1.75 in front within 0.2.
    add(Motion("Attack", idle)
            .To(0.6f, windUp)
            .Hold(0.7f)
            .To(0.9f, punch, Ease::In)
            .To(1.1f, punch.Lean(34, -44), Ease::Out)
            .To(1.5f, idle));
    // The travel grows from 0.25 to 0.5 backwards and stays there. The lean dips from 50 to 42 and
    // settles again, a small rebound after the fall.
    add(Motion("Down", idle)
            .To(0.15f, struck, Ease::Out)
            .To(0.5f, struck.Mirrored().At(0, 0, -0.4f))
            .To(0.95f, roaring.At(0, 0, -0.5f))
            .To(1.4f, fallen, Ease::In)
            .To(1.6f, fallen.Lean(42, 0, 3), Ease::Out)
            .To(2.1f, fallen)
            .Hold(3.0f));
    return golem;
}

}  // namespace models
