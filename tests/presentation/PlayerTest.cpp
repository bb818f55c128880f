#include "presentation/character/Player.h"

#include "app/GameArchive.h"
#include "support/framework/ApplicationTest.h"

namespace {

using PlayerTest = test::ApplicationTest;

TEST_F(PlayerTest, EveryCharacterLoads) {
    for (const auto& row : GameArchive::I()->MasterDataMgr().CardDataCharNoList()) {
        Player player(0, row.DevCode, true);
        player.Init();
        player.Load();
        ASSERT_TRUE(StepUntil([&] { return player.Update(), player.IsLoadEnd(); }));
        EXPECT_EQ(player.ModelObject()->Name(), "pfb_cha_" + row.TolvanId + "_000");
        Step(3);
        player.Delete();
    }
}

}  // namespace
