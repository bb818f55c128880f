// Turns the game's table into the card database, the code enumerations and the application's master data.

#include <fmt/format.h>

#include "artwork/database/CardDatabase.h"
#include "common/Generator.h"
#include "engine/base/Text.h"

namespace artwork {
namespace {

// Has to stay on one line, since the generated files put a comment sign only before its start.
constexpr const char* kNotice = "Generated from assets/game/. Change the table, not this file.";

struct Enumerator {
    std::string name;
    int value;
};

/// A header with an enumeration from NONE to <name>_NUM, and its members' names.
std::string EnumHeader(std::string_view name, std::vector<Enumerator> members) {
    // The list is taken by value, so the additions don't reach the caller. NONE claims 0, which
    // means real members should start at 1.
    members.insert(members.begin(), {"NONE", 0});
    // One more than the last member's value, not a count: members 1, 2 and 5 give 6. The highest
    // value must therefore come last. An empty list gives 1, right after NONE.
    members.push_back({fmt::format("{}_NUM", name), members.back().value + 1});
    std::string values, names;
    for (const Enumerator& member : members) {
        values += fmt::format("    {} = {},\n", member.name, member.value);
        // Each name brings its own leading comma, because the list directly follows the
        // enumeration's name in the macro call.
        names += ",\n    " + member.name;
    }
    return fmt::format(
        "// {0}\n#pragma once\n\n#include \"engine/base/Enum.h\"\n\n"
        "enum class {1} : int32_t {{\n{2}}};\n\nENGINE_ENUM_NAMES({1}{3})\n",
        kNotice, name, values, names);
}

// Numbers the codes by position, cards first and reserved codes after them. With 3 cards and 2
// reserved codes they get 1 to 5, and BARCODE_NUM is 6. A new card thus moves the numbers of the
// codes behind it. Codes become C++ identifiers, so they must be valid and unique as such.
std::string BarcodeHeader(const GameTable& game) {
    std::vector<Enumerator> members;
    const auto add = [&](const std::string& code) {
        members.push_back({code, static_cast<int>(members.size()) + 1});
    };
    for (const Card& card : game.cards) add(card.code);
    for (const std::string& code : game.reservedCodes) add(code);
    return EnumHeader("BARCODE", members) +
           fmt::format(
               "\n/// The left and the right card that the belt's trial button reads.\n"
               "inline constexpr const char* kTrialCardCodes[] = {{\"{}\"}};\n",
               fmt::join(game.trialCodes, "\", \""));
}

// Takes the number from the hero, not from its place, so it equals the CharNo that the database
// holds. The hero with the highest number should be last, as the closing _NUM builds on it.
std::string CharNoHeader(const GameTable& game) {
    std::vector<Enumerator> members;
    for (const Hero& hero : game.heroes) members.push_back({engine::ToUpper(hero.id), hero.number});
    return EnumHeader("CHAR_NO", members);
}

/// The poses are left at their defaults: every hero ends a battle at the origin, facing forward.
/// Degrees about y. After a battle a knight stands at the origin, turned to the cameras Victory and Result.
constexpr int kEndHeading = 165;
constexpr int kResultHeading = 145;

// One row for each hero, as a YAML flow mapping. DevCode is spelled like the CHAR_NO enumerator,
// from the same upper-case id. The {:?} format quotes and escapes names and paths, so a comma or a
// colon in them can't break the mapping; the ids are written bare and must do without such
// characters.
std::string MasterRows(const GameTable& game) {
    std::string text = fmt::format("# {}\ntype: CardDataCharNo\nm_List:\n", kNotice);
    for (const Hero& hero : game.heroes) {
        text += fmt::format(
            "  - {{DevCode: {}, Name: {:?}, Generation: {}, TolvanId: {}, WeaponType: {}, EquipIndex: {},\n"
            "     HenshinPath: {:?}, SpAttackPath: {:?}, SoundPath: {:?}, EndRotY: {}, ResultRotY: {}}}\n",
            engine::ToUpper(hero.id), hero.name, hero.generation, hero.id, hero.weapon, hero.equipIndex,
            hero.HenshinPath(), hero.SpAttackPath(), hero.SoundPath(), kEndHeading, kResultHeading);
    }
    return text;
}

// Lists the missions, then the heroes marked for rental. Without such a hero the second key stays
// in place with nothing below it.
std::string MobileSettings(const GameTable& game) {
    std::string text = fmt::format("# {}\nname: MobileSettingMgr\nMobileSettingMgr:\n", kNotice);
    text += "  m_MissionInfoList:\n";
    for (const Mission& mission : game.missions) {
        text += fmt::format("    - {{name: {:?}, hp: {}, difficult: {}}}\n", mission.name, mission.hp,
                            mission.difficulty);
    }
    text += "  m_RentalScanInfoList:\n";
    for (const Hero& hero : game.heroes) {
        if (!hero.rental) continue;
        // The enumerator's name fills both fields, charNoStr and charNo.
        text += fmt::format("    - {{name: {0:?}, charNoStr: {1}, charNo: {1}}}\n", hero.name,
                            engine::ToUpper(hero.id));
    }
    return text;
}

// Loads the table once and derives each output from it, so the numbers in the headers and in the
// database agree. Writing only some of the outputs after a change could leave the two apart.
void Generate(tools::Generator& out) {
    const GameTable game = GameTable::Load(out.Assets());
    out.Write("app/ScanCardList.db", BuildCardDatabase(game));
    out.Write("include/generated/BARCODE.h", BarcodeHeader(game));
    out.Write("include/generated/CHAR_NO.h", CharNoHeader(game));
    out.Write("resources/Data/CardDataCharNo.asset.yaml", MasterRows(game));
    // These names must match the keys that MasterRows writes for the three paths.
    out.Write("resources/Data/CardDataCharNo.meta.yaml",
              "addresses: [HenshinPath, SpAttackPath, SoundPath]\n");
    out.Write("library/Data/MobileSettingMgr.template.yaml", MobileSettings(game));
}

}  // namespace
}  // namespace artwork

// Run receives the arguments and calls Generate with the output to write to; its result becomes
// the exit code.
int main(int argc, char** argv) {
    return tools::Generator::Run(argc, argv, artwork::Generate);
}
