/*
 * Tests the Player, which loads a character's model, motions, equipment and voices from its row in
 * the master data. Several tests run over all rows of the sample game, others pick one character
 * or change a row to provoke a failure. A Player is used in a fixed order: Init, Load, Update in
 * each frame until IsLoadEnd, and Delete at the end. The fixture's helpers wrap that order. The
 * last two tests need no Player and check EquipmentSetting and NodeSettingList on small spawned
 * trees.
 */
#include "presentation/character/Player.h"

#include <map>

#include "app/GameArchive.h"
#include "content/loader/QelAssetLoaderManager.h"
#include "core/time/WorldSpeed.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "presentation/character/EquipmentSetting.h"
#include "presentation/model/ModelRootNode.h"
#include "sound/SoundManager.h"
#include "support/Pictures.h"
#include "support/framework/ApplicationTest.h"

namespace {

using namespace engine;
using namespace QelEngineBase;
using MotionType = TolvanModel::MotionType;
using Row = CardDataCharNo::Param;

constexpr auto kGolem = static_cast<CHAR_NO>(1);
// Also the character whose model stands in when another one can't be loaded.
constexpr auto kVega = static_cast<CHAR_NO>(2);
constexpr auto kRigel = static_cast<CHAR_NO>(4);
// Has no row in the master data.
constexpr auto kNobody = static_cast<CHAR_NO>(99);

class PlayerTest : public test::ApplicationTest {
protected:
    static std::span<const Row> Rows() { return GameArchive::I()->MasterDataMgr().CardDataCharNoList(); }
    // Gives write access to the loaded table, so that a test can break a row before a Player reads
    // it. The character must have a row, as the search result is used directly.
    static Row& RowOf(CHAR_NO charNo) {
        return const_cast<Row&>(*std::ranges::find(Rows(), charNo, &Row::DevCode));
    }

    // Update has to run in each frame, since it carries the load forward. False means that the
    // load did not end within 60 frames.
    bool Finish(Player& player) {
        return StepUntil([&] { return player.Update(), player.IsLoadEnd(); }, 60);
    }
    // A failed ASSERT leaves only this function, so a caller that must not go on wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Load(Player& player) {
        player.Init();
        ASSERT_TRUE(player.Load());
        ASSERT_TRUE(Finish(player));
    }
    /// Runs `check` on each character of the sample game in turn.
    void ForEveryCharacter(const std::function<void(Player&, const Row&)>& check) {
        ASSERT_GE(Rows().size(), 2u);
        for (const Row& row : Rows()) {
            SCOPED_TRACE(row.TolvanId);
            Player player(0, row.DevCode, true);
            ASSERT_NO_FATAL_FAILURE(Load(player));
            check(player, row);
            // Each character gets a new Player, and the Step after Delete lets the removal finish
            // before the next one loads.
            player.Delete();
            Step();
        }
    }
    // Takes the expected messages about missing models from the log, however many there are.
    void TakeMissingModelErrors() {
        m_Log.Take("テンプレートファイルが見つかりませんでした");
        m_Log.Take("pfb_cha_");
    }
};

TEST_F(PlayerTest, EveryCharacterIdlesAndPlaysItsMotionsIntoTheirLoops) {
    ForEveryCharacter([&](Player& player, const Row& row) {
        EXPECT_EQ(player.ModelObject()->Name(), "pfb_cha_" + row.TolvanId + "_000");
        const auto head = player.ModelObject()->Search("head");
        const auto animation = player.Tolvan->AnimationTargets().at(0)->GetComponent<SimpleAnimation>();
        const Vector3 atFirst = head->Position();
        Step(20);
        EXPECT_NE(head->Position(), atFirst);

        for (const MotionType motion : {MotionType::App, MotionType::Vok, MotionType::Win}) {
            player.Tolvan->PlayNormalMotion(motion, 0.2f, true);
            // After one second the motion is still in its first part. It must end within 90 more
            // frames, and 0.6 s later the blend into the looping state named with _LP is complete.
            StepSeconds(1.0f);
            EXPECT_FALSE(player.Tolvan->IsPlayEndNormalMotion());
            EXPECT_TRUE(StepUntil([&] { return player.Tolvan->IsPlayEndNormalMotion(); }, 90));
            StepSeconds(0.6f);
            EXPECT_EQ(animation->FindState(TolvanModel::GetNormalMotionName(motion) + "_LP")->Weight(), 1.0f);
        }
    });
    EXPECT_EQ(m_Log.Take("モーション未設定"), 0);
}

