
/*
 * Plays music, effects and voices through the sound manager and the audio player beneath it, and
 * judges them by the mixed samples that come out. Mix steps the given number of frames and returns
 * their sound, and VolumeOf compares it with a clip's own samples, from a given frame on, to tell
 * how loud that clip is. The frame counts in a test therefore add up: each Step and Mix moves the
 * sounds on, and a later VolumeOf must start where they have got to. Expected errors are taken
 * from the log by their text and counted.
 */
#include "SoundTest.h"
#include "content/QelPackageLoader.h"
#include "engine/base/Clocks.h"
#include "engine/base/Random.h"
#include "engine/media/AudioMixer.h"
#include "engine/scene/Template.h"
#include "sound/CharacterSound.h"
#include "sound/MixerChannel.h"

using namespace engine;
using QelEngineBase::QelEngineAudioPlayer;

namespace {

constexpr int kHum = SoundNo::PLOX_SE_0034;
constexpr int kBattleMusic = SoundNo::PLOX_BGM_0003;
constexpr int kGotIt = SoundNo::PLOX_VOICE_0034;
constexpr int kHurry = SoundNo::PLOX_VOICE_0027;

class SoundManagerTest : public SoundTest {
protected:
    static QelEngineAudioPlayer& Pool() { return *QelEngineAudioPlayer::I(); }

    // Waits until loading ends, since effects asked for earlier are not heard.
    void LoadEffects() {
        Sound().LoadSoundGroup("SE_GROUP_STATIC");
        ASSERT_TRUE(StepUntil([] { return Sound().IsLoadEnd(); }));
    }

    /// Steps until the voice task has ended, and gives the mix from its first sound on.
    std::vector<float> HearVoice() {
        // The first frame runs regardless, because a queued voice is not yet playing when this is
        // called. The loop ends between two queued voices, so each call gives one voice. Silence
        // before it is dropped, which lines the result up with the clip's start; a voice that is
        // not heard at all gives an empty vector. The 200 frames stop a voice that does not end,
        // and the check after the loop then fails. At most kAudioRate * 2 / 3 samples are kept.
        std::vector<float> heard;
        for (int frame = 0; frame < 200 && (frame == 0 || Sound().IsPlayingVoice()); ++frame) {
            const std::vector<float> mix = Mix(1);
            if (!heard.empty() || !IsSilent(mix)) heard.insert(heard.end(), mix.begin(), mix.end());
        }
        EXPECT_FALSE(Sound().IsPlayingVoice());
        heard.resize(std::min<size_t>(heard.size(), kAudioRate * 2 / 3));
        return heard;
    }
};

// The table's 213 rows are numbered 0 to 212; the four numbers from 10000 are looked up as well,
// though they are not part of that count. Looking up by file and by name must lead back to the
// same number, so no two sounds tested may share either. An unlisted file gives -1, and SE_NO_NONE
// gives no row.
TEST_F(SoundManagerTest, EveryRowLoadsAndIsFoundByItsFileAndName) {
    const SoundTable catalogue = Sound().GetSoundData();
    ASSERT_EQ(catalogue.Rows().size(), 213);
    std::vector<int> numbers{10000, 10001, 10002, 10003};
    for (int number = 0; number < 213; ++number) numbers.push_back(number);
    for (const int number : numbers) {
        const SoundData row = Sound().TryGetSoundInfo(number).value();
        SCOPED_TRACE(row.SoundName);
        EXPECT_EQ(Sound().GetId(row.SoundFile), number);
        EXPECT_EQ(Sound().GetId_FromName(row.SoundName), number);
        const auto clip = ClipOf(number);
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->Length(), 0.1f);
        // Flows wait for voices.
        if (row.SoundType == SoundNo::TYPE::VOICE) {
            EXPECT_LT(clip->Length(), 3.5f);
        }
    }
    EXPECT_EQ(Sound().GetSoundPath(SoundNo::SE_sync_act_bakuhatsu).Text(), "Sounds/SE/SE_act_bakuhatsu.wav");
    EXPECT_EQ(Sound().GetId(ASSET_PATH("Sounds/Unlisted.wav", false)), -1);
    EXPECT_FALSE(Sound().TryGetSoundInfo(SoundNo::SE_NO_NONE));
}

