// Lights, fades, post effects, sound and interface.
#include "app/FadeMgr.h"
#include "engine/render/PostEffects.h"
#include "sound/SoundManager.h"
#include "staging/clips/ClipTest.h"

using namespace engine;
using QelEngineBase::SoundManager;
using test::IsAt;

namespace {

// Adds access to the stage's own lights, whose values the light clips change and must give back.
class SceneClipsTest : public test::ClipTest {
protected:
    // Returns the live component, so a reference kept by a test sees later changes. The node and
    // its light must exist, as neither result is checked.
    Light& StageLight(std::string_view name) { return *m_Stage->Search(name)->GetComponent<Light>(); }
};

TEST_F(SceneClipsTest, DirectionalLightsComeBackAfterTheLastClipOfARunAndAfterAForcedStop) {
    const Light& sub = StageLight("Directional_sub");
    Begin(
        R"(LightParam: [{at: 1, to: 2, m_TargetType: Sub, m_Intensity: 2}, {at: 2, to: 3, m_TargetType: Sub, m_Intensity: 3},
                          {at: 5, m_TargetType: Sub, m_Intensity: 4}],
             LightRot: [{at: 1, to: 3, m_Rot: [20, 0, 0]}, {at: 5, m_Rot: [40, 0, 0]}])");
    // The two LightParam clips touch at 2, where the value goes straight from 2 to 3. At 3.5 no
    // clip is running, so the light's own 0.5 and pitch 0 are back, and the clips at 5 start a
    // second run.
    const struct {
        double time;
        float intensity, pitch;
    } moments[] = {{0, 0.5f, 0}, {1, 2, 20}, {2, 3, 20}, {3.5, 0.5f, 0}, {5, 4, 40}};
    for (const auto& [time, intensity, pitch] : moments) {
        Seek(time);
        EXPECT_EQ(sub.Intensity(), intensity) << time;
        EXPECT_THAT(sub.Node()->LocalEuler(), IsAt(pitch, 0, 0)) << time;
    }
    // Stops inside the clips at 5, which have not ended by themselves, so the stop has to do the
    // restoring.
    StopByForce();
    EXPECT_EQ(sub.Intensity(), 0.5f);
    EXPECT_THAT(sub.Node()->LocalEuler(), IsAt(0, 0, 0));
}

TEST_F(SceneClipsTest, AResetRestoresOnlyWhatItsSettingsAsk) {
    Begin("LightReset: {at: 1, m_Settings: [{m_ResetRot: false}, {m_ResetIntensity: false}]}");
    Light &main = StageLight("Directional_main"), &sub = StageLight("Directional_sub");
    // Changed after Begin and outside the sequence, so a 9 that is still there later was left
    // alone by the reset. The first settings entry belongs to the main light and the second to the
    // sub light.
    for (Light* light : {&main, &sub}) {
        light->SetIntensity(9);
        light->Node()->SetLocalEuler({9, 0, 0});
    }
    Seek(1);
    EXPECT_EQ(main.Intensity(), 1.5f);
    EXPECT_THAT(main.Node()->LocalEuler(), IsAt(9, 0, 0));
    EXPECT_EQ(sub.Intensity(), 9);
    EXPECT_THAT(sub.Node()->LocalEuler(), IsAt(0, 0, 0));

    // The stop restores the rotation as well, even though it was changed again after the reset
    // clip had acted.
    sub.Node()->SetLocalEuler({9, 0, 0});
    StopByForce();
    EXPECT_THAT(sub.Node()->LocalEuler(), IsAt(0, 0, 0));
}

TEST_F(SceneClipsTest, ABorrowedPointLightIsItsGroupsObjectAndEndsUpHidden) {
    // Must exist before Begin, with the index 1 of the clip in its name. The second group asks for
    // index 0, which the stage lacks, and that is the line taken below.
    const auto lamp = Spawn("{name: CHARA_Point01, active: false, Light: {}}", m_Stage);
    Begin(
        R"(Lamp: {CharacterPointLight: {to: 1, m_TargetIndex: 1, m_Position: [1, 2, 3]}, ObjectWorldPos: {at: 2, m_WorldPos: 5}},
             CharacterPointLight: {})");
    EXPECT_EQ(m_Log.Take("キャラクター用ポイントライトがありません。:0:CHARA_Point00"), 1);
    EXPECT_THAT(lamp->Position(), IsAt(1, 2, 3));
    Seek(2);
    EXPECT_TRUE(lamp->ActiveSelf());
    // The light clip ended at 1, yet the lamp is still lit and is still the object that the
    // group's other clip moves. The single number 5 fills all three axes.
    EXPECT_THAT(lamp->Position(), IsAt(5, 5, 5));
    StopByForce();
    EXPECT_FALSE(lamp->ActiveSelf());
}

