/*
 * Maps a camera file and a group to the default light set that suits them. BuildTable fills the
 * table once, at construction, and GetDefaultLightSetNo scans it from the top, so the first
 * matching row of a group decides. The manager also holds the current light receiver, which
 * registers and clears itself through SetReciver.
 */
#include "presentation/light/DefaultLightMgr.h"

#include <fmt/core.h>

#include "engine/base/Text.h"
#include "presentation/light/DefaultLightSetReciever.h"

namespace {

using Table = std::vector<DefaultLightMgr::DEFAULT_LIGHT_INFO>;

void AddCommon(Table& table, int group, int set, std::initializer_list<const char*> files) {
    for (const char* file : files) table.push_back({fmt::format("3D/CAM/CMN_CAM_{}", file), set, group});
}

// The character number is padded to two digits and used twice: 6 with "SP001_0.IGB" gives
// "3D/CHR/CHR06/CHR06_CAM_SP001_0.IGB".
void AddCharacter(Table& table, int group, int set, int character, std::initializer_list<const char*> files) {
    for (const char* file : files) {
        table.push_back({fmt::format("3D/CHR/CHR{0:02}/CHR{0:02}_CAM_{1}", character, file), set, group});
    }
}

void AddSetFourOfGroup2(Table& table) {
    // Some names occur more than once. The repeats carry the same set and group, so they don't
    // alter the result of a lookup.
    AddCommon(table, 2, 4,
              {"SC022_LMH_0.IGB", "SC023_0.IGB",  "SC024_LMH_0.IGB", "TG001_0.IGB",  "CS003_0.IGB",
               "SC024_LMH_0.IGB", "TG001_0.IGB",  "ST001_0.IGB",     "CS003_0.IGB",  "SK001_1.IGB",
               "SK001_2.IGBB",    "CG001_0.IGB",  "CG004_0.IGB",     "CG005A_0.IGB", "CG006A_0.IGB",
               "CG007A_0.IGB",    "CG008A_0.IGB", "CG005B_0.IGB",    "CG006B_0.IGB", "CG007B_0.IGB",
               "CG008B_0.IGB",    "CG005C_0.IGB", "CG006C_0.IGB",    "CG007C_0.IGB", "CG008C_0.IGB",
               "CG009_0.IGB",     "CG010_0.IGB",  "CG011_0.IGB",     "SS001_1.IGB",  "HM001_0.IGB",
               "SG001_0.IGB",     "DM010_M_2.IGB"});
}

/// Groups 25 and 27 differ in their guard camera and in their characters' cameras.
void AddSetFour(Table& table, int group, const char* guardFile, int characters,
                std::initializer_list<const char*> characterFiles) {
    AddCommon(table, group, 4, {"SR012_0.IGB", "SC109_0.IGB", "SK002_2.IGB", "CS015_0.IGB", "CS014_0.IGB"});
    for (int character = 1; character <= characters; ++character) {
        AddCharacter(table, group, 4, character, characterFiles);
    }
    AddCommon(table, group, 4,
              {"AT110_M_1.IGB", "AT111_M_1.IGB", "AG101_0.IGB", "CS102_LMH_2.IGB", guardFile,
               "GD111_LMH_0.IGB", "SG102_0.IGB"});
}

Table BuildTable() {
    Table table;
    // Groups 11 to 20 get no row here or below, so a lookup in them ends at the default of 0.
    for (int group = 1; group <= 26; ++group) {
        if (group <= 10 || group >= 21) AddCommon(table, group, 2, {"HG001_0.IGB"});
    }
    for (int group = 1; group <= 10; ++group) {
        AddCommon(table, group, 2, {"FJ002_0.IGB"});
        if (group >= 2 && group <= 9) AddCommon(table, group, 3, {"SC001_0.IGB"});
        if (group == 9) AddCommon(table, group, 3, {"SC001_0.IGB"});
    }
    AddSetFourOfGroup2(table);
    AddSetFour(table, 25, "GD110LMH_0.IGB", 4, {"AT001_0.IGB", "AT002_0.IGB"});
    AddSetFour(table, 27, "GD110_LMH_0.IGB", 5, {"AT001_0.IGB", "AT002_0.IGB", "AT003_0.IGB"});
    AddCommon(table, 27, 4, {"ATR001A.IGB", "ATR001B.IGB"});
    for (int group = 1; group <= 30; ++group) {
        if (group <= 10 || group >= 21) AddCharacter(table, group, 10, 6, {"SP001_0.IGB", "SP002_0.IGB"});
    }
    return table;
}

}  // namespace

DefaultLightMgr::DefaultLightMgr() : DefaultLightInfoTbl(BuildTable()) {}

void DefaultLightMgr::SetReciver(DefaultLightSetReciever* receiver) {
    m_DefaultLightSetReciever = receiver;
}

int DefaultLightMgr::GetDefaultLightSetNo(std::string_view FileName, int GroupNo) const {
    for (const DEFAULT_LIGHT_INFO& row : DefaultLightInfoTbl) {
        if (row.GroupNo != GroupNo) continue;
        // The view points into the row's own string, so it outlives the temporary list that Split
        // returns.
        const std::string_view file = engine::Split(row.CamFileName, '/').back();
        // Compares the name up to its first dot, prefix included and case-sensitive.
        // "CMN_CAM_HG001_0" in group 1 matches the row of set 2 and gives 1, because callers count
        // sets from 0.
        if (file.substr(0, file.find('.')) == FileName) return std::max(row.SetNo - 1, 0);
    }
    return 0;
}
