#pragma once

#include "app/GameArchive.h"
#include "battle/state/BattleMgr.h"
#include "engine/render/Light.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/sequencer/TimelineMgr.h"
#include "support/framework/ApplicationTest.h"

namespace test {

inline testing::Matcher<engine::Vector3> IsAt(float x, float y, float z) {
    return testing::ResultOf(
        fmt::format("distance from ({}, {}, {})", x, y, z),
        [=](engine::Vector3 actual) { return glm::distance(actual, engine::Vector3(x, y, z)); },
        testing::Lt(1e-3f));
}

/// A sequencer that is ready to play, with a bare stage in its Stage slot and a plain node as Player_1.
class StagingTest : public ApplicationTest {
protected:
    void SetUp() override {
        Boot();
        GameArchive::I()->LoadSystemAll();
        ASSERT_TRUE(StepUntil([] { return GameArchive::I()->IsLoadEnd(); }));
        LoadStage();
        m_Actor = Spawn("{name: Home, children: [{name: Actor, position: [1, 2, 3], rotation: [0, 90, 0]}]}")
                      ->Child(0);

        TimelineMgr::CreateSceneNode(nullptr);
        TimelineMgr::I()->Set();
        TimelineMgr::I()->Load();
        m_Main = TimelineMgr::I()->timelineMain();
        ASSERT_TRUE(StepUntil([&] { return m_Main->IsLoaded(); }, 2));
        m_Main->SetActor(ActorType::Stage, m_Stage);
        m_Main->SetActor(ActorType::Player_1, m_Actor);
    }

    /// Adds and preloads the sequence `name`. `playable` is its TimelinePlayable, in flow style.
    void Preload(const std::string& name, std::string_view playable) {
        AddDocument(name + ".template", fmt::format("{{name: {}, TimelinePlayable: {}}}", name, playable));
        m_Main->SetLoadPlayData_File(name, false);
        m_Main->LoadPlayData();
        ASSERT_TRUE(StepUntil([&] { return m_Main->IsPlayDataLoaded(); }));
    }

    /// The same for one whose 3D channel has these tracks, in flow style without the braces.
    void Preload(const std::string& name, double length, std::string_view tracks) {
        Preload(name, fmt::format("{{m_ChannelAsset_3D: {{length: {}, tracks: {{{}}}}}}}", length, tracks));
    }

    /// Plays such a sequence, "Test", for one step. It will hold its last frame.
    void Play(double length, std::string_view tracks) {
        Preload("Test", length, tracks);
        m_Main->SetPlayData_File("Test", true);
        m_Main->Play();
        Step();
    }

    /// Puts the battle's stage object in place of the bare one. Call it before anything is played.
    void UseRealStage() {
        m_Stage->DestroyNow();
        m_Stage = GameArchive::I()->BattleMgr().Stage().StageObj();
        m_Stage->SetActive(true);
        m_Main->SetActor(ActorType::Stage, m_Stage);
    }

    void StopByForce() {
        m_Main->ForcedStopPlayingProd();
        Step();
    }

    /// Below the sequencer, active or not.
    engine::Ref<engine::SceneNode> SequencerNode(std::string_view name) const {
        return m_Main->Node()->Search(name);
    }

    engine::Ref<TimelineMain> m_Main;
    engine::Ref<engine::SceneNode> m_Stage;
    engine::Ref<engine::SceneNode> m_Actor;

private:
    /// The battle's stage scene without its base point, and with two lights in place of its stage object.
    void LoadStage() {
        Stage& stage = GameArchive::I()->BattleMgr().Stage();
        stage.SetStageId(Stage::ID::PLOX_STG00);
        stage.Load();
        if (!StepUntil([&] { return stage.IsLoadEnd(); }))
            throw std::runtime_error("the stage does not load");
        stage.StageObj()->SetActive(false);
        engine::SceneManager::Get().FindNode("Ensyutu_point")->DestroyNow();

        m_Stage = Spawn(R"(
            name: StageObject
            children:
              - {name: Directional_main, rotation: [50, 30, 0], Light: {intensity: 1.5}}
              - {name: Directional_sub, Light: {intensity: 0.5}})",
                        stage.StageRootObj());
        m_Stage->SetSiblingIndex(0);
    }
};

}  // namespace test
