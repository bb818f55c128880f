#pragma once

#include <string>

#include "artwork/table/GameTable.h"
#include "engine/base/Data.h"
#include "kit/Mesh.h"

namespace models {

enum class Weapon { Punch, Kick, SwordM, SwordL, SwordW, Rod, GunS, GunL, Unarmed };
inline constexpr const char* kWeaponNames[] = {"Punch", "Kick", "SwordM", "SwordL", "SwordW",
                                               "Rod",   "GunS", "GunL",   "Unarmed"};

enum class Crest { Wings, Cavalier, Antlers, Witch, Wolf, Swan, Scorpion, Ram, TwinTails, Crown };
enum class Pauldrons { Layered, Small, Tower, Puffed, Fur, Feather, Spiked, Shell, Crescent };
enum class Cape { Long, Forked, Scallop, Scarf, Ragged, Short, Rainbow };
enum class Hair { Parted, Swept, Spiky, Long };
enum class Skirt { Tassets, Coat, Gown, Petals };
enum class Back { None, Tail, Wings, Halo };

struct Palette {
    explicit Palette(const artwork::Hero::Colors& colors);

    Paint armor, trim, cloth, glow, hair;
    Paint suit;   ///< What is worn under the armour.
    Paint steel;  ///< Blades and barrels.
};

/// Everything that makes one knight differ from the others.
struct Look : Palette {
    /// `row` is the hero's entry in looks.yaml.
    Look(const artwork::Hero& hero, const engine::Data& row);

    Weapon weapon;
    Crest crest;
    Pauldrons pauldrons;
    Cape cape;
    Hair hairStyle;
    Skirt skirt;
    Back back;
    float build;  ///< The girth of chest and limbs; 1 is average.
    Paint skin, eyes;
    bool lashes;
};

}  // namespace models
