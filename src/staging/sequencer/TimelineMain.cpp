/*
 * Plays queued timeline sequences one after another by setting the time of its directors by hand
 * and evaluating them. Each update runs two state machines: one walks a chain through its play
 * steps, the other moves sequences from the pending list to the loaded list. They meet in
 * m_PlaySettingDataList, where the play steps look a sequence up by its path. Set-up is done once
 * for a chain, clean-up after each sequence, and a wider reset at the chain's end. OnStart must
 * have run before anything plays, since it finds the directors and makes the cameras.
 */
#include "staging/sequencer/TimelineMain.h"

#include <algorithm>

#include "content/QelPackageLoader.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Clocks.h"
#include "engine/device/Input.h"
#include "engine/scene/Template.h"
#include "engine/timeline/Director.h"
#include "staging/sequencer/TimelineMgr.h"
#include "staging/sequencer/TimelinePlayable.h"
#include "staging/services/TimelineCamera.h"
#include "staging/services/TimelineEffect.h"
#include "staging/services/TimelineFade.h"
#include "staging/services/TimelineLight.h"
#include "staging/services/TimelineObject.h"
#include "staging/services/TimelinePostEffect.h"
#include "staging/services/TimelineSound.h"
#include "staging/services/TimelineUI.h"
#include "util/scene/Utility.h"

using engine::Log;
using engine::Ref;
using engine::SceneNode;
using qel::Utility::GetObject;
using enum TimelineMain::ChannelDirectorType;

namespace {

// The order must match m_Channels and the order of ChannelDirectorType after None, because OnStart
// pairs names and channels by index.
constexpr std::array kDirectorNodeNames{"ChannelDirecter_3D", "ChannelDirecter_2D", "ChannelDirecter_Sound",
                                        "ChannelDirecter_Connect"};

// Num itself is refused: an accepted value is used directly as an index into m_ActorModels, which
// has Num entries.
bool IsSlot(ActorType actorType) {
    return ActorType::Stage <= actorType && actorType < ActorType::Num;
}

}  // namespace

// Life

TimelineMain::TimelineMain()
    : m_TimelineObject(std::make_unique<TimelineObject>(*this)),
      m_TimelineEffect(std::make_unique<TimelineEffect>(*this)),
      m_TimelineUI(std::make_unique<TimelineUI>()),
      m_TimelineSound(std::make_unique<TimelineSound>()),
      m_TimelineFade(std::make_unique<TimelineFade>()),
      m_TimelineLight(std::make_unique<TimelineLight>()),
      m_TimelinePostEffect(std::make_unique<TimelinePostEffect>()) {
    m_State.Add(State::Load, [this] { StepLoad(); });
    // Runs on entry to Play. With nothing pending, the chain skips the wait and goes straight to
    // PLAY_Set.
    m_State.Add(
        State::Play, [this] { m_State.SetStep(_SetLoadPlayData() ? PLAY_LoadPlayData : PLAY_Set); },
        [this] { StepPlay(); });
    m_LoadPlayDataState.Add(LoadPlayDataState::Load, [this] { StepLoadPlayData(); });
}

TimelineMain::~TimelineMain() = default;

void TimelineMain::OnStart() {
    m_TimelinePfbObj = GetObject(Node(), "Timeline");
    // A missing node or director leaves the channel's reference null. HasAsset is then false, so
    // such a channel never counts as playing and cannot hold up the chain.
    for (size_t i = 0; i < m_Channels.size(); ++i) {
        if (const Ref<SceneNode> node = GetObject(m_TimelinePfbObj, kDirectorNodeNames[i])) {
            m_Channels[i].channelDirector = node->GetComponent<engine::Director>();
        }
    }

    const Ref<SceneNode> playBase = GetObject(m_TimelinePfbObj, "TimelinePlayBase");
    m_TimelineObject->Init(playBase);
    m_TimelineEffect->Init(playBase);
    for (int i = 0; i < CAMERA_NUM; ++i) {
        m_TimelineCameras[i] = std::make_unique<TimelineCamera>(*this);
        m_TimelineCameras[i]->Init(playBase, i);
    }
    m_TimelineUI->Init(playBase);
    m_TimelineSound->Init();
    m_TimelineFade->Init();
    m_TimelineLight->Init();
    m_TimelinePostEffect->Init(playBase);
}

