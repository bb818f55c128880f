/*
 * Drives the sound back end through its id-based calls and checks what its audio sources and the
 * mixed output do. Loads finish only as frames are stepped, so a test waits for them before it
 * plays or deletes by id. Results are read from return values, from the log, whose Take counts the
 * matching messages, and from the sources or the mix. Two kinds of time run apart: stepped frames
 * move the sound on, while m_Now moves only when the clock is read or a test pushes it.
 */
#include "SoundTest.h"
#include "engine/base/Clocks.h"
#include "engine/media/AudioSource.h"

using namespace engine;

namespace {

constexpr int kHum = SoundNo::PLOX_SE_0034;
constexpr int kFastHum = SoundNo::PLOX_SE_0035;

class SoundSystemEngineTest : public SoundTest {
protected:
    SoundSystemEngineTest() {
        // Each read moves the clock on by 1 ms, so two reads never give the same time. The lambda
        // holds this, so the destructor has to take it out again.
        WallClock::Replace([this] { return m_Now += std::chrono::milliseconds(1); });
    }
    ~SoundSystemEngineTest() override { WallClock::Replace({}); }

    static ASSET_PATH Path(int soundNo) { return Sound().GetSoundPath(soundNo); }

    // A failed ASSERT leaves only this helper; the calling test goes on.
    void AwaitLoads() {
        ASSERT_TRUE(StepUntil([this] { return m_BackEnd->IsLoadEndAll() && m_BackEnd->IsLoadEndSE(); }));
    }

    /// The volumes of the sources of that name that play.
    std::vector<float> Playing(std::string_view name) const {
        std::vector<float> volumes;
        for (const auto& source : m_BackEnd->Node()->GetComponentsInChildren<AudioSource>()) {
            if (source->Name() == name && source->IsPlaying()) volumes.push_back(source->Volume());
        }
        return volumes;
    }