// The time scale is 0 throughout, so a fade on game time would not move. The figures fit 30 frames
// a second: frames 14 to 17 are about half of the 1 second fade, and half of this music's volume
// of 0.5 is 0.25. The last argument of VolumeOf is how many frames the music has played, such as
// 14 + 3 + 23 = 40.
TEST_F(SoundManagerTest, MusicCrossFadesInUnscaledTime) {
    const auto battle = ClipOf(kBattleMusic);
    const auto title = ClipOf(SoundNo::PLOX_BGM_0001);
    FrameClock::SetTimeScale(0);
    Sound().PlayBGM(kBattleMusic, true, 1.0f, false);
    Step(14);
    EXPECT_NEAR(VolumeOf(*battle, Mix(3), 14), 0.25f, 0.02f);
    Step(23);
    Sound().PlayBGM(kBattleMusic, true, 5.0f, false);  // It plays already, and is left alone.
    EXPECT_NEAR(VolumeOf(*battle, Mix(5), 40), 0.5f, 0.005f);

    Sound().PlayBGM(SoundNo::PLOX_BGM_0001, true, 2.0f, false);
    EXPECT_FALSE(Sound().IsPlayingBGM(kBattleMusic));
    // After 25 frames the next 10 lie around the middle of the 2 second fade. The old music is
    // down to half of its 0.5 and has played 45 + 25 = 70 frames, while the new one is already
    // near its full volume.
    Step(25);
    const std::vector<float> both = Mix(10);
    EXPECT_NEAR(VolumeOf(*battle, both, 70), 0.25f, 0.08f);
    EXPECT_NEAR(VolumeOf(*title, both, 25), 1, 0.15f);
    Step(30);
    EXPECT_NEAR(VolumeOf(*title, Mix(5), 65), 1, 0.001f);

    EXPECT_EQ(Sound().GetVolumeBGM(), 6.0f);
    // The getter gives 6 where the setter takes a fraction, hence the division. The 0.06 is heard
    // right after one step.
    Sound().SetVolumeBGM(Sound().GetVolumeBGM() / 100, 3.0f);
    Step();
    EXPECT_NEAR(VolumeOf(*title, Mix(5), 71), 0.06f, 0.001f);
    Sound().StopBGM(0);
    EXPECT_TRUE(IsSilent(Mix(1)));
}

// The mix must still match the clip at frame 760 to within 0.001, so a slip at the loop point
// would show up here as a wrong volume. StopAll leaves music alone.
TEST_F(SoundManagerTest, MusicLoopsToTheSampleAndOutlivesStopAll) {
    const auto clip = ClipOf(kBattleMusic);
    Sound().PlayBGM(kBattleMusic);
    Step(760);
    Sound().StopAll();
    EXPECT_NEAR(VolumeOf(*clip, Mix(30), 760), 0.5f, 0.001f);
}

// No frame is stepped between these calls, so each request replaces one that has not sounded yet.
// The last path is not in the table: it is logged, and it still drops the battle music that was
// waiting.
TEST_F(SoundManagerTest, MusicThatIsReplacedBeforeItsFirstFrameIsNeverHeard) {
    Sound().PlayBGM(SoundNo::PLOX_BGM_0001);
    Sound().PauseBGM();
    Sound().RestartBGM();
    Sound().PlayBGM(kBattleMusic, true, 2.0f, false);
    Sound().PlayBGM(ASSET_PATH("Sounds/Unlisted", true), true, 2.0f, false);
    EXPECT_EQ(m_Log.Take("サウンドテーブルの中に見つかりません"), 1);
    EXPECT_FALSE(Sound().IsPlayingBGM());
    EXPECT_TRUE(IsSilent(Mix(10)));
}