void TimelineMain::OnUpdate() {
    const float delta = engine::FrameClock::Delta();
    // The play steps run before the load step, so a load that ends in this update is noticed by a
    // waiting chain at the next one.
    m_State.Update(delta);
    m_LoadPlayDataState.Update(delta);
}

// Fades and the stage's light stay as they are. The graphs are torn down once the manager no longer gives
// this sequencer to the clips, so that their ends leave the services alone; but an end can still move an
// actor, so the actors are rescued only after that, and before the nodes that hold them go.
void TimelineMain::OnDestroy() {
    m_PlaySettingDataLoadList.clear();
    m_PlaySettingDataList.clear();
    m_PlayDataList.clear();
    m_TimelineEffect->DestroyAllData();
    for (auto& camera : m_TimelineCameras) {
        // The slot is emptied before End runs, so GetCamera already returns null by then. The
        // camera itself is destroyed at the end of the statement. Slots are null here if OnStart
        // never ran.
        if (camera) std::exchange(camera, nullptr)->End();
    }
    m_TimelineLight->End();
    m_TimelinePostEffect->End();
    // The manager may by now hold another sequencer, which must stay registered.
    if (TimelineMgr::FindTimelineMain() == this) TimelineMgr::I()->Release();
    for (ChannelDirectorData& channel : m_Channels) channel.Start(nullptr);
    m_Channels = {};
    m_TimelineObject->DestroyAllData();
    m_Playing = false;
}

// Loading

bool TimelineMain::PlaySettingData::IsLoadEnd() const {
    // Without a loader the load was synchronous, so it is over as soon as it has been started,
    // even if it failed. An entry that is only noted has neither and is not ended.
    return assetLoader ? assetLoader->IsLoadEnd() : started;
}

void TimelineMain::Load() {
    m_State.Set(State::Load);
    m_Loaded = false;
}

void TimelineMain::StepLoad() {
    m_State.Set(State::Standby);
    m_State.ReUpdate();
    m_Loaded = true;
}

void TimelineMain::SetLoadPlayData_File(const std::string& dataPath, bool isAsync) {
    auto& list = m_PlaySettingDataLoadList;
    // Only the pending list is searched. The first note of a path wins, including its isAsync,
    // while a path that is already loaded would be loaded again; _SetLoadPlayData therefore asks
    // FindLoaded first.
    if (std::ranges::find(list, dataPath, &PlaySettingData::dataPath) != list.end()) return;
    list.push_back({dataPath, nullptr, nullptr, isAsync});
}

void TimelineMain::LoadPlayData() {
    if (m_PlaySettingDataLoadList.empty()) return;

    for (PlaySettingData& data : m_PlaySettingDataLoadList) {
        // Entries from an earlier call may still be loading. The flag keeps a second call from
        // starting them again.
        if (std::exchange(data.started, true)) continue;
        if (data.IsAsync) {
            data.assetLoader =
                QelEngineBase::QelPackageLoader::I()->LoadTemplateAsync(ASSET_PATH(data.dataPath, false));
        } else {
            data.loadObject = engine::AssetLibrary::Get().LoadResource<engine::Template>(data.dataPath);
            // The entry stays in the list with a null loadObject. It still moves to the loaded
            // list, where FindPlayable returns null for it and the chain passes over it.
            if (!data.loadObject) Log::Error("Failed to load :{}", data.dataPath);
        }
    }
    m_LoadPlayDataState.Set(LoadPlayDataState::Load);
    m_PlayDataLoaded = false;
}

void TimelineMain::StepLoadPlayData() {
    auto& list = m_PlaySettingDataLoadList;
    // Moves at most one entry per pass, in the order in which loads end rather than the order of
    // noting. Three entries that are all ready need three passes, and the third also reports the
    // end. An entry noted but not yet started keeps the list from emptying until LoadPlayData is
    // called.
    if (const auto ended = std::ranges::find_if(list, &PlaySettingData::IsLoadEnd); ended != list.end()) {
        Log::Info("TimelineMain：ファイルロード完了（{}）", ended->dataPath);
        m_PlaySettingDataList.push_back(std::move(*ended));
        list.erase(ended);
    }
    if (!list.empty()) return;
    m_LoadPlayDataState.Set(LoadPlayDataState::None);
    m_LoadPlayDataState.ReUpdate();
    m_PlayDataLoaded = true;
}

