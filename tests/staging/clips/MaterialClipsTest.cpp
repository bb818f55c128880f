/*
 * Checks clips that tint, fade or swap the materials of a staged actor, and above all what they
 * leave behind. Each test builds a sequence around the group Hero or the sky, seeks to chosen
 * times and reads the materials in the renderers' slots. A change can end in two ways, by its clip
 * running out or by a forced stop, and both have to give back the former colours and materials
 * unless the clip is told to keep them.
 */
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "staging/clips/ClipTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

testing::Matcher<Color> Is(float r, float g, float b, float a = 1.0f) {
    return testing::ResultOf(
        [](Color color) {
            return std::array{color.r, color.g, color.b, color.a};
        },
        testing::Pointwise(testing::FloatNear(1e-4f), std::array{r, g, b, a}));
}

class MaterialClipsTest : public test::ClipTest {
protected:
    void SetUp() override {
        ClipTest::SetUp();
        for (const char* name : {"Skin", "Body_A", "MAT_EYE", "Gold"}) {
            AddDocument(fmt::format("{}.material", name),
                        "{shader: Shaders/Toon.shader, properties: {_BaseColor: [0.5, 0.25, 0], _RimPower: "
                        "2, _EmissionColor: [0, 0, 1]}}");
        }
        // The odd one out: another shader, no _RimPower and channels above 1, on a node that is
        // inactive.
        AddDocument("Flat.material", "{shader: Shaders/Unlit.shader, properties: {_BaseColor: [2, 1, 0]}}");
        UseActor(R"(
            name: Actor
            children:
              - {name: Body, MeshRenderer: {materials: [Skin.material, Body_A.material, MAT_EYE.material]}}
              - {name: Cape, active: false, MeshRenderer: {materials: [Flat.material]}})");
    }

    // Looked up anew for each check, because a swap clip puts other materials into the slots.
    const MaterialList& MaterialsOf(std::string_view node) {
        return m_Actor->Search(node)->GetComponent<Renderer>()->SharedMaterials();
    }
    Color Base(std::string_view node = "Body", int slot = 0) {
        return MaterialsOf(node).at(slot)->GetColor("_BaseColor");
    }

    std::vector<std::string> Names(std::string_view node = "Body") {
        std::vector<std::string> names;
        for (const auto& material : MaterialsOf(node)) names.push_back(material->Name());
        return names;
    }
};

TEST_F(MaterialClipsTest, EveryTintIsUndoneByItsEndAndByAForcedStopUnlessItIsKept) {
    // The strings leave their last brace open for the times and m_KeepChange added below. From the
    // own colour (0.5, 0.25, 0), brightness 0.2 gives (0.1, 0.05, 0). Intensity 1 doubles the
    // channels after rounding them to steps of 1/255: 0.5 becomes 128 and then 256, 0.25 becomes
    // 64 and then 128.
    const std::pair<const char*, Color> tints[] = {
        {"ObjectColor: {m_BaseColor: {m_Color: [0, 0, 4]}", {0, 0, 4, 1}},
        {"ObjectColorIntensity: {m_BaseIntensity: {m_Value: 1}", {256 / 255.0f, 128 / 255.0f, 0, 1}},
        {"ObjectStageFade: {m_FadeParam: {m_Brightness: 0.2}", {0.1f, 0.05f, 0, 1}},
        {"ObjectChangeMaterial: {m_Settings: [{m_BaseColor: {m_IsChange: true}}]", Color::White()}};
    const Color own = Base();
    for (const auto& [clip, tint] : tints) {
        for (const bool keep : {false, true}) {
            for (const bool cut : {false, true}) {
                SCOPED_TRACE(fmt::format("{} keep {} cut {}", clip, keep, cut));
                BeginHero(fmt::format("{}, at: 1, to: 2, m_KeepChange: {}}}", clip, keep));
                EXPECT_EQ(Base(), own);
                Seek(1.75);
                EXPECT_THAT(Base(), Is(tint.r, tint.g, tint.b));
                const Color left = keep ? tint : own;
                if (!cut) {
                    Seek(3);
                    EXPECT_THAT(Base(), Is(left.r, left.g, left.b));
                }
                StopByForce();
                EXPECT_THAT(Base(), Is(left.r, left.g, left.b));
                // A kept tint outlives its sequence and would pass for the own colour in the next
                // round.
                for (const auto& material : MaterialsOf("Body")) material->SetColor("_BaseColor", own);
            }
        }
    }
}