// Both early plays come before the group has loaded, the second while it is loading, and one
// message is expected for the two. A second request to load the group returns nothing. A voice is
// not in the group, so kGotIt stays silent as an effect.
TEST_F(SoundManagerTest, EffectsPlayOnlyWhileTheirGroupIsLoadedAndLoopAtItsVolume) {
    Sound().PlaySE(kHum);
    EXPECT_EQ(Sound().LoadSoundGroup(SoundGroup::SE_GROUP_STATIC).value().size(), 54);
    EXPECT_FALSE(Sound().LoadSoundGroup(SoundGroup::SE_GROUP_STATIC));
    Sound().PlaySE(kHum);
    EXPECT_EQ(m_Log.Take("ロードされていないリソース"), 1);
    LoadEffects();
    Sound().PlaySE(kGotIt);
    EXPECT_TRUE(IsSilent(Mix(5)));

    const auto clip = ClipOf(kHum);
    Sound().SetVolumeSEGorup(SoundGroup::SE_GROUP_STATIC, 0.5f);
    Sound().PlaySE(kHum, true);
    // 100 frames are mixed so that the loop is heard, at the group's volume of 0.5.
    EXPECT_NEAR(VolumeOf(*clip, Mix(100)), 0.5f, 0.001f);
    EXPECT_TRUE(Sound().IsPlayingSE(kHum));
    Sound().PlaySE(kHum, true);
    // The hum was started twice, and one stop must silence both. Deleting the group later stops
    // its looping sound too and keeps the next play from starting.
    Sound().StopSE(kHum);
    EXPECT_TRUE(IsSilent(Mix(1)));

    Sound().PlaySE(kHum, true);
    Sound().DeleteSoundGroup("SE_GROUP_STATIC");
    Sound().PlaySE(kHum, true);
    EXPECT_TRUE(IsSilent(Mix(5)));
    EXPECT_FALSE(Sound().IsLoadSoundGroup(SoundGroup::SE_GROUP_STATIC));
}

// At 30 frames a second, 0.49 seconds end within frame 15, so 14 frames are silent and the sound
// starts with the next. The 30 frames at time scale 0 do not count. Two equal sounds that start
// together add up, which gives a volume of 2.
TEST_F(SoundManagerTest, DelayedEffectsWaitOnGameTimeAndNeedNoGroup) {
    Sound().LoadSE(kHum);
    ASSERT_TRUE(StepUntil([] { return Sound().IsLoadEndSE(); }));
    const auto clip = ClipOf(kHum);
    Sound().PlaySEDelay(kHum, 0.49f);
    Sound().PlaySEDelay(kHum, 0.49f);
    FrameClock::SetTimeScale(0);
    EXPECT_TRUE(IsSilent(Mix(30)));
    FrameClock::SetTimeScale(1);
    EXPECT_TRUE(IsSilent(Mix(14)));
    EXPECT_NEAR(VolumeOf(*clip, Mix(10)), 2, 0.01f);
    Step(22);
    EXPECT_FALSE(Sound().IsPlayingSE(kHum));
}