void TimelineMain::Unload(const std::string& dataPath) {
    const auto found = std::ranges::find(m_PlaySettingDataList, dataPath, &PlaySettingData::dataPath);
    if (found == m_PlaySettingDataList.end()) return;
    // Only loaded entries are found here; a path that is still pending is left alone.
    if (found->assetLoader) found->assetLoader->Dispose();
    m_PlaySettingDataList.erase(found);
}

// Notes the chain's missing sequences as asynchronous loads and starts them. The result is true if
// anything at all is pending, including entries that were noted by other callers.
bool TimelineMain::_SetLoadPlayData() {
    for (const PlayData& data : m_PlayDataList) {
        if (!FindLoaded(data.dataPath)) SetLoadPlayData_File(data.dataPath, true);
    }
    LoadPlayData();
    return !m_PlaySettingDataLoadList.empty();
}

bool TimelineMain::AreAsyncLoadsEnded() const {
    return std::ranges::all_of(m_PlaySettingDataLoadList, [](const PlaySettingData& data) {
        return !data.assetLoader || data.IsLoadEnd();
    });
}

void TimelineMain::MoveAllToLoaded() {
    std::ranges::move(std::exchange(m_PlaySettingDataLoadList, {}),
                      std::back_inserter(m_PlaySettingDataList));
}

// The pointer goes into a vector, so it is valid only until an entry is added to or removed from
// the loaded list.
const TimelineMain::PlaySettingData* TimelineMain::FindLoaded(const std::string& dataPath) const {
    const auto found = std::ranges::find(m_PlaySettingDataList, dataPath, &PlaySettingData::dataPath);
    return found != m_PlaySettingDataList.end() ? &*found : nullptr;
}

// Null has three causes: the path is not loaded, its load gave no template, or the template's root
// has no TimelinePlayable. The pointer is borrowed from the template and must not be kept across
// an Unload.
const TimelinePlayable* TimelineMain::FindPlayable(const std::string& dataPath) const {
    const PlaySettingData* const data = FindLoaded(dataPath);
    if (!data) return nullptr;
    const auto sequence = data->assetLoader ? data->assetLoader->GetSubstance() : data->loadObject;
    return sequence ? sequence->Root()->GetComponent<TimelinePlayable>().Get() : nullptr;
}

// The chain

void TimelineMain::SetPlayData_File(const std::string& path, bool lastFrameStop) {
    m_PlayDataList.push_back({path, lastFrameStop});
}

void TimelineMain::Play() {
    if (m_PlayDataList.empty()) return Log::Error("再生データがありません");

    if (m_State.GetState() == State::Play) {
        // The running chain needs no restart: CheckNext reads the size of the queue afresh and so
        // finds the new entries. Only their loading has to begin.
        _SetLoadPlayData();
    } else {
        // Set here and not at the next update, so that IsEnd is false as soon as Play returns.
        m_Playing = true;
        m_State.Set(State::Play);
    }
    // The flag outlives the chain it cancelled; left set, it would cut this one as well.
    m_DebugCancel = false;
}

void TimelineMain::StepPlay() {
    switch (m_State.Step()) {
        case PLAY_LoadPlayData:
            // The wait is for the whole pending list, not just for the first sequence of the
            // chain.
            if (m_PlayDataLoaded) GoOnWith(PLAY_Set);
            break;
        case PLAY_Set:
            _SetBeforePlay();
            _Play(m_PlayDataListIdx);
            GoOnWith(PLAY_Play);
            break;
        case PLAY_Play: StepChannels(); break;
        case PLAY_PlayConnect: StepConnectChannel(); break;
        case PLAY_NextCheck: CheckNext(); break;
        case PLAY_NextSet: SetNext(); break;
    }
    // Once for each pass, so more than once in a frame in which the step changes.
    UpdateServices(m_State.ElapseTime());
    if (engine::Input::IsHeld(engine::Key::Backslash)) m_DebugCancel = true;
}