TEST_F(MaterialClipsTest, AColorFollowsItsCurveOnTheMaterialsThatQualify) {
    // At 1 s the colour is halfway through its 2 s: red from 0.5 to 1.5 gives 1, alpha from 1 to 0
    // gives 0.5. The rim's curve is stretched over the clip's 4 s, so it reads 0.5 there and 2 + 8
    // * 0.5 = 6. At 3 s it reads 1.5, but the value stops at the target of 10.
    BeginHero(
        R"(ObjectColor: {to: 4, m_BaseColor: {m_Color: [1.5, 0.25, 0, 0], m_AnimationCurve: linear, m_ChangeTime: 2},
                     m_RimPower: {m_IsChange: true, m_Value: 10, m_AnimationCurve: {0: 0, 1: 2}, m_LinkToClipDuration: true}})");
    Seek(1);
    EXPECT_THAT(Base(), Is(1, 0.25, 0, 0.5));
    EXPECT_FLOAT_EQ(MaterialsOf("Body")[0]->GetFloat("_RimPower"), 6);
    EXPECT_THAT(Base("Cape"), Is(2, 1, 0)) << "it has no rim";
    Seek(3);
    EXPECT_FLOAT_EQ(MaterialsOf("Body")[0]->GetFloat("_RimPower"), 10);
    Seek(4);
    EXPECT_THAT(Base(), Is(1.5, 0.25, 0, 0)) << "the clip covers its own end";

    // The material name matches by its beginning: Body finds Body_A in slot 1 and leaves MAT_EYE
    // alone.
    BeginHero("ObjectColor: {m_TargetMaterialName: Body}, ObjectColorIntensity: {m_TargetNodeName: Cape}");
    EXPECT_THAT(Base("Body", 1), Is(1, 1, 1));
    EXPECT_THAT(Base("Body", 2), Is(0.5, 0.25, 0));
    EXPECT_THAT(Base("Cape"), Is(382 / 255.0f, 192 / 255.0f, 0));
}

TEST_F(MaterialClipsTest, TheSkyFadesEvenWithoutAnObject) {
    // A clone, so that the fade does not touch the actor's own Skin. The unknown tag listed first
    // must not keep _BaseColor from fading.
    const auto sky = Environment::Current().sky = MaterialsOf("Body")[0]->Clone();
    Begin("ObjectStageFade: {m_SkyboxColorTags: [_Nope, _BaseColor]}");
    Seek(0.25);
    EXPECT_THAT(sky->GetColor("_BaseColor"), Is(0.375, 0.1875, 0));
    StopByForce();
    EXPECT_THAT(sky->GetColor("_BaseColor"), Is(0.5, 0.25, 0));
}

TEST_F(MaterialClipsTest, EyesGlowToTheEndOfTheClipOrOfTheSequence) {
    const auto glow = [&] { return MaterialsOf("Body")[2]->GetColor("_EmissionColor"); };
    // The first clip gives the blue back at its end. The second has m_IsEndReset off, so its red
    // lasts beyond 3 s until the sequence stops.
    BeginHero("ObjectEyeEmissionColor: [{to: 1}, {at: 2, to: 3, m_Color: [3, 0, 0], m_IsEndReset: false}]");
    EXPECT_THAT(glow(), Is(1, 1, 1));
    Seek(1);
    EXPECT_THAT(glow(), Is(0, 0, 1));
    Seek(2);
    Seek(4);
    EXPECT_THAT(glow(), Is(3, 0, 0));
    StopByForce();
    EXPECT_THAT(glow(), Is(0, 0, 1));
}