// Fills each channel with a looping tone of its own pitch, so that a channel that was taken over
// shows up as a pitch gone from the mix. Channels 0 to 4 play in the voice group and the others in
// the effects group.
TEST_F(SoundManagerTest, AFullPoolTakesOverTheOldestChannelOfTheGroupOrElseOfAll) {
    const auto mixer = AssetLibrary::Get().Load<AudioMixer>("Sounds/MainAudioMixer.mixer");
    const auto pitchOf = [](int channel) { return 3000.0f + 90 * static_cast<float>(channel); };
    const auto loader = Pool().Load(Sound().GetSoundPath(kHum), 0);
    ASSERT_TRUE(StepUntil([&] { return Pool().IsLoadEnd(loader); }));
    for (int i = 0; i < QelEngineAudioPlayer::AUDIO_CHANNEL_MAX; ++i) {
        const auto group = mixer->FindGroups(i < 5 ? MixerChannel::kVoice : MixerChannel::kSE).at(0);
        EXPECT_EQ(
            Pool().PlayDirect(AudioClip::FromBytes(test::ToneWav(pitchOf(i), 0.2f)), group, true).Handle, i);
    }
    const auto silenced = [&] {
        const std::vector<float> mix = Mix(2);
        std::vector<int> channels;
        for (int i = 0; i < QelEngineAudioPlayer::AUDIO_CHANNEL_MAX; ++i) {
            if (test::Strength(mix, pitchOf(i)) < 0.5f) channels.push_back(i);
        }
        return channels;
    };

    // An unknown mixer group is refused before a channel is taken. An effect takes channel 5, the
    // oldest of its group; music has no channel in its group yet and takes channel 0, the oldest
    // of all.
    EXPECT_EQ(Pool().Play(loader, "GAME_SE_INPUT", true), QelEngineAudioPlayer::INVALID_PLAYER_ID);
    EXPECT_EQ(m_Log.Take("output=GAME_SE_INPUT"), 1);
    EXPECT_THAT(silenced(), testing::IsEmpty());
    const auto player = Pool().Play(loader, MixerChannel::kSE, true);
    EXPECT_THAT(silenced(), testing::ElementsAre(5));
    Pool().Play(loader, MixerChannel::kBgm, true);
    EXPECT_THAT(silenced(), testing::ElementsAre(0, 5));

    // Handles wrap, and pass over those that are still on a channel.
    Pool().Stop(QelEngineAudioPlayer::PLAYER_HANDLE{31});
    // Stopping handle 31 leaves a channel free, and each turn stops what it started, so the loop
    // takes no channel from the tones. It only uses up handles until they wrap. Handles 1 to 4 are
    // still on the voice channels, while 5 lost its channel above, so 5 is the one given.
    for (int i = 34; i <= 1000; ++i) Pool().Stop(Pool().Play(loader, MixerChannel::kSE, false));
    EXPECT_EQ(Pool().Play(loader, MixerChannel::kSE, false).Handle, 5);

    // Releasing a loader stops the sounds played from it, and a second release is logged.
    Pool().Release(loader);
    EXPECT_FALSE(Pool().IsPlaying(player));
    Pool().Release(loader);
    EXPECT_EQ(m_Log.Take("リクエストされていないローダーID"), 1);
}

// The second PlayVoice replaces the first before it sounds. The scripted 49 makes the random pick
// fall on kHurry, which waits in the queue, and an empty list of choices changes nothing. The
// first HearVoice gives kGotIt and leaves kHurry queued for the second.
TEST_F(SoundManagerTest, QueuedVoicesFollowEachOtherAndAReplacedOneIsNeverHeard) {
    const auto gotIt = ClipOf(kGotIt);
    const auto hurry = ClipOf(kHurry);
    Sound().PlayVoice(SoundNo::PLOX_VOICE_0003);
    Sound().PlayVoice(kGotIt);
    Sound().StopVoice(kGotIt);  // It is still loading, and so is missed.
    Random::Shared().Script({49});
    Sound().PlayVoiceRandom(kGotIt, kHurry, true);
    Sound().PlayVoiceRandom({}, true);
    EXPECT_NEAR(VolumeOf(*gotIt, HearVoice()), 1, 0.002f);
    EXPECT_THAT(Sound().PlayVoiceList(), testing::ElementsAre(kHurry));
    EXPECT_NEAR(VolumeOf(*hurry, HearVoice()), 1, 0.002f);

    Sound().PlayVoice(Sound().GetSoundPath(kHurry), 0.1f);  // The row's volume wins.
    Sound().SetVolumeVoice(0.5f);
    EXPECT_NEAR(VolumeOf(*hurry, HearVoice()), 0.5f, 0.002f);

    // Stopping without a number drops the voices still queued as well as the one playing: 30
    // frames stay silent.
    Sound().PlayVoice(std::vector{kGotIt, kHurry});
    Step(8);
    Sound().StopVoice();
    EXPECT_TRUE(IsSilent(Mix(30)));
}

