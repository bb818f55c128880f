/*
 * Checks the game table in two directions: the real data must let knights be summoned with cards
 * that exist, and a single slip in a copy of that data must make loading fail with a message that
 * names the file and the reason.
 */
#include "artwork/table/GameTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/BuildTools.h"
#include "engine/base/Data.h"
#include "engine/base/Text.h"
#include "support/EngineTest.h"

namespace artwork {
namespace {

TEST(GameTable, EveryKnightCanBeSummonedWithPrintedCards) {
    const GameTable table = GameTable::Load(ASSETS_DIR);
    // Cards of another theme do not count, nor do those of an inactive creature.
    const auto hasBattleCard = [&](const std::string& creature) {
        return table.CreatureOf(creature).active && std::ranges::any_of(table.cards, [&](const Card& card) {
                   return card.creature == creature && card.theme == "STANDARD";
               });
    };
    for (const Hero& hero : table.heroes) {
        SCOPED_TRACE(hero.id);
        // A one-card hero needs a card that names it. Others need a stamp whose two creatures both
        // have a battle card, while remaining enemies need nothing.
        if (hero.IsOneCard()) {
            const auto card = std::ranges::find(table.cards, hero.id, &Card::hero);
            ASSERT_NE(card, table.cards.end());
            EXPECT_TRUE(table.CreatureOf(card->creature).active);
        } else if (!hero.IsEnemy()) {
            const auto stamp = std::ranges::find(table.stamps, hero.id, &Stamp::hero);
            ASSERT_NE(stamp, table.stamps.end());
            EXPECT_TRUE(hasBattleCard(stamp->first) && hasBattleCard(stamp->second));
        }
    }
}

TEST(GameTable, AMistakeIsReportedWithItsFile) {
    // Each right text must occur in its file as written. If the data changes and it no longer
    // does, nothing is replaced, loading succeeds and the case fails.
    const struct {
        std::string file, right, wrong, reason;
    } cases[] = {
        {"cards.yaml", "creature: lion", "creature: loin", "\"loin\" is not in the game table"},
        {"cards.yaml", "reserved: [OR9001]", "reserved: [OR1001]", "used twice"},
        {"stamps.yaml", "then: S006SCO01", "then: S006SCO02", "not in the game table"},
        {"heroes.yaml", "number: 3", "number: 2", "must ascend"},
        {"creatures.yaml", "#EAF2FF", "#EAF2FG", "expected a colour"},
    };
    const auto source = std::filesystem::path(ASSETS_DIR) / "game";
    const test::TemporaryFolder copy;
    for (const auto& [file, right, wrong, reason] : cases) {
        // Writes all the tables again for each case, which also undoes the previous slip;
        // otherwise the broken cards.yaml could be reported in place of stamps.yaml.
        for (const std::string& name : tools::ListFiles(source)) {
            if (!name.ends_with(".yaml")) continue;
            const std::string text = tools::ReadSource(source / name);
            engine::WriteFile(copy / "game" / name,
                              name == file ? engine::ReplaceAll(text, right, wrong) : text);
        }
        EXPECT_THAT([&] { GameTable::Load(copy.Path()); },
                    testing::ThrowsMessage<engine::DataError>(
                        testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace artwork