TEST_F(PlayerTest, EveryCharacterBlinksSpeaksAndChangesItsEquipment) {
    GameArchive::I()->Init();
    ForEveryCharacter([&](Player& player, const Row& row) {
        const bool isGolem = row.TolvanId == "golem";
        // The golem shows its equipment through the index of its EquipmentSetting, the others
        // through a Weapon node that is switched on or off.
        const auto armed = [&] {
            const auto weapon = player.ModelObject()->Find("Model/Weapon");
            return isGolem ? player.ModelObject()->GetComponent<EquipmentSetting>()->GetIndex() != 0
                           : weapon->ActiveSelf();
        };
        EXPECT_TRUE(armed());
        player.Tolvan->EquipWepon(false, true);
        EXPECT_FALSE(armed());
        // Starting the idle motion brings the equipment back without a call to EquipWepon.
        player.Tolvan->PlayNormalMotion(MotionType::Idle, 0.0f, true);
        EXPECT_TRUE(armed());

        // Stays null when the model has no material of that name, because the callback is then not
        // called.
        const Material* face = nullptr;
        player.ModelObject()->GetComponent<ModelRootNode>()->MaterialExec(
            row.TolvanId + (isGolem ? "_MAT_EYE" : "_MAT_FACE"),
            [&](Material& material) { face = &material; });
        ASSERT_TRUE(face);
        // The first offset is the cell of the closed eyes, the second that of the open ones. A
        // blink must begin within 130 frames and be over within 8.
        EXPECT_TRUE(StepUntil([&] { return face->TextureOffset("_MainTex") == Vector2(0.5f, 0.25f); }, 130));
        EXPECT_TRUE(StepUntil([&] { return face->TextureOffset("_MainTex") == Vector2(0.0f, 1.0f); }, 8));

        EXPECT_EQ(player.IsUniqueVoice, !row.SoundPath.empty());
        for (int type = 0; type < 15; ++type) {
            // Silences the previous voice, so that IsPlayingVoice below can only mean the one just
            // started.
            SoundManager::I()->StopVoice();
            const int common = SoundManager::I()->GetId_FromName(*player.Tolvan->GetUniqueVoice(type));
            EXPECT_GE(common, 0);
            // A character with voices of its own returns INT_MAX in place of an id; the others
            // return the id of the common voice. Types run from 0 to 14, and the values on either
            // side give -1.
            EXPECT_EQ(player.Tolvan->PlayUniqueVoice(type), player.IsUniqueVoice ? INT_MAX : common) << type;
            EXPECT_TRUE(SoundManager::I()->IsPlayingVoice());
        }
        EXPECT_EQ(player.Tolvan->PlayUniqueVoice(15), -1);
        EXPECT_EQ(player.Tolvan->PlayUniqueVoice(-1), -1);
    });
}

TEST_F(PlayerTest, EveryCharacterIsDrawnOverItsShadow) {
    Spawn(R"(
name: Studio
children:
  - {name: Camera, position: [0, 3, 5], rotation: [22, 180, 0], Camera: {clearMode: SolidColor, backgroundColor: "#808080"}}
  - {name: Sun, rotation: [40, 150, 0], Light: {type: Directional}})");
    ForEveryCharacter([&](Player& player, const Row& row) {
        // Lifts the character off the ground. The shadow must follow the hip in x and z but stay
        // at a height of 0.002.
        player.PlayerNull->Node()->SetPosition({0.5f, 0.3f, 0.0f});
        Step(2);
        const auto model = player.ModelObject()->GetComponent<ModelRootNode>();
        const Vector3 hip = player.ModelObject()->Search("KOSHI")->Position();
        EXPECT_LT(
            glm::distance(player.ModelObject()->Search("ShadowMdl")->Position(), {hip.x, 0.002f, hip.z}),
            1e-4f);

        // Counts the pixels that differ clearly. Small differences of up to 15 are ignored.
        const auto changed = [](const Bitmap& a, const Bitmap& b) {
            int count = 0;
            for (size_t i = 0; i < a.Pixels().size(); ++i)
                count += test::ColorDistance(a.Pixels()[i], b.Pixels()[i]) > 15;
            return count;
        };
        const Bitmap whole = test::Shot("character-" + row.TolvanId);
        // The shadow goes first and the model second, so each pair of pictures differs by one of
        // them only.
        model->SetShadowVisible(false);
        const Bitmap shadowless = Screen::Capture();
        model->SetVisible("MODEL_BASE", false);
        EXPECT_GT(changed(whole, shadowless), 1000);
        EXPECT_GT(changed(shadowless, Screen::Capture()), 5000);
    });
}