// Tries a path with no file and a file whose content is not sound. Either way the first HearVoice
// ends empty, and the voice queued behind must then play at full volume.
TEST_F(SoundManagerTest, AMissingOrDamagedVoiceIsLoggedAndTheQueueGoesOn) {
    const auto hurry = ClipOf(kHurry);
    const ASSET_PATH damaged("Sounds/Voice/Stamp/PLOX_VOICE_S001LEO00.wav", false);
    ReplaceBundle(damaged, ".wav", "no sound");
    for (const ASSET_PATH& path : {ASSET_PATH("Sounds/Voice/Stamp/PLOX_VOICE_Absent.wav", false), damaged}) {
        Sound().PlayVoice(path, 1);
        Sound().PlayVoiceEnqueue(kHurry);
        EXPECT_THAT(HearVoice(), testing::IsEmpty());
        EXPECT_EQ(m_Log.Take("ロードされていないリソース"), 1);
        m_Log.Take("PLOX_VOICE_");
        EXPECT_NEAR(VolumeOf(*hurry, HearVoice()), 1, 0.002f);
    }
}

// Before Init no line is found, and vc_jump has none even after it, so both give -1. A line that
// plays gives the largest int instead of a sound number.
TEST_F(SoundManagerTest, AHeroSaysItsOwnLinesInEveryCategoryThatModelsAskFor) {
    using CATEGORY = CharacterVoice::CATEGORY;
    const auto voices = LoadTemplate("Sounds/Character/vega/pfb_snd_vega.template")
                            ->Instantiate()
                            ->GetComponent<CharacterSound>();
    EXPECT_EQ(voices->PlayCategoryVoice(CATEGORY::vc_resolve), -1);
    voices->Init();
    EXPECT_EQ(voices->PlayCategoryVoice(CATEGORY::vc_jump), -1);
    for (const int category : {1, 4, 5, 6, 7, 8, 9, 10, 11, 24, 25, 26, 28, 29, 30}) {
        EXPECT_EQ(voices->PlayCategoryVoice(static_cast<CATEGORY>(category)),
                  std::numeric_limits<int>::max());
        EXPECT_THAT(HearVoice(), testing::Not(testing::IsEmpty())) << category;
    }
}

TEST_F(SoundManagerTest, TheFirstLineOfAToneNameIsTheOnePlayed) {
    using CATEGORY = CharacterVoice::CATEGORY;
    const auto voices = Spawn(R"(
name: Voices
CharacterSound:
  m_VoiceList:
    m_List:
      - {ToneName: Never, Category: num}
      - {ToneName: A, Category: vc_win}
      - {ToneName: A, Category: vc_win, SoundFile: Sounds/Voice/System/PLOX_VOICE_0034.wav}
      - {ToneName: B, Category: vc_none}
)")
                            ->GetComponent<CharacterSound>();
    voices->Init();
    // B comes first although it is listed last, so the names do not follow the order of the list,
    // and the entry under num is left out.
    EXPECT_THAT(voices->GetAllVoiceName(), testing::ElementsAre("B", "A", "A"));
    // The scripted 1 picks among the two lines named A. Playing goes by the tone name and so ends
    // at the first A, which has no sound file; hence -1 even though the other A has one.
    Random::Shared().Script({1});
    EXPECT_EQ(voices->PlayCategoryVoice(CATEGORY::vc_win), -1);
    EXPECT_FALSE(voices->GetCategoryVoiceName(CATEGORY::num));
}

}  // namespace