TEST_F(MaterialClipsTest, ASwapTakesTheSlotsFromTheFirstMatchAndGivesAllBack) {
    // Body first matches slot 1, and the swap runs from there to the last slot, so MAT_EYE is
    // replaced as well. _Gloss goes from 4 to 8 in 2 s, which makes 5 at 0.5 s.
    BeginHero(R"(ObjectChangeMaterial: [
        {to: 1, m_Settings: [{
            m_TargetNodeSettings: [{m_TargetMaterialName: Body, m_ChangeMaterial: Gold.material}],
            m_ShaderValues: [{m_IsChange: true, m_Tag: _Gloss, m_UseStartValue: true, m_StartValue: 4, m_EndValue: 8,
                              m_AnimationCurve: linear, m_ChangeTime: 2}]}]},
        {at: 1, m_Settings: [{m_TargetNodeSettings: [{m_TargetNodeName: Cape, m_ChangeMaterial: Skin.material}]}]}])");
    Seek(0.5);
    EXPECT_THAT(Names(), ElementsAre("Skin", "Gold", "Gold"));
    // Held on to because the slots no longer lead to this material once the swap ends, and its
    // value must be undone too.
    const auto gold = MaterialsOf("Body")[1];
    EXPECT_FLOAT_EQ(gold->GetFloat("_Gloss"), 5);
    Seek(1);
    EXPECT_THAT(Names(), ElementsAre("Skin", "Body_A", "MAT_EYE"));
    EXPECT_THAT(Names("Cape"), ElementsAre("Skin"));
    EXPECT_EQ(gold->GetFloat("_Gloss"), 0);
    StopByForce();
    EXPECT_THAT(Names("Cape"), ElementsAre("Flat"));
}

TEST_F(MaterialClipsTest, AnEndingSwapLeavesTheRenderersThatASiblingHasTakenOver) {
    BeginHero(R"(ObjectChangeMaterial: [
        {to: 2, m_Settings: [{m_TargetNodeSettings: [{m_ChangeMaterial: Gold.material}]}]},
        {at: 1, m_Settings: [{m_TargetNodeSettings: [{m_TargetNodeName: Cape, m_ChangeMaterial: Skin.material}]}]}])");
    Seek(1);
    // The first clip, which had taken both renderers, is over. It must restore Body but not put
    // Flat back on Cape, which the second clip now holds.
    Seek(2.5);
    EXPECT_THAT(Names("Cape"), ElementsAre("Skin"));
    EXPECT_THAT(Names(), ElementsAre("Skin", "Body_A", "MAT_EYE"));
}

TEST_F(MaterialClipsTest, WrongNamesAreReportedAndTheSwapStillHappens) {
    // Fl is the beginning of Flat, which the entry for Cape already covers, hence the report of a
    // duplicate. _BaseColor exists but is a colour, so it is missing as a plain value.
    BeginHero(R"(ObjectColor: {m_TargetNodeName: Nope}, ObjectColorIntensity: {m_TargetNodeName: Nope},
        ObjectChangeMaterial: {m_Settings: [
            {m_TargetNodeSettings: [{m_TargetNodeName: Cape}, {m_TargetNodeName: Nope}, {m_TargetMaterialName: Fl}]},
            {m_TargetNodeSettings: [{m_TargetNodeName: Cape}], m_ShaderValues: [{m_IsChange: true, m_Tag: _BaseColor}]},
            {m_TargetNodeSettings: [{m_TargetNodeName: Cape, m_ChangeMaterial: Gold.material}],
             m_ShaderColors: [{m_IsChange: true, m_Tag: _Nope}]}]})");
    // The sequence is really named Test1; the expected text ends at the part its name shares with
    // others.
    for (const char* text :
         {"カラー設定適用先ノードがありません。[Nope]", "色の強さ設定適用先ノードがありません。[Nope]",
          "マテリアル変更適用先ノードがありません。[Nope]", "変更適用先マテリアルが重複しています。[][Fl]",
          "指定の名前のシェーダパラメータがありません。[_BaseColor] at [Cape]",
          "指定の名前のシェーダカラーがありません。[_Nope] at [Cape]"}) {
        EXPECT_EQ(m_Log.Take(fmt::format("{} in Group[Hero][Actor] in Test", text)), 1) << text;
    }
    EXPECT_THAT(Names("Cape"), ElementsAre("Gold"));
}

}  // namespace