TEST_F(SceneClipsTest, ACreatedPointLightShinesOnlyDuringItsClipAndOnWhatItShould) {
    const auto temporary = Spawn("name: TemporaryObjects");
    Begin(R"(CreatePointLight: [
        {at: 1, to: 2, m_Color: {m_EndValue: [1, 0, 0], m_ChangeTime: 1, m_Curve: linear}, m_Range: {m_StartValue: 4, m_EndValue: 8}},
        {m_ToStage: false}, {m_ToCharacter: false}, {m_ToStage: false, m_ToCharacter: false}])");
    // Includes inactive nodes, because the first light is off until its clip starts at 1.
    const auto lights = temporary->GetComponentsInChildren<Light>(Inactive::Include);
    std::vector<uint32_t> masks;
    for (const auto& light : lights) masks.push_back(light->CullingMask());
    // In the order of the clips: with both targets on, the mask has all bits set; without the
    // stage only bit 9 remains, without characters only bit 0, and without both nothing.
    ASSERT_THAT(masks, testing::ElementsAre(~0u, 1u << 9, 1u, 0u));

    const Ref<Light> light = lights[0];
    EXPECT_FALSE(light->IsActiveAndEnabled());
    Seek(1.5);
    EXPECT_TRUE(light->IsActiveAndEnabled());
    // Half of the one-second change has passed, so the color is midway from white to red. The
    // range has no change time and is still at its start value 4.
    EXPECT_EQ(light->GetColor(), (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(light->Range(), 4);
    EXPECT_THAT(light->Node()->Position(), IsAt(0, 1, 0));
    Seek(2);
    EXPECT_FALSE(light->IsActiveAndEnabled());
    StopByForce();
    EXPECT_EQ(temporary->ChildCount(), 0);
}

TEST_F(SceneClipsTest, AFadeOutlastsItsClipIfItIsCompleteOrIsToContinue) {
    // A fade of 0.1 seconds is complete before its clip ends and stays. One of 1 second is only
    // half done after the steps below, so it is dropped at the clip's end unless it is told to
    // continue.
    const struct {
        const char* settings;
        bool stays;
        const char* lifter;
    } cases[] = {{"m_FadeTime: 0.1", true, "FadeIn"},
                 {"m_FadeTime: 1", false, "FadeClear"},
                 {"m_FadeTime: 1, m_FadeContinue: true", true, "FadeClear"}};
    for (const auto& [settings, stays, lifter] : cases) {
        SCOPED_TRACE(settings);
        Begin(fmt::format("FadeOut: {{to: 1, {}}}, {}: {{at: 2}}", settings, lifter));
        StepSeconds(0.5f);
        EXPECT_TRUE(FadeMgr::IsProd(FadeMgr::PRIO::_BG_BOTTOM));
        Seek(1);
        // Gives a continued fade the time to finish before the check.
        StepSeconds(1);
        EXPECT_EQ(FadeMgr::IsProd(FadeMgr::PRIO::_ALL), stays);
        Seek(2);
        StepSeconds(1);
        EXPECT_FALSE(FadeMgr::IsProd(FadeMgr::PRIO::_ALL));
    }
}

TEST_F(SceneClipsTest, PostEffectsLastToTheEndOfTheSequence) {
    // Read before Begin, as the clips change the blended value. Switching Bloom off must lead back
    // to this one.
    const float ownBloom = Volume::Blended<Bloom>().intensity.value;
    Begin(R"(PostEffectBloom: {to: 1, m_Threshold: 2, m_Intensity: 3, m_Scatter: 0.25},
             PostEffectColorAdjustments: {to: 1, m_PostExposure: 1, m_Contrastf: 2, m_HueShift: 3, m_Saturation: 4},
             PostEffectDepthOfField: {to: 1, m_GaussianStart: 5, m_GaussianEnd: 6},
             PostEffectActive: {at: 2, m_Bloom: OFF, m_DepthOfField: ON})");
    Seek(1.5);
    const auto bloom = Volume::Blended<Bloom>();
    EXPECT_THAT(Vector3(bloom.threshold.value, bloom.intensity.value, bloom.scatter.value), IsAt(2, 3, 0.25));
    // The depth of field clip has run, but its values do not show until the effect is switched on
    // at 2.
    EXPECT_NE(Volume::Blended<DepthOfField>().gaussianStart.value, 5);

    Seek(2);
    const auto color = Volume::Blended<ColorAdjustments>();
    const auto depth = Volume::Blended<DepthOfField>();
    EXPECT_EQ(Volume::Blended<Bloom>().intensity.value, ownBloom);
    EXPECT_THAT(Vector3(color.contrast.value, color.hueShift.value, color.saturation.value), IsAt(2, 3, 4));
    EXPECT_THAT(Vector3(depth.gaussianStart.value, depth.gaussianEnd.value, depth.gaussianMaxRadius.value),
                IsAt(5, 6, 0.837f));
    StopByForce();
    EXPECT_EQ(Volume::Blended<ColorAdjustments>().saturation.value, 0);
}

TEST_F(SceneClipsTest, ACreatedVolumeIsWeighedAlongItsCurveAndCanBeAnimated) {
    AddDocument("Grey.template",
                "{name: Grey, Volume: {weight: 0.5, profile: {effects: [{type: ColorAdjustments, saturation: "
                "-80}]}}}");
    // The volume has saturation -80 and weight 0.5, and is read one second into a clip of four. A
    // curve without m_UseAnimationSetting is ignored: -80 * 0.5 = -40. The setting without a curve
    // gives full weight, -80. A linear curve linked to the clip's length has reached 1/4, so -20.
    // The animation has brought saturation to 20 after one of its two seconds, and the weight of
    // 0.5 makes that 10.
    const std::pair<const char*, float> cases[] = {
        {"m_AnimationCurve: linear}", -40},
        {"m_UseAnimationSetting: true}", -80},
        {"m_UseAnimationSetting: true, m_AnimationCurve: linear, m_LinkToClipDuration: true}", -20},
        {"}, PostEffectVolumeAnimation: {at: 1, m_AnimationClip: {tracks: "
         "{Volume.ColorAdjustments.saturation: {0: 0, 2: 40}}}}",
         10}};
    const auto saturation = [] { return Volume::Blended<ColorAdjustments>().saturation.value; };
    for (const auto& [rest, expected] : cases) {
        SCOPED_TRACE(rest);
        // The text in rest closes the clip's own brace, which lets the last case add a second
        // track to the group.
        Begin(fmt::format("Look: {{PostEffectVolumeCreate: {{at: 1, to: 5, m_Volume: Grey.template, {}}}",
                          rest));
        EXPECT_EQ(saturation(), 0);
        Seek(2);
        EXPECT_FLOAT_EQ(saturation(), expected);
        Seek(5);
        EXPECT_EQ(saturation(), 0);
    }
    Begin("Look: {PostEffectVolumeCreate: {m_UseAnimationSetting: true}}");
    EXPECT_EQ(m_Log.Take("Objectが登録されていません:Group[Look] in Test"), 1);
}

TEST_F(SceneClipsTest, SoundsStopWhenTheirSettingsSay) {
    constexpr int kCritical = 112;
    SoundManager& sound = *SoundManager::I();
    sound.LoadSE(kCritical);
    // The sound has to be loaded before the first case, or a missing y could just mean that
    // loading was not done.
    ASSERT_TRUE(StepUntil([&] { return sound.IsLoadEndSE(); }));

    // A clip without an end is still running at 1, so OnEndClip takes effect there with the stop.
    // Under Keep, SE_SE_sync_critical starts nothing by itself, but it takes over a sound that is
    // already playing and ends it with its own clip. The voice clip plays on in spite of
    // OnEndClip.
    const struct {
        const char* tracks;
        const char* heard;  ///< During the clip, after it, and after the sequence.
    } cases[] = {
        {"SoundSeIDPlay: {to: 1, m_SoundID: SE_sync_critical}", "yyy"},
        {"SoundSeIDPlay: {to: 1, m_SoundID: SE_sync_critical, m_StopTiming: OnEndClip}", "ynn"},
        {"SoundSeIDPlay: {m_SoundID: SE_sync_critical, m_StopTiming: OnEndClip}", "yyn"},
        {"SoundSeIDPlay: {to: 1, m_SoundID: SE_sync_critical, m_StopTiming: OnEndTimeline}", "yyn"},
        {"SoundSeIDPlay: {m_SoundID: SE_sync_critical, m_SameIDControl: Restart}", "yyy"},
        {"SoundSeIDPlay: {m_SoundID: SE_SE_sync_critical, m_SameIDControl: Keep}", "nnn"},
        {"SoundSeIDPlay: [{m_SoundID: SE_sync_critical}, {to: 1, m_SoundID: SE_SE_sync_critical, "
         "m_SameIDControl: Keep, m_StopTiming: OnEndClip}]",
         "ynn"},
        {"SoundVoiceIDPlay: {to: 1, m_SoundID: SE_sync_critical, m_StopTiming: OnEndClip}", "yyy"},
        {"SoundSeIDPlay: {m_SoundID: SE_sync_critical}, SoundIDStop: {at: 1, m_SoundID: SE_sync_critical}",
         "ynn"}};
    for (const auto& [tracks, expected] : cases) {
        std::string heard;
        const auto listen = [&] { heard += sound.IsPlayingSE(kCritical) ? 'y' : 'n'; };
        Begin(tracks);
        listen();
        Seek(1);
        listen();
        StopByForce();
        listen();
        EXPECT_EQ(heard, expected) << tracks;
        // Some cases leave the sound playing after the sequence, and the next one would hear it.
        sound.StopSE(kCritical);
    }
}

TEST_F(SceneClipsTest, MusicPlaysOnUntilAClipThatCanStopIt) {
    // The first three cases stop the music by a stop clip, by a music clip without an ID and by a
    // second ID clip that ends. The clips in the last case must all leave it playing, including a
    // stop by ID and a volume of 0.
    const std::pair<const char*, bool> cases[] = {
        {"SoundBgmAllStop: {at: 1, to: 2}", false},
        {"SoundBgmPlay: {at: 1, to: 2}", false},
        {"SoundBgmIDPlay#2: {at: 1, to: 2, m_SoundID: PLOX_BGM_0001, m_StopTiming: OnEndClip}", false},
        {R"(SoundIDStop: {at: 1, m_SoundID: PLOX_BGM_0001}, SoundBgmVolume: {at: 1, m_Volume: 0}, SoundSePlay: {to: 2},
            SoundVoicePlay: {to: 2}, SoundBgmPlayReturn: {at: 1, m_SoundID: PLOX_BGM_0002}, TestStagePointLight: {m_ActiveTargets: [1]},
            ObjectAnimationName: {m_AnimName: Idle})",
         true}};
    for (const auto& [tracks, playsOn] : cases) {
        Begin(fmt::format("SoundBgmIDPlay: {{to: 1, m_SoundID: PLOX_BGM_0001}}, {}", tracks));
        // Waits for the music to start, since otherwise a case that expects silence could pass
        // without testing anything.
        ASSERT_TRUE(StepUntil([] { return SoundManager::I()->IsPlayingBGM(10000); }, 30));
        Seek(1);
        Seek(2);
        EXPECT_EQ(SoundManager::I()->IsPlayingBGM(10000), playsOn) << tracks;
    }
}

