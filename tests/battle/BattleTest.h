#pragma once

#include "app/GameArchive.h"
#include "battle/state/BattleMgr.h"
#include "cards/database/CardListDBMgr.h"
#include "presentation/character/Player.h"
#include "sound/SoundManager.h"
#include "support/framework/ApplicationTest.h"

namespace test {

/// The application as the binder leaves it for a battle: overlays, sounds and database are ready.
class BattleTest : public ApplicationTest {
protected:
    void SetUp() override {
        Boot();
        GameArchive::I()->LoadSystemAll();
        ASSERT_TRUE(StepUntil([] { return GameArchive::I()->IsLoadEnd(); }));
        CardListDBMgr::I()->SetUpDB();
    }

    static BattleMgr& Battle() { return GameArchive::I()->BattleMgr(); }
    static QelEngineBase::SoundManager& Sound() { return *QelEngineBase::SoundManager::I(); }
    /// Stops that voice, and tells whether it was the one playing.
    static bool CutVoice(int voice) {
        const bool wasPlaying = Sound().IsPlayingVoice();
        Sound().StopVoice(voice);
        return wasPlaying && !Sound().IsPlayingVoice();
    }

    /// The first on an active node.
    template <class T>
    static engine::Ref<T> Find() {
        return engine::SceneManager::Get().FindComponent<T>();
    }

    /// Registers cards until the binder holds that many.
    static void OwnCards(int count) {
        CardListDBMgr& database = *CardListDBMgr::I();
        for (int code = 1; database.ScanTotalCount() < count; ++code) {
            ASSERT_TRUE(database.UpdateScanCard(engine::EnumName(static_cast<BARCODE>(code))));
        }
    }
};

}  // namespace test
