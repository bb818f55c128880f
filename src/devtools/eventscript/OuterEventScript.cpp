/*
 * Keeps the lookup tables as literal rows behind the DataList functions. Each table is a
 * function-local static, built on the first call and returned by const reference, so later calls
 * copy nothing and the reference lasts until the program ends. IDs are written by hand and equal
 * the row's position in each table, which an inserted row must preserve. Emotions and actions
 * share one builder.
 */
#include "devtools/eventscript/OuterEventScript.h"

namespace {

// Fills the Path of row 0 as well as its Name, so code that loads by path has to leave that row
// out.
constexpr const char* kNone = "なし";

// A template, because the emotion and action rows are separate types with the same three members.
// It returns a new vector on each call, and the two callers keep one each.
template <class Row>
std::vector<Row> EmotionRows() {
    const std::string folder = "2D/Textures/Cmn2D/IconAll/CMN_ABILITY_ICON_M/";
    // `folder` needs its trailing slash, as the file name is simply appended to it.
    return {{0, kNone, kNone},
            {1, "驚き", folder + "icon_surprise.png"},
            {2, "怒り", folder + "icon_anger.png"},
            {3, "汗", folder + "icon_sweat.png"},
            {4, "青線", folder + "icon_gloom.png"}};
}

}  // namespace

auto OuterEventScriptChara::DataList() -> const std::vector<STR>& {
    // C++ runs this initialisation once, even if several threads make the first call together.
    static const std::vector<STR> rows = {{0, kNone}, {1, "案内人"}, {2, "旅人"}};
    return rows;
}

auto OuterEventScriptCharaPause::DataList() -> const std::vector<STR>& {
    static const std::vector<STR> rows = {{0, kNone},     {1, "通常"},    {2, "優勢"},    {3, "劣勢"},
                                          {4, "敗北_01"}, {5, "敗北_02"}, {6, "敗北_03"}, {7, "笑顔"},
                                          {8, "悔しい"},  {9, "驚き"},    {10, "真面目"}, {11, "挑発"}};
    return rows;
}

auto OuterEventScriptCharaPauseTex::DataList() -> const std::vector<STR>& {
    // The columns are ID, Name, CharaID, PauseID and Path. Row 2 points to character 2 (旅人) and
    // pause 1 (通常) in the tables above, so renumbering those means changing these rows too.
    static const std::vector<STR> rows = {{0, kNone, 0, 0, kNone},
                                          {1, "案内人_通常", 1, 1, "2D/Textures/EventScript/GUIDE_01.png"},
                                          {2, "旅人_通常", 2, 1, "2D/Textures/EventScript/TRAVELLER_01.png"}};
    return rows;
}

auto OuterEventScriptEmotion::DataList() -> const std::vector<STR>& {
    static const std::vector<STR> rows = EmotionRows<STR>();
    return rows;
}

auto OuterEventScriptBalloon::DataList() -> const std::vector<STR>& {
    // Rows 1 and 2 hold the text "NONE" where other tables have a file path.
    static const std::vector<STR> rows = {{0, kNone, kNone}, {1, "Normal", "NONE"}, {2, "Loop", "NONE"}};
    return rows;
}

auto OuterEventScriptAction::DataList() -> const std::vector<STR>& {
    static const std::vector<STR> rows = EmotionRows<STR>();
    return rows;
}

auto OuterEventScriptIllust::DataList() -> const std::vector<STR>& {
    static const std::vector<STR> rows = {{0, kNone, kNone},
                                          {1, "NOON", "2D/Textures/Cmn2D/StageAll/AreaBg/area_day.png"},
                                          {2, "KNIGHT", "2D/Textures/Cmn2D/StageAll/AreaBg/area_night.png"}};
    return rows;
}

auto OuterEventScriptSound::DataList() -> const std::vector<STR>& {
    static const std::vector<STR> rows = {{0, kNone, kNone},
                                          {1, "BGM_000", "Sounds/BGM/BGM_000.wav"},
                                          {2, "BGM_001", "Sounds/BGM/BGM_001.wav"},
                                          {3, "SE_AT_0000", "Sounds/SE_AT/SE_AT_0000.wav"},
                                          {4, "SE_AT_0001", "Sounds/SE_AT/SE_AT_0001.wav"},
                                          {5, "GUIDE_0000", "Sounds/VOICE/GUIDE_0000.wav"},
                                          {6, "GUIDE_0001", "Sounds/VOICE/GUIDE_0001.wav"}};
    return rows;
}