TEST_F(SceneClipsTest, ACharacterSpeaksForTheClipsTargetOrTheTracksOrItsGroup) {
    constexpr int kFirstLine = 38, kSecondLine = 39;
    UseActor("{name: Actor, TolvanModel: {m_CommonVoices: [PLOX_VOICE_0001, PLOX_VOICE_0002]}}");
    BeginHero("SoundCharacterVoicePlay: {at: 1, m_CommonVoiceType: {m_Str: Ikigomi01}}", R"(
        SoundCharacterVoicePlay: {m_DefaultGroupTrack: Hero, clips: [
            {at: 2}, {at: 3, m_TargetGroupTrackName: Nobody, m_CommonVoiceType: {m_Str: Ikigomi01}}]})");
    for (const auto& [time, line] : {std::pair{1, kSecondLine}, {2, kFirstLine}, {3, kFirstLine}}) {
        Seek(time);
        Step(5);
        EXPECT_TRUE(SoundManager::I()->IsPlayingVoice(line)) << time;
    }
}

TEST_F(SceneClipsTest, AGroupShowsItsFirstInterfaceTemplateDuringEachOfItsClips) {
    AddDocument("Title.template", "{name: Title, rect: {}}");
    AddDocument("Other.template", "{name: Other, rect: {}}");
    Begin(
        "Banner: {UIPlayCommon: [{to: 1, m_Object: Title.template}, {at: 2, m_Object: Other.template}]}, "
        "Empty: {UIPlayCommon: {}}");
    const auto title = SequencerNode("Title");
    EXPECT_TRUE(title->ActiveInHierarchy());
    Seek(1);
    EXPECT_FALSE(title->ActiveInHierarchy());
    Seek(2);
    // This clip names Other.template, but the group shows the object made from its first clip
    // again, and Other is not created.
    EXPECT_TRUE(title->ActiveInHierarchy());
    EXPECT_FALSE(SequencerNode("Other"));
    StopByForce();
    EXPECT_FALSE(title);
}

}  // namespace
