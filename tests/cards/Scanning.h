#pragma once

#include "app/GameArchive.h"
#include "cards/database/CardListDBMgr.h"
#include "engine/animation/Animator.h"
#include "engine/device/CameraDeck.h"
#include "engine/ui/Label.h"
#include "sound/SoundManager.h"
#include "support/Pictures.h"
#include "support/Touches.h"
#include "support/framework/ApplicationTest.h"

namespace test {

/// Asks the player's card database. Gives the first cell of each row, joined by spaces.
inline std::string Ask(const std::string& query) {
    const ResultTable table = SqliteDatabase(CardListDBMgr::DB_PATH).ExecuteQuery(query).value();
    std::string answer;
    for (const SharedRow& row : table.Rows)
        answer += (answer.empty() ? "" : " ") + row->Text(table.Columns[0]);
    return answer;
}

/// The application with its system resources, the sounds of the binder and the card database set up, and a
/// camera that sees what the test shows it.
class Scanning : public ApplicationTest {
protected:
    void SetUp() override {
        Boot();
        GameArchive::I()->LoadSystemAll();
        ASSERT_TRUE(StepUntil([] { return GameArchive::I()->IsLoadEnd(); }));
        QelEngineBase::SoundManager::I()->LoadSoundGroup(0);
        Db().SetUpDB();
        Show({});
    }

    static CardListDBMgr& Db() { return *CardListDBMgr::I(); }

    /// Opens a template of the binder on a canvas of its own.
    template <class T>
    engine::Ref<T> Open(const std::string& name) {
        const engine::Ref<engine::SceneNode> canvas = MakeCanvas();
        Spawn("{name: Sky, rect: {anchor: stretch}, Image: {sprite: UI/bg_night.png}}", canvas);
        m_Root = Spawn("{name: Screen, instance: " + name + "}", canvas);
        Step();
        return m_Root->GetComponent<T>();
    }

    /// An empty code leaves its half bare.
    void Show(const std::vector<std::string>& codes) {
        std::vector<std::filesystem::path> pictures;
        for (const std::string& code : codes)
            pictures.push_back(code.empty() ? "" : engine::CameraDeck::PictureOf(code));
        engine::CameraDeck::Get().Show(pictures);
        Step(3);
    }

    bool IsIn(std::string_view path, std::string_view state) const {
        return m_Root->Find(path)->GetComponent<engine::Animator>()->CurrentState().IsName(state);
    }
    std::string TextOf(std::string_view path) const {
        return m_Root->Find(path)->GetComponent<engine::Label>()->PlainText();
    }

    template <class Screen>
    void Reach(const engine::Ref<Screen>& screen, typename Screen::JOBNO step) {
        if (StepUntil([&] { return screen->Jobno() == step; })) return;
        throw std::runtime_error(
            fmt::format("{} in place of {}", engine::EnumName(screen->Jobno()), engine::EnumName(step)));
    }

    /// Takes the same time whether or not anybody wants the picture.
    void Look(const std::string& name, float afterSeconds) {
        StepSeconds(afterSeconds);
        if (std::getenv("CARDBINDER_SHOTS")) Shot(name);
    }

    engine::Ref<engine::SceneNode> m_Root;
};

}  // namespace test
