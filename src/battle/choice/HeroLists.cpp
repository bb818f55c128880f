/*
 * Turns the character table into two sorted hero lists and gives each hero the card numbers its
 * scan will look for. A row goes to the new heroes if its type is among the battle types, to the
 * legends if it is an unlocked legend, and is dropped otherwise.
 */
#include "battle/choice/HeroLists.h"

#include <algorithm>

#include "cards/database/CardListDBMgr.h"

namespace {

std::string LookUp(DB_TBL_NAME table, const std::string& value, std::string_view column) {
    const SharedRow row = CardListDBMgr::I()->GetValue2ListData(table, value);
    return row ? row->Text(column) : "NONE";
}

// The creature's number comes from the character, and the toy code is then looked up from it, so
// the order matters. The second pair stays "NONE".
void FillOneCard(ST_TOLVAN_INFO& hero) {
    CardListDBMgr::I()->GetNadrelMaterial(hero.charNo, hero.nadrelNo1Str);
    hero.toyCode1Str = LookUp(DB_TBL_NAME::NADREL, hero.nadrelNo1Str, "ToyCodeNo");
}

// Works the other way round from FillOneCard(): the character gives two toy codes, and each leads
// to its creature's number.
void FillTwoCards(ST_TOLVAN_INFO& hero) {
    CardListDBMgr::I()->GetNadrelMaterial(hero.charNo, hero.toyCode1Str, hero.toyCode2Str);
    hero.nadrelNo1Str = LookUp(DB_TBL_NAME::TOY_CODE, hero.toyCode1Str, "NadrelNo");
    hero.nadrelNo2Str = LookUp(DB_TBL_NAME::TOY_CODE, hero.toyCode2Str, "NadrelNo");
}

ST_TOLVAN_INFO ReadHero(const ResultRow& row) {
    ST_TOLVAN_INFO hero;
    hero.name = row.Text("Name");
    hero.charNo = static_cast<CHAR_NO>(row.FindInt("Enum").value_or(0));
    hero.charNoStr = engine::EnumName(hero.charNo);
    hero.type = row.Text("Type");
    hero.filterNo = row.FindInt("FilterNo").value_or(0);
    hero.isUnLocked = row.Flag("UnLocked");
    return hero;
}

}  // namespace

HeroLists HeroLists::FromDatabase() {
    const std::vector<ST_BELT_TYPE_INFO>& battleTypes = CardListDBMgr::I()->TypeBattleList();
    const ResultTable characters = CardListDBMgr::I()->GetDBDataTable(DB_TBL_NAME::CHAR);
    HeroLists lists;
    for (const SharedRow& row : characters.Rows) {
        ST_TOLVAN_INFO hero = ReadHero(*row);
        if (hero.name == "NONE") continue;
        const auto type = std::ranges::find_if(battleTypes, [&](const ST_BELT_TYPE_INFO& info) {
            return engine::EnumName(info.Value) == hero.type;
        });
        // The battle types are tested first, so a locked hero of such a type is still listed,
        // while a locked legend is not.
        if (type != battleTypes.end()) {
            hero.isSingleScan = type->isSingleScan;
            hero.isSingleScan ? FillOneCard(hero) : FillTwoCards(hero);
            lists.newHeroes.push_back(std::move(hero));
        } else if (hero.type == engine::EnumName(BELT_TYPE::LEGEND) && hero.isUnLocked) {
            FillOneCard(hero);
            lists.legends.push_back(std::move(hero));
        }
    }
    // Equal filter numbers keep the order of the table: rows with 2, 1, 2 become 1, then the first
    // 2, then the second.
    std::ranges::stable_sort(lists.legends, {}, &ST_TOLVAN_INFO::filterNo);
    std::ranges::stable_sort(lists.newHeroes, {}, &ST_TOLVAN_INFO::filterNo);
    return lists;
}
