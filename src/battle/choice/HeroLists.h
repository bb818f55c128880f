#pragma once

#include <string>
#include <vector>

#include "cards/CardEnums.h"

/// One hero of a list, with the cards that summon it. What it lacks is "NONE".
struct ST_TOLVAN_INFO {
    std::string name;
    CHAR_NO charNo = CHAR_NO::NONE;
    std::string charNoStr;
    std::string nadrelNo1Str = "NONE";
    std::string nadrelNo2Str = "NONE";
    std::string toyCode1Str = "NONE";
    std::string toyCode2Str = "NONE";
    std::string type;  ///< The name of a BELT_TYPE.
    int filterNo = 0;
    bool isUnLocked = false;
    bool isSingleScan = false;  ///< Of a battle type that takes one card. False for legends.
};

/// The heroes that can be scanned for, each list in the order of `filterNo`.
struct HeroLists {
    static HeroLists FromDatabase();

    std::vector<ST_TOLVAN_INFO> legends;    ///< The unlocked ones.
    std::vector<ST_TOLVAN_INFO> newHeroes;  ///< All of the battle types, locked or not.
};
