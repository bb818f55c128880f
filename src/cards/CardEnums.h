#pragma once

#include "engine/base/Enum.h"
#include "generated/BARCODE.h"
#include "generated/CHAR_NO.h"

/// Names the folder of a character's model.
// clang-format off
enum class GENERATION {
    NONE,
    H01, H02, H03, H04, H05, H06, H07, H08, H09, H10, H11, H12, H13, H14, H15, H16, H17, H18, H19, H20,
    R01, R02, R03, R04, R05,
    S00,
    NUM
};
// clang-format on

/// The kind of a hero, which decides how it is scanned for a battle.
enum class BELT_TYPE { NONE, LEGEND, NEW, ENEMY, FIRE, SUB_00, SUB_01, PLATINUM, TAVRIN, RAINBOW, NUM };

/// The last four have attack sequences of their own. The values are sparse, so they index nothing.
enum class SYNCHRO_WEAPON_TYPE {
    Punch,
    Kick,
    SwordM,
    SwordL,
    SwordW,
    Rod,
    GunS,
    GunL,
    Punch_Atk10 = 110,
    Kick_Atk10 = 210,
    SwordM_Atk02 = 302,
    GunL_Atk01 = 801
};
using BARCODE_Comparer = engine::EnumKeyCompare<BARCODE>;
using CHAR_NO_Comparer = engine::EnumKeyCompare<CHAR_NO>;
using GENERATION_Comparer = engine::EnumKeyCompare<GENERATION>;
using BELT_TYPE_Comparer = engine::EnumKeyCompare<BELT_TYPE>;

ENGINE_ENUM_NAMES(SYNCHRO_WEAPON_TYPE, Punch, Kick, SwordM, SwordL, SwordW, Rod, GunS, GunL, Punch_Atk10,
                  Kick_Atk10, SwordM_Atk02, GunL_Atk01)