TEST_F(PlayerTest, LoadingAndDeletingLeavesNothingBehind) {
    Screen::SetSize({320, 180});
    Spawn(
        "{name: Camera, position: [0, 3, 5], rotation: [22, 180, 0], Camera: {}, Light: {type: "
        "Directional}}");
    const auto* const loaders = QelAssetLoaderManager::I();
    const auto counts = [&] {
        return std::map<std::string, size_t>{{"nodes", SceneNode::LiveCount()},
                                             {"materials", Material::LiveCount()},
                                             {"textures", Texture::LiveCount()},
                                             {"asset loaders", loaders->AssetLoaders().size()},
                                             {"bundle loaders", loaders->AssetBundleLoaders().size()}};
    };
    for (const auto& [playSide, charNo] : {std::pair(0, kVega), {1, kGolem}}) {
        SCOPED_TRACE(static_cast<int>(charNo));
        Player player(playSide, charNo, playSide == 0);
        std::map<std::string, size_t> loaded;
        const auto loadAndDelete = [&] {
            ASSERT_NO_FATAL_FAILURE(Load(player));
            Step();
            Screen::Capture();
            // Taken while the character is loaded and has been drawn, to compare with the counts
            // after its removal.
            loaded = counts();
            player.Delete();
            Step();
        };
        // Of a character nothing is kept, but the first picture makes what drawing keeps for the engine's
        // life: the device with its plain material, the screen's target and the white texture.
        ASSERT_NO_FATAL_FAILURE(loadAndDelete());
        const auto before = counts();
        // Even a single object left behind per load would add up to 100 here. The same Player is
        // used throughout, so Delete must also leave it ready for another Init.
        for (int i = 0; i < 100; ++i) ASSERT_NO_FATAL_FAILURE(loadAndDelete());
        EXPECT_EQ(counts(), before);
        // Without this the test would also pass if the counters never noticed a character at all.
        for (const char* kind : {"nodes", "materials", "textures"}) EXPECT_GT(loaded[kind], before.at(kind));
    }
}

TEST_F(PlayerTest, APlayerIsReusedForACharacterWithoutVoicesOfItsOwn) {
    Player player(1, kVega, false);
    Load(player);
    EXPECT_EQ(player.PlayerNull->Name(), "Enemy_00");
    // A second Load without an Init in between is refused and leaves the loaded model in place.
    EXPECT_FALSE(player.Load());
    EXPECT_EQ(m_Log.Take("エラー：モデルロード済みです。"), 1);

    // An empty SoundPath marks a character without voices of its own. The new number takes effect
    // through the Init and Load in the helper.
    player.CharNo = std::ranges::find(Rows(), "", &Row::SoundPath)->DevCode;
    Load(player);
    EXPECT_FALSE(player.IsUniqueVoice);
    player.Delete();
}

TEST_F(PlayerTest, AMissingModelFallsBackButKeepsItsOwnRow) {
    RowOf(kRigel).TolvanId = "lost";
    for (const CHAR_NO charNo : {kRigel, kNobody}) {
        Player player(0, charNo, true);
        Load(player);
        EXPECT_EQ(player.ModelObject()->Name(), "pfb_cha_vega_000");
        // Only the model is replaced. The parameters remain those of the character asked for, or
        // empty ones if it has no row.
        EXPECT_EQ(player.GetCharParam().TolvanId, charNo == kRigel ? "lost" : "");
        player.Delete();
    }
    TakeMissingModelErrors();
}

// With vega's own row broken, the fallback fails as well. Two missing templates, the first choice
// and the fallback, and one final message show that the fallback isn't tried again for itself.
TEST_F(PlayerTest, AMissingFallbackIsTriedOnce) {
    RowOf(kVega).TolvanId = "lost";
    Player player(0, kNobody, true);
    player.Init();
    player.Load();
    EXPECT_FALSE(Finish(player));
    EXPECT_EQ(m_Log.Take("テンプレートファイルが見つかりませんでした"), 2);
    EXPECT_EQ(m_Log.Take("nor the fallback model"), 1);
    TakeMissingModelErrors();
}