void TimelineMain::StepChannels() {
    if (m_DebugCancel) return GoOnWith(PLAY_NextCheck);
    for (const ChannelDirectorType type : {Timeline_3D, Timeline_2D, Timeline_Sound}) {
        // Every channel gets the same scaled step. At a scale of 0.5, a pass of 0.02 seconds moves
        // them on by 0.01.
        _UpdateChannelDirector(type, m_State.ElapseTime() * m_PlayTimeScale);
    }
    // The longest main channel decides when the sequence is over. A forced stop also ends up here,
    // since IsPlaying is then false.
    if (!IsPlaying()) GoOnWith(_ConnectPlay(m_PlayDataListIdx) ? PLAY_PlayConnect : PLAY_NextCheck);
}

void TimelineMain::StepConnectChannel() {
    if (m_DebugCancel) return GoOnWith(PLAY_NextCheck);
    _UpdateChannelDirector(Timeline_Connect, m_State.ElapseTime());
    // A forced stop that ended the main channels is still set here, so the connect channel gets
    // one step and is then left too. _ClearPlayData resets the flag.
    if (m_PlayingProdForcedStop || !Channel(Timeline_Connect).IsPlaying()) GoOnWith(PLAY_NextCheck);
}

void TimelineMain::CheckNext() {
    const int count = static_cast<int>(m_PlayDataList.size());
    // A cancel moves the index past the end, so the rest of the chain is dropped. Normally, with
    // three sequences, index 0 becomes 1 and play goes on, while index 2 becomes 3 and the chain
    // ends.
    m_PlayDataListIdx = (m_DebugCancel ? count : m_PlayDataListIdx) + 1;
    if (m_PlayDataListIdx < count) return GoOnWith(PLAY_NextSet);

    // Clears before _SetAfterPlay, which empties the queue and puts the stage's own look back.
    _ClearPlayData();
    _SetAfterPlay();
    m_Playing = false;
    m_State.Set(State::Standby);
    m_State.ReUpdate();
}

void TimelineMain::SetNext() {
    // Waits in this step, pass after pass, until the next sequence is loaded. Nothing has been
    // cleared yet, so the previous one keeps its final state meanwhile. A failed load is in the
    // loaded list as well and does not block the chain.
    if (!FindLoaded(m_PlayDataList[m_PlayDataListIdx].dataPath)) return;
    _ClearPlayData();
    // The light is set before _Play, because _Play evaluates the new timelines at time 0 and
    // whatever they do to the light must come last.
    SetProdLight();
    _Play(m_PlayDataListIdx);
    // There is no ReUpdate here, unlike in GoOnWith: the sequence stands at time 0 for the rest of
    // this pass and first advances at the next update.
    m_State.SetStep(PLAY_Play);
}

// Changes the step and asks for another pass, so that the new step need not wait for the next
// frame.
void TimelineMain::GoOnWith(SubStep step) {
    m_State.SetStep(step);
    m_State.ReUpdate();
}

void TimelineMain::UpdateServices(float delta) {
    for (int i = 0; i < CAMERA_NUM; ++i) {
        if (m_EnableCameras[i]) m_TimelineCameras[i]->Update(delta);
    }
    m_TimelineObject->Update(delta);
    m_TimelineEffect->Update(delta);
    m_TimelineSound->Update(delta);
}

void TimelineMain::_Play(int index) {
    // Emptied first, so that after the early return below no channel is playing and the chain
    // moves on to its next sequence.
    for (const ChannelDirectorType type : {Timeline_3D, Timeline_2D, Timeline_Sound})
        Channel(type).Start(nullptr);

    // A copy, since Start evaluates clips: if one of them queues a sequence, the vector may
    // reallocate and a reference would dangle.
    const PlayData data = m_PlayDataList[index];
    const TimelinePlayable* const playable = FindPlayable(data.dataPath);
    if (!playable)
        return Log::Error("TimelineMain：再生しようとしたTimelineが存在しません！（{}）", data.dataPath);

    Channel(Timeline_3D).Start(playable->ChannelAsset_3D());
    if (playable->ChannelAsset_3D())
        Log::Info("TimelineMain：再生（{}）", playable->ChannelAsset_3D()->Name());
    Channel(Timeline_2D).Start(playable->ChannelAsset_2D());
    Channel(Timeline_Sound).Start(playable->ChannelAsset_Sound());
    m_PlaySettingLastFrameStop = data.lastFrameStop;
    m_CurrentChannelDirectorType = None;
}

