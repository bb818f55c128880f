/*
 * Measures the knights' skeletons in motion to show that the motions fit together for every
 * weapon. ForEachWeapon loads a knight and its motions into m_Knight and m_Motions and runs a
 * check on them; At plays one of those motions up to a given time and returns where a bone is. At
 * therefore works only inside such a check. Distances between bones stand in for looking at the
 * picture.
 */
#include <fmt/core.h>

#include "artwork/table/GameTable.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/SimpleAnimation.h"
#include "engine/render/RenderTypes.h"
#include "pack/sources/ContentSources.h"
#include "pack/sources/ProjectFolders.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class ModelsTest : public test::EngineTest {
protected:
    // Types are registered before anything is loaded, since the knight's description names
    // SimpleAnimation by its type name.
    ModelsTest() {
        RegisterRenderTypes();
        RegisterAnimationTypes();
        AssetLibrary::Get().AddResources(std::make_shared<tools::ContentSources>(tools::ContentRoots()));
    }

    /// Calls `check` for one knight of each weapon, with that knight and its motions loaded.
    void ForEachWeapon(const std::function<void(const artwork::Hero&)>& check) {
        std::set<std::string> seen;
        for (const artwork::Hero& hero : artwork::GameTable::Load(ASSETS_DIR).heroes) {
            // The order matters: an enemy is skipped before its weapon is noted, so it cannot use
            // up the turn of a knight with the same weapon.
            if (hero.IsEnemy() || !seen.insert(hero.weapon).second) continue;
            SCOPED_TRACE(hero.weapon);
            m_Knight = Spawn(
                fmt::format("{{name: Knight, instance: 3D/Character/{0}/{1}/{1}.glb, SimpleAnimation: {{}}}}",
                            hero.generation, hero.id));
            m_Motions = AssetLibrary::Get().LoadAll(fmt::format("3D/Motion/knight_{}.glb", hero.weapon));
            check(hero);
        }
    }

    // Time is advanced by hand rather than by frames, so the pose depends only on the motion and
    // the seconds given.
    Vector3 At(const std::string& motion, float seconds, std::string_view bone) {
        const Ref<SimpleAnimation> animation = m_Knight->GetComponent<SimpleAnimation>();
        animation->AddState(motion, FindAsset<AnimationClip>(m_Motions, motion));
        EXPECT_TRUE(animation->Play(motion)) << motion;
        animation->Advance(seconds);
        return m_Knight->Search(bone)->Position();
    }

    Ref<SceneNode> m_Knight;
    AssetList m_Motions;
};

// A sequence is written for one weapon's motions and played with another's; an action that looped would never
// end.
TEST_F(ModelsTest, EveryWeaponHasTheSameMotionsAndOnlyRestingOnesLoop) {
    const AssetList unarmed = AssetLibrary::Get().LoadAll("3D/Motion/knight_Unarmed.glb");
    // Without this an empty list would pass, because the loop below would have nothing to check.
    ASSERT_TRUE(FindAsset<AnimationClip>(unarmed, "Idle"));
    ForEachWeapon([&](const artwork::Hero&) {
        for (const auto& asset : unarmed) {
            const auto common = std::dynamic_pointer_cast<AnimationClip>(asset);
            // The file can hold assets that are no motions. A motion that only the other weapon
            // has goes unnoticed, as the loop follows the unarmed list.
            if (!common) continue;
            const std::string& name = common->Name();
            const auto own = FindAsset<AnimationClip>(m_Motions, name);
            ASSERT_TRUE(own) << name;
            EXPECT_EQ(own->Length(), common->Length()) << name;
            EXPECT_EQ(own->IsLooping(), name == "Idle" || name == "Stance" || name.ends_with("_Loop"))
                << name;
        }
    });
}

TEST_F(ModelsTest, MotionsThatFollowOneAnotherMeetWithoutAJump) {
    // Meant to lie past the end of the first motion, which then holds its last pose. This works
    // only because no first motion in the list loops, as the test above makes sure.
    constexpr float kEnd = 10.0f;
    const std::pair<const char*, const char*> kJoins[] = {
        {"App", "App_Loop"},       {"Vok", "Vok_Loop"},       {"Win", "Win_Loop"},
        {"Lose", "Lose_Loop"},     {"Charge", "Charge_Loop"}, {"Appear", "App_Loop"},
        {"Attack_Hit", "Stance"},  {"Rush3_Hit", "Stance"},   {"Attack_In", "Attack_Hit"},
        {"Rush1_In", "Rush1_Hit"}, {"Rush3_In", "Rush3_Hit"}};
    ForEachWeapon([&](const artwork::Hero&) {
        for (const auto& [first, second] : kJoins) {
            for (const char* bone : {"R_tip", "L_foot", "head"}) {
                // The two calls may run in either order, which does no harm: each plays its own
                // motion and returns a copy of the position.
                EXPECT_LT(glm::distance(At(first, kEnd, bone), At(second, 0, bone)), 0.01f)
                    << first << " " << bone;
            }
        }
    });
}

TEST_F(ModelsTest, FeetStayPlantedAndBlowsReachTheEnemy) {
    ForEachWeapon([&](const artwork::Hero& hero) {
        // The right foot belongs on the positive side of x, so a mirrored model gives a negative
        // value.
        const Vector3 foot = At("Idle", 0, "R_foot");
        EXPECT_GT(foot.x, 0.1f) << "the model is mirrored";
        EXPECT_LT(glm::distance(At("Idle", 1.6f, "R_foot"), foot), 0.005f);
        // Guns need not touch the enemy. This leaves only the check for this weapon; the next one
        // still runs.
        if (hero.weapon.starts_with("Gun")) return;
        for (const char* blow : {"Attack_Hit", "Rush1_Hit", "Rush2_Hit", "Rush3_Hit"}) {
            // The limb that strikes differs between blows, so the one furthest forward along z
            // counts.
            float reach = 0;
            for (const char* bone : {"R_tip", "L_tip", "R_foot", "L_foot"})
                reach = std::max(reach, At(blow, 0.2f, bone).z);
            // Accepts 2.05 to 2.85, so a blow that goes too far fails like one that falls short.
            EXPECT_NEAR(reach, 2.45f, 0.4f) << blow;
        }
    });
}

}  // namespace