    // Initialised before the constructor's body replaces the clock, so it starts from the time of
    // the clock in force until then.
    WallClock::TimePoint m_Now = WallClock::Now();
};

TEST_F(SoundSystemEngineTest, LoadsUpToItsLimitAndReusesFreedIds) {
    EXPECT_EQ(m_BackEnd->Node()->ChildCount(), 74);
    EXPECT_EQ(m_BackEnd->LoadBGM(ASSET_PATH()), -1);
    EXPECT_EQ(m_Log.Take("Load() path がnullです。"), 1);
    for (int id = 0; id < 10; ++id) EXPECT_EQ(m_BackEnd->LoadBGM(Path(id)), id);
    // Ids 0 to 9 fill the ten slots, so the eleventh load gets -1 and the first ten stay as they
    // are.
    EXPECT_EQ(m_BackEnd->LoadBGM(Path(kHum)), -1);
    EXPECT_EQ(m_Log.Take("Load() ロード数オーバー [10/10]"), 1);
    EXPECT_FALSE(m_BackEnd->DeleteBGM(3));
    m_BackEnd->PlayBGM(3);
    EXPECT_EQ(m_Log.Take("PlayBGM() ロードが終了していません。id = 3"), 1);

    AwaitLoads();
    EXPECT_TRUE(m_BackEnd->DeleteBGM(3));
    EXPECT_EQ(m_BackEnd->LoadBGM(Path(kHum)), 3);
    AwaitLoads();
    m_BackEnd->DeleteAll();
    EXPECT_EQ(m_BackEnd->LoadSE(Path(kFastHum)), 0);
    // No frame has run since LoadSE, yet this holds: IsLoadEndAll does not wait for sound effects,
    // which is why AwaitLoads asks IsLoadEndSE as well.
    EXPECT_TRUE(m_BackEnd->IsLoadEndAll());
    EXPECT_EQ(m_BackEnd->LoadBGM(Path(kHum)), 0);
}

TEST_F(SoundSystemEngineTest, VoicesComeFromTheDataFolderAndFailedOnesFreeTheirSlots) {
    const ASSET_PATH files[] = {{"Good.wav", false}, {"Bad.wav", false}, {"Absent.wav", false}};
    const std::string shipped = std::exchange(Folders::Current().readOnly, m_DataFolder.Path());
    WriteFile(m_DataFolder / "Good.wav", test::ToneWav(600, 1));
    WriteFile(m_DataFolder / "Bad.wav", "no sound");
    for (const ASSET_PATH& file : files) m_BackEnd->LoadVoice(file);
    EXPECT_FALSE(m_BackEnd->IsLoadEndVoice(0));
    EXPECT_TRUE(StepUntil([this] { return m_BackEnd->IsLoadEndVoice(); }, 1000000));
    // Put back only after the loads have ended, because the bare file names are looked up in this
    // folder.
    Folders::Current().readOnly = shipped;
    EXPECT_EQ(m_Log.Take("Bad.wav"), 1);
    EXPECT_FALSE(m_BackEnd->GetAudioClipVoice(2));
    EXPECT_EQ(m_Log.Take("対応するIDが見つかりませんでした。id = 2"), 1);

    m_BackEnd->SetMasterVolume(0.5f);
    m_BackEnd->SetVolumeVoice(0.5f);
    m_BackEnd->SetVolumeVoice(0, 0.8f);
    m_BackEnd->PlayVoice(0);
    m_BackEnd->SetSpeedVoice(0, 2);
    EXPECT_TRUE(m_BackEnd->DeleteVoice(0));
    // The volumes multiply: 0.5 * 0.5 * 0.8 = 0.2. Speed 2 turns the 600 Hz tone into 1200 Hz. The
    // voice is still heard although its id was deleted just before.
    EXPECT_NEAR(test::Strength(Mix(5), 1200), 0.2f, 0.01f);
}

TEST_F(SoundSystemEngineTest, TheOldestFileGivesWayUnlessAllSourcesLoop) {
    const int first = m_BackEnd->LoadSE(Path(kHum));
    const int second = m_BackEnd->LoadSE(Path(kFastHum));
    AwaitLoads();
    // Fills all 20 sources: five plays of first (i = 0, 4, 8, 12, 16) and 15 of second. The next
    // play stops all five of first, whose play is the oldest, which leaves 15 + 1 = 16.
    for (int i = 0; i < 20; ++i) m_BackEnd->PlaySE(i % 4 == 0 ? first : second);
    m_BackEnd->PlaySE(second);
    EXPECT_FALSE(m_BackEnd->IsPlayingSE(first));
    EXPECT_EQ(Playing("SE").size(), 16);

    m_BackEnd->StopSE();
    for (int i = 0; i < 20; ++i) m_BackEnd->PlaySE(first, true);
    m_BackEnd->PlaySE(second);
    EXPECT_EQ(m_Log.Take("PlaySE() 再生数オーバー id = 1 / 総数 = 20"), 1);
    EXPECT_TRUE(m_BackEnd->IsPlayingSE());
    // Moves the wall clock without stepping a frame. The query without an id then turns false,
    // while the one for the looping file still holds.
    m_Now += std::chrono::seconds(3);
    EXPECT_FALSE(m_BackEnd->IsPlayingSE());
    EXPECT_TRUE(m_BackEnd->IsPlayingSE(first));
}

TEST_F(SoundSystemEngineTest, APausedSoundKeepsItsSourceUntilItHasEnded) {
    const int id = m_BackEnd->LoadSE(Path(kHum));
    AwaitLoads();
    m_BackEnd->PlaySE(id);
    m_BackEnd->PauseAll();
    // Two seconds of pause must not count: the sound still has more than 29 frames to play once it
    // is restarted.
    Step(60);
    EXPECT_TRUE(m_BackEnd->IsPauseSE(id));
    EXPECT_FALSE(m_BackEnd->IsPauseAll());
    m_BackEnd->RestartSE();
    Step(29);
    EXPECT_TRUE(m_BackEnd->IsPlayingSE(id));
    Step(3);
    m_BackEnd->PlaySE(id);
    EXPECT_TRUE(m_BackEnd->IsPlayingSE(id));
}

TEST_F(SoundSystemEngineTest, FadesRunAndVocalMusicIsHeardAgainAfterAFadedStop) {
    // Gives plain and vocal music a source each, so that Playing can tell them apart by name. The
    // file list sends PLOX_SE_0035.wav to the vocal source.
    AddDocument("Templates/Sound/EngineSound.template", R"(
name: EngineSound
SoundSystemEngine: {m_BGMTransform: Plain, m_SETransform: Other, m_BoostSETransform: Other, m_VoiceTransform: Other,
                    m_SystemSETransform: Other, m_VocalBGMTransform: Vocal, FileListVocalBGM: [PLOX_SE_0035.wav]}
children: [{name: Plain, AudioSource: {}}, {name: Vocal, AudioSource: {volume: 0.7}}, {name: Other, AudioSource: {}}]
)");
    m_BackEnd = SoundSystemEngine::CreateInstance();
    const int plain = m_BackEnd->LoadBGM(Path(kHum));
    const int vocal = m_BackEnd->LoadBGM(Path(kFastHum));
    AwaitLoads();
    using testing::ElementsAre;
    using testing::FloatNear;

    m_BackEnd->SetMasterVolume(0.4f);
    m_BackEnd->PlayBGM(plain, 1.0f);
    m_BackEnd->PlayBGM(vocal);
    Step(15);
    // Fades are not linear: after 15 of 30 frames the source is at three quarters of the master
    // volume, 0.3 of 0.4, and not at 0.2.
    EXPECT_THAT(Playing("Plain"), ElementsAre(FloatNear(0.3f, 0.02f)));
    Step(20);
    m_BackEnd->SetVolumeBGM(0.0f, 1.0f);
    Step(18);
    EXPECT_NEAR(m_BackEnd->GetVolumeBGM(), 0.8f, 0.03f);
    // Neither the master volume nor the music volume touches the vocal source, which keeps the 0.7
    // of its template.
    EXPECT_THAT(Playing("Vocal"), ElementsAre(0.7f));

    m_BackEnd->StopBGM(0.5f);
    Step(16);
    EXPECT_TRUE(IsSilent(Mix(1)));
    m_BackEnd->PlayBGM(vocal);
    EXPECT_THAT(Playing("Vocal"), ElementsAre(0.7f));

    EXPECT_THROW(m_BackEnd->SetMasterVolume(0.5f, 1.0f), std::logic_error);
    EXPECT_EQ(m_BackEnd->GetMasterVolume(), 0.4f);
    m_BackEnd->StopBGM(0.5f);
    // The node goes while the 15-frame fade of the stop still runs; 20 steps carry the test past
    // the point where that fade would have ended.
    m_BackEnd->Node()->DestroyNow();
    Step(20);
}

}  // namespace