// True if the sequence has a connect timeline to play. Start is called with null otherwise, which
// clears what the channel held before.
bool TimelineMain::_ConnectPlay(int index) {
    const TimelinePlayable* const playable = FindPlayable(m_PlayDataList[index].dataPath);
    Channel(Timeline_Connect).Start(playable ? playable->ChannelAsset_Connect() : nullptr);
    return Channel(Timeline_Connect).HasAsset();
}

void TimelineMain::_ClearPlayData() {
    const ChannelDirectorData& first = Channel(Timeline_3D);
    // The name has to be read before the loop below takes the asset away.
    Log::Info("TimelineMain：再生中データの削除（{}）",
              first.HasAsset() ? first.channelDirector->GetAsset()->Name() : "");

    // The directors drop their assets before the services lose their data, so clips that end here
    // still find what they acted on.
    for (ChannelDirectorData& channel : m_Channels) channel.Start(nullptr);
    for (const auto& camera : m_TimelineCameras) camera->ClearData();
    m_TimelineObject->DestroyAllData();
    m_TimelineEffect->DestroyAllData();
    m_TimelineUI->DestroyAllData();
    m_TimelinePostEffect->SetProdPostEffect();
    // A forced stop thus covers one sequence, and the next in the chain plays normally.
    m_PlayingProdForcedStop = false;
    m_CurrentChannelDirectorType = None;
}

void TimelineMain::_SetBeforePlay() {
    // The flag stays set until _SetAfterPlay, which limits this set-up to the first sequence of a
    // chain.
    if (m_PlaySettingFlag) return;
    m_TimelineFade->FadeClear(false, FadeMgr::PRIO::_ALL);
    _SetStageBasePos();
    m_PlayDataListIdx = 0;
    for (int i = 0; i < CAMERA_NUM; ++i) {
        if (m_EnableCameras[i]) m_TimelineCameras[i]->On();
    }
    m_TimelineUI->On();
    SetProdLight();
    m_TimelinePostEffect->SetPostEffect();
    m_TimelinePostEffect->SetProdPostEffect();
    m_PlaySettingFlag = true;
}

void TimelineMain::_SetAfterPlay() {
    m_PlayDataList.clear();
    m_TimelineUI->Off();
    m_EnableCameras = {true, false};
    // The flags were just put back to their defaults, so they no longer tell which cameras were
    // on; all are switched off.
    for (const auto& camera : m_TimelineCameras) camera->Off();
    m_TimelineFade->FadeClear(false, FadeMgr::PRIO::_ALL);
    m_TimelineLight->ResetLight();
    m_TimelinePostEffect->SetStagePostEffect();
    m_PlayDataListIdx = 0;
    m_PlaySettingFlag = false;
}

void TimelineMain::SetProdLight() {
    m_TimelineLight->SetProdLight();
}

// Channels

double TimelineMain::ChannelDirectorData::lastFlame() const {
    return channelDirector ? channelDirector->Duration() - static_cast<double>(1.0f / 60.0f) : 0.0;
}

bool TimelineMain::ChannelDirectorData::HasAsset() const {
    return channelDirector && channelDirector->GetAsset();
}

bool TimelineMain::ChannelDirectorData::IsPlaying() const {
    // With the last frame held, time stops at lastFlame. For a duration of 2 seconds that is about
    // 1.983, which stays below 2, so the channel keeps playing until endFlag or a forced stop ends
    // it.
    return HasAsset() && !endFlag && channelDirector->Time() < channelDirector->Duration();
}

void TimelineMain::ChannelDirectorData::Start(const std::shared_ptr<engine::TimelineAsset>& asset) {
    endFlag = false;
    if (!channelDirector) return;
    channelDirector->SetAsset(asset);
    channelDirector->SetTime(0.0);
    // Evaluating at once applies the state at time 0, or with a null asset lets go of the old
    // timeline, without waiting for an update.
    channelDirector->Evaluate();
}

