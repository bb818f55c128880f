#pragma once

#include "engine/timeline/Director.h"
#include "staging/StagingTest.h"

namespace test {

/// Plays sequences whose time stands still between calls of Seek.
class ClipTest : public StagingTest {
protected:
    /// Cuts the one before, and leaves the new one at time 0. It lasts 10 s, and its name starts with "Test".
    void Begin(std::string_view tracks) {
        if (!m_Main->IsEnd()) StopByForce();
        const std::string name = fmt::format("Test{}", ++m_Count);
        Preload(name, 10, fmt::format("{}, Clock: {{ObjectPartialGlow: {{}}}}", tracks));
        m_Main->SetTimeScale(0);
        m_Main->SetPlayData_File(name, true);
        m_Main->Play();
        Step();
    }

    /// The same, with these tracks in the group "Hero" that borrows Player_1.
    void BeginHero(std::string_view tracks, std::string_view others = "") {
        Begin(fmt::format("Hero: {{ObjectCreateActor: {{}}, {}}}{}{}", tracks, others.empty() ? "" : ", ",
                          others));
    }

    void Seek(double time) {
        Director3D().SetTime(time);
        Step();
    }

    void UseActor(std::string_view yaml) {
        m_Actor = Spawn(yaml);
        m_Main->SetActor(ActorType::Player_1, m_Actor);
    }

    engine::Director& Director3D() {
        return *SequencerNode("ChannelDirecter_3D")->GetComponent<engine::Director>();
    }

    /// Of all clips that have one, in order.
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const engine::Track* track : Director3D().GetAsset()->ClipTracks()) {
            for (const auto& clip : track->Clips()) {
                if (!clip->displayName.empty()) labels.push_back(clip->displayName);
            }
        }
        return labels;
    }

private:
    int m_Count = 0;
};

}  // namespace test
