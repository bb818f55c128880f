/*
 * Runs the scene helpers on nodes spawned from short YAML texts and reads the outcome back from
 * the nodes: active flags, sprites, paths, scales and layers. The fixture registers the engine's
 * types first, since the texts name components such as Image and Animator. Step moves time on by
 * frames, which the animation test counts to catch each phase. The last test needs no scene and
 * checks byte conversions.
 */
#include "core/time/WorldSpeed.h"
#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "util/scene/CommonUtil.h"
#include "util/scene/Globals.h"
#include "util/scene/RectTransformExtensions.h"
#include "util/scene/SceneNodeExtensions.h"
#include "util/scene/Utility.h"

namespace {

using namespace engine;

class SceneHelpers : public test::EngineTest {
protected:
    SceneHelpers() { RegisterEngineTypes(); }
};

TEST_F(SceneHelpers, NumberSpritesShowUnitsFirstAndNoLeadingZero) {
    std::vector<Ref<Image>> images;
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 8; ++i) images.push_back(Spawn("{Image: }")->GetComponent<Image>());
    for (int i = 0; i < 10; ++i) sprites.push_back(std::make_shared<Sprite>());
    // Image 0 holds the units, so each digit is put in front of the earlier ones. A digit is the
    // sprite's index in the list, and a hidden image reads as "_".
    const auto shown = [&] {
        std::string digits;
        for (const auto& image : images) {
            const auto digit = std::ranges::find(sprites, image->GetSprite()) - sprites.begin();
            digits.insert(0, image->Node()->ActiveSelf() ? std::to_string(digit) : "_");
        }
        return digits;
    };

    // Seven digits on eight images: the surplus image is hidden.
    CommonUtil::SetNumberSprites(9'999'999, images, sprites);
    EXPECT_EQ(shown(), "_9999999");
    // The first flag pads with zeros up to seven places; adding the second, as below, fills the
    // eighth as well.
    CommonUtil::SetNumberSprites(120, images, sprites, true);
    EXPECT_EQ(shown(), "_0000120");
    // Five sprites cover the digits 0 to 4. The 4 of 47 is drawn, the 7 has no sprite and its
    // place reads 0, and the short list is logged.
    CommonUtil::SetNumberSprites(47, images, std::span(sprites).first(5), true, true);
    EXPECT_EQ(shown(), "00000040");
    EXPECT_EQ(m_Log.Take("Invalid NumberSprites count:5"), 1);
}

TEST_F(SceneHelpers, SearchesGoDepthFirstAndDoNotBacktrack) {
    const auto root = Spawn(R"(
        name: Top
        position: [100, 0, 0]
        children:
          - {name: A, active: false, position: [1, 0, 0], children: [{name: X, position: [2, 0, 0], MeshRenderer: }]}
          - {name: X, children: [{name: Hand}]})");
    // Depth first, the X below the inactive A is met before the X directly under Top.
    const auto inner = SceneNodeExtensions::FindNode(root, "X");
    EXPECT_EQ(inner->Path(), "Top/A/X");
    EXPECT_EQ(TransformExtensions::FindNodeWithHierarchy(root, "Top/X/Hand")->Name(), "Hand");
    // The first X found has no Hand, and the search does not go back to try the second.
    EXPECT_FALSE(SceneNodeExtensions::FindNodeWithHierarchy(root, "X/Hand"));
    // The trailing slash leaves an empty last name, which matches no child.
    EXPECT_FALSE(SceneNodeExtensions::FindNodeWithHierarchy(root, "A/"));
    // Adds the node's own 2 and A's 1 but leaves out the 100 of Top, the named ancestor.
    EXPECT_EQ(qel::Utility::GetParentPos(inner, "Top"), Vector3(3, 0, 0));
    // The node's own name is X, but only its ancestors count.
    EXPECT_FALSE(qel::Utility::CheckParentObj(inner, "X"));

    Globals::SetDefaultObjectLightLayer(root);
    EXPECT_EQ(inner->Layer() - root->Layer(), 9);
    EXPECT_EQ(inner->GetComponent<Renderer>()->RenderingLayerMask(), 3u);
}

TEST_F(SceneHelpers, AnAnimationSequenceWaitsShowsPlaysAndHides) {
    RegisterTypes<WorldSpeed>();
    WorldSpeed::OnBeforeSceneLoadRuntimeMethod();
    const auto node =
        Spawn("{active: false, Animator: {states: {Rest: {}, Grow: {tracks: {scale: {0: 2, 1: 5}}}}}}");
    // The routine runs on a second node, because the animated one starts inactive and is switched
    // off again at the end.
    Component& host = Spawn("{}")->RequireRect();
    host.StartRoutine(CommonUtil::PlayAnimSeq(node, "Grow", 0.49f, 0.09f));
    Step(2);
    EXPECT_FALSE(node->ActiveSelf());
    // The node still waits after 2 steps, has grown past 3 after 17 and is hidden by the 18th.
    Step(15);
    EXPECT_GT(node->LocalScale().x, 3);
    Step();
    EXPECT_FALSE(node->ActiveSelf());

    // Stopped at time 0, the track holds its first key, so five steps later the scale is still 2.
    CommonUtil::StopAnim(node, "Grow", 0);
    Step(5);
    EXPECT_EQ(node->LocalScale().x, 2);
    // Half way along the track gives 2 + 0.5 x 3 = 3.5.
    CommonUtil::SetAnimRate(node, 0.5f, 0);
    Step();
    EXPECT_FLOAT_EQ(node->LocalScale().x, 3.5f);
}

TEST_F(SceneHelpers, RectanglesAreMeasuredFromTheirBottomLeft) {
    // Scale 2 makes the size 40 by 20. Around the centre 100, 50 the bottom left corner is then
    // 80, 40.
    const auto rect = Spawn("{scale: 2, rect: {position: [100, 50], size: [20, 10]}}")->GetRect();
    EXPECT_EQ(RectTransformExtensions::GetWorldRect(*rect), (Rect{80, 40, 40, 20}));
    EXPECT_EQ(RectTransformExtensions::GetScreenRect(*rect, nullptr), (Rect{80, 40, 40, 20}));
}

TEST(ShiftJis, PacksTwoBytesToACodeAndRecordsNeedEnoughBytes) {
    using testing::ElementsAre;
    // The first byte goes into the high half: 82 A0 becomes 0x82A0. Shift_JIS has no é, so '?'
    // takes its place, and an odd last byte is padded with zero.
    EXPECT_THAT(*CommonUtil::ConvStringToUshorts("あé"), ElementsAre(0x82A0, '?' << 8));
    // Three bytes fill two codes, so the padding zero comes back as a fourth character.
    EXPECT_EQ(CommonUtil::ConvUshortsToString(*CommonUtil::ConvStringToUshorts("ABC")),
              std::string("ABC\0", 4));
    EXPECT_FALSE(CommonUtil::ConvStringToUshorts(""));

    // In little-endian order the bytes are 04 03 02 01. Offset 2 reads 02 01, which is 0x0102, and
    // offset 3 leaves one byte, too few for the type.
    const std::vector<uint8_t> bytes = CommonUtil::StructToBytes<uint32_t>(0x01020304);
    EXPECT_EQ(CommonUtil::BytesToStruct<uint16_t>(bytes, 2), 0x0102);
    EXPECT_FALSE(CommonUtil::BytesToStruct<uint16_t>(bytes, 3));
}

}  // namespace
