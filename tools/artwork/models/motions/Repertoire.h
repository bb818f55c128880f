#pragma once

#include "figures/Look.h"
#include "motions/Motion.h"

namespace models {

/// All the motions of one kind of figure. The first is its idle. docs/models.md lists names and timings.
struct Repertoire {
    Rig rig;
    std::vector<Motion> motions;
};

/// Every weapon has the same names and lengths, so that one can stand in for another.
Repertoire KnightRepertoire(Weapon weapon);
Repertoire GolemRepertoire();

}  // namespace models
