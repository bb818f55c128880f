#pragma once

#include "figures/Look.h"
#include "motions/Pose.h"

namespace models {

struct Blow {
    Pose windUp, strike, followThrough;
};

/// The key poses that depend on the weapon.
struct FightingStyle {
    Rig rig;
    float approach;  ///< How far the knight advances to strike an enemy 3 m away.
    Pose rest;
    Pose stance;
    Pose challenge;  ///< Points the weapon at the viewer.
    Pose triumph;
    Pose guard;
    std::array<Blow, 4> blows;  ///< The normal attack, then the three of the rush.
};

FightingStyle StyleOf(Weapon weapon);
/// Upright and at ease, with empty hands.
Pose Standing();

}  // namespace models