TEST_F(PlayerTest, AMotionStandsStillWhilePausedOrWhileTheWorldDoes) {
    Player player(0, kVega, true);
    Load(player);
    TolvanModel& model = *player.Tolvan;
    const auto hand = player.ModelObject()->Search("R_hand");
    const auto moves = [&] {
        // Lets a change made just before take effect, so that the five frames compared are all
        // under the new state.
        Step();
        const Vector3 before = hand->Position();
        Step(5);
        return hand->Position() != before;
    };

    model.PlayNormalMotion(MotionType::App, 0.0f, true);
    EXPECT_TRUE(moves());
    WorldSpeed::I()->SetGlobalWorldSpeed(0.0f);
    EXPECT_FALSE(moves());
    WorldSpeed::I()->SetGlobalWorldSpeed(1.0f);
    model.PauseNormalMotion();
    // The time spent in the pause must not count towards the end of the motion.
    StepSeconds(3.0f);
    EXPECT_FALSE(moves());
    EXPECT_FALSE(model.IsPlayEndNormalMotion());
    model.ResumeNormalMotion();
    EXPECT_TRUE(StepUntil([&] { return model.IsPlayEndNormalMotion(); }, 90));

    // Once in its loop, neither of these touches it.
    model.StopNormalMotion();
    model.PlayNormalMotion(MotionType::None, 0.0f, true);
    EXPECT_TRUE(model.IsPlayEndNormalMotion());
    EXPECT_TRUE(moves());

    model.PlayNormalMotion(MotionType::Win, 0.0f, true);
    // Stopped before it reached its loop, the motion counts as ended and the pose freezes.
    model.StopNormalMotion();
    EXPECT_TRUE(model.IsPlayEndNormalMotion());
    EXPECT_FALSE(moves());

    model.PlayNormalMotion(MotionType::Win, 0.0f, true);
    // A motion on an inactive model counts as ended too, so that a wait for its end does not go on
    // for ever.
    player.ModelObject()->SetActive(false);
    EXPECT_TRUE(model.IsPlayEndNormalMotion());
    player.Delete();
}

TEST_F(PlayerTest, EquipmentBringsItsMotionsOnlyWhenThatIsSwitchedOn) {
    Player player(0, kVega, true);
    Load(player);
    const auto animation = player.Tolvan->AnimationTargets().at(0)->GetComponent<SimpleAnimation>();
    player.Tolvan->EquipWepon(false, true);
    // The second argument selects the equipment state. The weapon is gone, yet the clip is still
    // the one for state 1, as changing motions with equipment is off by default.
    EXPECT_EQ(animation->FindState("APP00")->Clip(), player.Tolvan->GetNormalMotionClip(1, 1));

    // Equips again first, so that the call after the switch is a real change of state.
    player.Tolvan->EquipWepon(true, true);
    player.Tolvan->EnableMotionChangeByEquip(true);
    player.Tolvan->EquipWepon(false, true);
    EXPECT_EQ(animation->FindState("APP00")->Clip(), player.Tolvan->GetNormalMotionClip(1, 0));
    // If both clips were the same, the comparisons above would prove nothing.
    EXPECT_NE(player.Tolvan->GetNormalMotionClip(1, 0), player.Tolvan->GetNormalMotionClip(1, 1));
    player.Delete();
}

TEST_F(PlayerTest, AnEquipmentStateShowsAlsoTheModelsThatItShares) {
    const auto node = Spawn(R"(
name: Model
EquipmentSetting:
  m_States: [{m_ActiveModels: [A, B]}, {m_ActiveModels: [B, ~]}, {m_ActiveModels: [C]}]
children: [{name: A}, {name: B}, {name: C}])");
    const auto setting = node->GetComponent<EquipmentSetting>();
    // B belongs to states 0 and 1, so going from one to the other must not hide it, and the empty
    // entry in state 1 is skipped. An index above the range becomes the last, 2; a negative one
    // becomes -1, which shows all models.
    for (const auto& [asked, index, shown] :
         {std::tuple{0, 0, "AB"}, {1, 1, "B"}, {7, 2, "C"}, {-5, -1, "ABC"}}) {
        setting->SetIndex(asked);
        std::string active;
        for (const auto& child : node->Children()) active += child->ActiveSelf() ? child->Name() : "";
        EXPECT_EQ(setting->GetIndex(), index);
        EXPECT_EQ(active, shown);
    }
    EXPECT_FALSE(setting->GetNormalMotionClip(4, 9));
}

TEST_F(PlayerTest, ASnapshotRestoresParentsPosesAndFlags) {
    const auto root = Spawn(
        R"({name: Root, children: [{name: A, position: [1, 2, 3]}, {name: B, active: false, scale: 2}, {name: C}]})");
    const auto a = root->Find("A");
    const auto b = root->Find("B");
    NodeSettingList snapshot;
    snapshot.CreateList(root);
    a->SetParent(b);
    b->SetActive(true);
    // The snapshot still lists this node, so Reset has to pass over one that is gone.
    root->Find("C")->DestroyNow();

    snapshot.Reset();
    EXPECT_EQ(a->Path(), "Root/A");
    EXPECT_EQ(a->Position(), Vector3(1, 2, 3));
    // B has a scale of 2, so this checks that A keeps no trace of its time below B.
    EXPECT_EQ(a->LocalScale(), Vector3(1));
    EXPECT_FALSE(b->ActiveSelf());
}

}  // namespace
