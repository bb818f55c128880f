#pragma once

#include <string>

#include "cards/CardEnums.h"

// What the card database hands to the screens. In its texts "NONE" stands for an empty value.

enum class DB_TBL_NAME {
    CARD_LIST,
    SCAN_HISTORY,
    STAMP,
    SERIES,
    RARITY,
    THEME,
    TYPE,
    NADREL,
    CHAR,
    NUMBER,
    HAVE,
    BELT_EF_COLOR,
    CARD_REVERSE,
    TOY_CODE,
    CARD_THEME,
    NUM
};

using DBTblNameCompare = engine::EnumKeyCompare<DB_TBL_NAME>;

enum class CARD_IMAGE_TYPE { _LIST, _FRONT, _BACK };

/// Each `...Idx` is the FilterNo of the text before it, or 0.
struct ST_CARD_INFO {
    std::string Name;
    std::string Barcode;
    std::string CardID;
    int CardNo = 0;
    std::string Series;
    int SeriesIdx = 0;
    std::string Rarity;
    int RarityIdx = 0;
    std::string Theme;
    int ThemeIdx = 0;
    std::string NadrelNo;
    int NadrelNoIdx = 0;
    bool isNotActNadrel = false;
    std::string Number;
    int NumberIdx = 0;
    int CharNo = 0;
    std::string CardReverse;
    bool isScanned = false;
    std::string CardTheme;
};

/// One choice of a filter. The last two fields are for creatures only.
struct ST_FILLTER_INFO {
    std::string Value;
    int Enum = 0;
    std::string Name;
    int FilterNo = 0;
    std::string BeltEFColor;
    bool isNotActNadrel = false;
};

struct ST_BELT_TYPE_INFO {
    BELT_TYPE Value = BELT_TYPE::NONE;
    int Enum = 0;
    std::string Name;
    int FilterNo = 0;
    bool isSingleScan = false;
};

struct ST_STAMP_INFO {
    std::string Value;
    int Enum = 0;
    int CharNo = 0;
    std::string Name;
    std::string NadrelNo1;  ///< A toy code, as is the next.
    std::string NadrelNo2;
    std::string SwivlonType;
    std::string CallWaitType;
    int FilterNo = 0;
    bool isStamp = false;
    bool isModel = false;
    bool isSound = false;
    bool isUnLocked = false;
    std::string UseSoundStamp;
};

struct ST_SCAN_HISTORY {
    int idx = 0;
    CHAR_NO charNo = CHAR_NO::NONE;
    std::string charNoStr;
    bool isHensinAct = false;
    bool isFavorite = false;
};