TimelineMain::ChannelDirectorData& TimelineMain::Channel(ChannelDirectorType type) {
    // Timeline_3D maps to 0 and Timeline_Connect to 3. None would wrap round to a huge index, for
    // which at() throws, so callers must rule it out.
    return m_Channels.at(static_cast<size_t>(type) - static_cast<size_t>(Timeline_3D));
}

void TimelineMain::_UpdateChannelDirector(ChannelDirectorType type, float delta) {
    const ChannelDirectorData& channel = Channel(type);
    if (!channel.HasAsset()) return;
    // Set before Evaluate, so that a clip that calls StopCurrentChannelDirector during it ends its
    // own channel. Between updates the value names the last channel stepped.
    m_CurrentChannelDirectorType = type;

    engine::Director& director = *channel.channelDirector;
    const double limit = m_PlaySettingLastFrameStop ? channel.lastFlame() : director.Duration();
    // A channel that is shorter than the others is clamped at its limit and evaluated there again
    // in each pass while they play on.
    director.SetTime(std::min(director.Time() + delta, limit));
    director.Evaluate();
}

void TimelineMain::StopCurrentChannelDirector() {
    if (m_CurrentChannelDirectorType != None) Channel(m_CurrentChannelDirectorType).endFlag = true;
}

bool TimelineMain::IsPlaying() const {
    return !m_PlayingProdForcedStop && std::ranges::any_of(MainChannels(), &ChannelDirectorData::IsPlaying);
}

bool TimelineMain::IsLastFrame() const {
    return std::ranges::all_of(MainChannels(), [](const ChannelDirectorData& channel) {
        // Channels without an asset are passed over, so they cannot keep the answer false.
        return !channel.HasAsset() || channel.lastFlame() <= channel.channelDirector->Time();
    });
}

double TimelineMain::GetDuration() const {
    double duration = 0.0;
    for (const ChannelDirectorData& channel : MainChannels()) {
        if (channel.HasAsset()) duration = std::max(duration, channel.channelDirector->Duration());
    }
    return duration;
}

// The furthest time of the main channels, whereas GetPlayingTime takes the first channel that has
// an asset. With 3D finished at 4 seconds and sound at 6.5, this gives 6.5 and the other 4.
double TimelineMain::GetCurrentTime() const {
    double time = 0.0;
    for (const ChannelDirectorData& channel : MainChannels()) {
        if (channel.HasAsset()) time = std::max(time, channel.channelDirector->Time());
    }
    return time;
}

float TimelineMain::GetPlayingTime() const {
    for (const ChannelDirectorData& channel : MainChannels()) {
        if (channel.HasAsset()) return static_cast<float>(channel.channelDirector->Time());
    }
    return -1.0f;
}

// Actors, the stage and the cameras

void TimelineMain::SetActor(ActorType actorType, SceneNode* object) {
    if (!IsSlot(actorType)) return Log::Error("Invalid SetActorType:{}", static_cast<int>(actorType));
    m_ActorModels[static_cast<size_t>(actorType)] = object;
}

Ref<SceneNode> TimelineMain::GetActor(ActorType actorType) const {
    // Null can also mean an empty slot, which is not logged; only a type outside the range is.
    if (IsSlot(actorType)) return m_ActorModels[static_cast<size_t>(actorType)];
    Log::Error("Invalid GetActorType:{}", static_cast<int>(actorType));
    return nullptr;
}

engine::Vector3 TimelineMain::GetStageBasePos() const {
    return m_StageBasePosObj ? m_StageBasePosObj->Position() : engine::Vector3(0.0f);
}

void TimelineMain::_SetStageBasePos() {
    // The node is searched for by name only while no reference is held. Without it, the
    // sequencer's nodes are placed at the origin.
    if (!m_StageBasePosObj) m_StageBasePosObj = engine::SceneManager::Get().FindNode("Ensyutu_point");
    m_TimelinePfbObj->SetPosition(GetStageBasePos());
}

TimelineCamera* TimelineMain::GetCamera(int index) const {
    return 0 <= index && index < CAMERA_NUM ? m_TimelineCameras[index].get() : nullptr;
}

void TimelineMain::EnableCamera(int index, bool isEnable) {
    if (0 <= index && index < CAMERA_NUM) m_EnableCameras[index] = isEnable;
}
