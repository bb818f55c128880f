#pragma once

#include "engine/base/Enum.h"

/// The slots through which scene objects are lent to sequences. A special attack has names of its own for
/// the characters' slots.
enum class ActorType {
    Stage,
    Player_1,
    Player_2,
    Player_3,
    Player_4,
    Player_5,
    Enemy_1,
    Enemy_2,
    Enemy_3,
    Enemy_4,
    Enemy_5,
    Num,

    SpAtk = Player_1,
    SpAtkAdd_1,
    SpAtkAdd_2,
    SpAtkAdd_3,
    SpAtkAdd_4,
    SpDef = Enemy_1,
    SpDefAdd_1,
    SpDefAdd_2,
    SpDefAdd_3,
    SpDefAdd_4,
};
ENGINE_ENUM_NAMES(ActorType, Stage, Player_1, Player_2, Player_3, Player_4, Player_5, Enemy_1, Enemy_2,
                  Enemy_3, Enemy_4, Enemy_5, Num, SpAtk, SpAtkAdd_1, SpAtkAdd_2, SpAtkAdd_3, SpAtkAdd_4,
                  SpDef, SpDefAdd_1, SpDefAdd_2, SpDefAdd_3, SpDefAdd_4)
