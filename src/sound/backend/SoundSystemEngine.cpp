// Creation and loading; SoundSystemEnginePlayback.cpp has the rest.

#include "sound/backend/SoundSystemEngine.h"

#include <algorithm>

#include "content/QelLoadAssets.h"
#include "content/QelPackageLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/WebRequest.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/Template.h"

using engine::Log;
using engine::NextFrame;

// Binds names to the source nodes and the file lists. Nothing else in the class assigns these
// fields, so their values arrive through this table, and Init needs the nodes in place.
void SoundSystemEngine::Reflect(engine::Type<SoundSystemEngine>& type) {
    type.Field("m_BGMTransform", &SoundSystemEngine::m_BGMTransform);
    type.Field("m_VocalBGMTransform", &SoundSystemEngine::m_VocalBGMTransform);
    type.Field("m_SETransform", &SoundSystemEngine::m_SETransform);
    type.Field("m_BoostSETransform", &SoundSystemEngine::m_BoostSETransform);
    type.Field("m_VoiceTransform", &SoundSystemEngine::m_VoiceTransform);
    type.Field("m_SystemSETransform", &SoundSystemEngine::m_SystemSETransform);
    type.Field("FileListBoostSE", &SoundSystemEngine::FileListBoostSE);
    type.Field("FileListSystemSE", &SoundSystemEngine::FileListSystemSE);
    type.Field("FileListVocalBGM", &SoundSystemEngine::FileListVocalBGM);
}

// Exceptions of the standard kind end in the log, so a caller has to check for null instead of
// catching.
engine::Ref<SoundSystemBase> SoundSystemEngine::CreateInstance(int playLimitBGM, int playLimitSE,
                                                               int playLimitVoice) {
    engine::Ref<SoundSystemEngine> system;
    try {
        const auto model =
            QelEngineBase::QelLoadAssets::LoadAt<engine::Template>("Templates/Sound/EngineSound");
        // Thrown inside the try, so a missing template takes the common failure path: one log
        // line, then the still null `system` is returned.
        if (!model) throw std::runtime_error("its template is missing");
        const auto node = model->Instantiate();
        node->SetName(model->Name());
        node->MakePersistent();
        system = node->GetComponent<SoundSystemEngine>();
        system->Init(playLimitBGM, playLimitSE, playLimitVoice);
    } catch (const std::exception& error) {
        Log::Error("SoundSystemEngine() 生成失敗 \r\n{}", error.what());
    }
    return system;
}

// Each limit goes in full to every list of its kind: playLimitSE 4 asks for 4 plain, 4 boosted and
// 4 system sources, 12 in all.
void SoundSystemEngine::Init(int playLimitBGM, int playLimitSE, int playLimitVoice) {
    AddStatus(m_AudioSourceBGMList, m_BGMTransform, playLimitBGM);
    AddStatus(m_AudioSourceVocalBGMList, m_VocalBGMTransform, playLimitBGM);
    AddStatus(m_AudioSourceSEList, m_SETransform, playLimitSE);
    AddStatus(m_AudioSourceBoostSEList, m_BoostSETransform, playLimitSE);
    AddStatus(m_AudioSourceVoiceList, m_VoiceTransform, playLimitVoice);
    AddStatus(m_AudioSourceSystemSEList, m_SystemSETransform, playLimitSE);
}

void SoundSystemEngine::OnDestroy() {
    for (const SOUND_STATUS* status : {&m_StatusBGM, &m_StatusSE, &m_StatusVoice}) {
        for (const auto& info : status->m_LoadList) {
            if (info) info->Dispose();
        }
    }
}

// The model node itself is the first source and the rest are clones: limit 3 gives the model and
// two clones. A limit of 0 or less still gives one source. After an exception the sources added so
// far stay in the list.
void SoundSystemEngine::AddStatus(AudioSourceStatusList& list, const engine::Ref<engine::SceneNode>& model,
                                  int limit) {
    try {
        for (int i = 0; i < std::max(limit, 1); ++i) {
            const auto audio = (i == 0 ? model : model->Clone(Node()))->GetComponent<engine::AudioSource>();
            // The volume is read before any volume call reaches the source, so TemplateVolume
            // keeps the value the template gave it.
            list.push_back({audio, audio->Volume()});
        }
    } catch (const std::exception& error) {
        Log::Error("Init() AddStatus() Exception \r\n{}", error.what());
    }
}

bool SoundSystemEngine::SOUND_STATUS::LoadListContainsKey(int id) const {
    return id >= 0 && id < std::ssize(m_LoadList) && m_LoadList[id];
}

SoundInfoEngine* SoundSystemEngine::SOUND_STATUS::Find(std::string_view funcName, int id) const {
    if (LoadListContainsKey(id)) return m_LoadList[id].get();
    Log::Error("{}() 対応するIDが見つかりませんでした。id = {}", funcName, id);
    return nullptr;
}

// Unlike Find it logs nothing for an unknown id and answers with the placeholder. Use the
// reference at once, since Delete may end the entry's life.
const SoundInfo& SoundSystemEngine::SOUND_STATUS::FileOrDefault(int id) const {
    return LoadListContainsKey(id) ? *m_LoadList[id] : *SoundInfoEngine::Void();
}

// The first free slot, or the list size if there is none: [a, null, b] gives 1, and [a, b] gives
// 2. Ids are therefore reused, and one kept after Delete may come to mean another sound.
int SoundSystemEngine::SOUND_STATUS::GetUnusedId() const {
    return static_cast<int>(std::find(m_LoadList.begin(), m_LoadList.end(), nullptr) - m_LoadList.begin());
}

// The list grows but never shrinks, so the other ids keep their meaning. Placeholders raise the
// count too, so sounds still loading use up the limit.
void SoundSystemEngine::SOUND_STATUS::AddLoadList(int id, std::shared_ptr<SoundInfoEngine> soundInfo) {
    if (id >= std::ssize(m_LoadList)) m_LoadList.resize(id + 1);
    m_LoadList[id] = std::move(soundInfo);
    ++m_LoadCount;
}

bool SoundSystemEngine::LoadErrorCheck(std::string_view funcName, const SOUND_STATUS& status,
                                       const ASSET_PATH& path) {
    // With m_LoadNum 3, a count of 2 passes and 3 is refused. This test comes first, so a full
    // kind logs one line even if the path is invalid as well.
    if (status.m_LoadCount >= status.m_LoadNum) {
        Log::Error("{}() ロード数オーバー [{}/{}]", funcName, status.m_LoadCount, status.m_LoadNum);
        return true;
    }
    if (!path.IsValid()) Log::Error("{}() path がnullです。", funcName);
    return !path.IsValid();
}

int SoundSystemEngine::Load(SOUND_STATUS& status, const ASSET_PATH& path, bool isLocal) {
    if (LoadErrorCheck("Load", status, path)) return SoundInfo::ID_ERROR;
    const int id = status.GetUnusedId();
    if (isLocal) {
        // The placeholder makes the slot non-null, so the next GetUnusedId cannot hand out the
        // same id. It must be in place before the routine starts, because the routine overwrites
        // it.
        status.AddLoadList(id, SoundInfoEngine::Void());
        StartRoutine(LoadAsyncRoutine(&status, path, id));
        return id;
    }
    auto handle = QelEngineBase::QelPackageLoader::I()->LoadAudioClipAsync(path);
    // Leaving before AddLoadList means that a refused request takes no slot and is not counted.
    if (!handle) {
        Log::Error("Load() リソースを読み込むことができませんでした。path = {}", path.Text());
        return SoundInfo::ID_ERROR;
    }
    status.AddLoadList(id, std::make_shared<SoundInfoEngine>(path, id, std::move(handle)));
    return id;
}

// `path` is taken by value because the routine outlives the call that starts it. `status` is a
// plain pointer and must stay valid until the routine ends.
engine::Routine SoundSystemEngine::LoadAsyncRoutine(SOUND_STATUS* status, ASSET_PATH path, int id) {
    const std::string file = path.Text();
    const std::string_view extension = engine::ExtensionOf(file);
    const auto request = QelEngineBase::QelLoadAssets::LoadAsyncAt(
        extension.empty() ? file : engine::ReplaceAll(file, extension, ""));
    while (!request->IsDone()) co_yield NextFrame();

    const auto clip = request->Get<engine::AudioClip>();
    if (!clip) Log::Error("LoadAsyncRoutine() ロード失敗しました。 path = {}", file);
    // The slot is looked up by id after the wait, since the vector may have grown and moved
    // meanwhile. On failure it becomes free again.
    status->m_LoadList[id] = clip ? std::make_shared<SoundInfoEngine>(path, id, clip) : nullptr;
}

int SoundSystemEngine::StreamingLoad(SOUND_STATUS& status, const ASSET_PATH& path) {
    if (LoadErrorCheck("StreamingLoad", status, path)) return SoundInfo::ID_ERROR;
    try {
        const int id = status.GetUnusedId();
        status.AddLoadList(id, SoundInfoEngine::Void());
        StartRoutine(StreamingLoadRoutine(&status, path, id));
        return id;
    } catch (const std::exception& error) {
        Log::Error("StreamingLoad() Exception : {}", error.what());
        return SoundInfo::ID_ERROR;
    }
}

// Waits for the request, decodes the body and stores the entry a frame later. Until then the slot
// keeps the placeholder from StreamingLoad.
engine::Routine SoundSystemEngine::StreamingLoadRoutine(SOUND_STATUS* status, ASSET_PATH path, int id) {
    co_yield NextFrame();
    const auto request =
        engine::WebRequest::Get("file:///" + engine::Folders::Current().readOnly + "/" + path.Text());
    while (!request->IsDone()) co_yield NextFrame();

    std::shared_ptr<engine::AudioClip> clip;
    if (request->Succeeded()) {
        engine::Guarded(path.Text(), [&] { clip = engine::AudioClip::FromBytes(request->Body()); });
    } else {
        Log::Info(request->Error());
    }
    // A failed request and a body that gave no clip both end here, with the slot freed.
    if (!clip) {
        status->m_LoadList[id] = nullptr;
        co_return;
    }
    co_yield NextFrame();
    status->m_LoadList[id] = std::make_shared<SoundInfoEngine>(path, id, clip);
}

// Free slots count as finished, so an empty list gives true.
bool SoundSystemEngine::IsLoadEnd(const SOUND_STATUS& status) {
    return std::ranges::all_of(status.m_LoadList,
                               [](const auto& info) { return !info || info->IsLoadEnd(); });
}

// An unknown id is logged and counts as finished. A failed load empties its slot, so a caller that
// polls the id still gets out of its loop.
bool SoundSystemEngine::IsLoadEnd(const SOUND_STATUS& status, int id) {
    const SoundInfoEngine* info = status.Find("IsLoadEnd", id);
    return !info || info->IsLoadEnd();
}

bool SoundSystemEngine::IsLoadEnd(const SOUND_STATUS& status, std::span<const int> idList) {
    return std::ranges::all_of(idList, [&status](int id) { return IsLoadEnd(status, id); });
}

bool SoundSystemEngine::Delete(SOUND_STATUS& status) {
    for (auto& info : status.m_LoadList) {
        // The exchange empties the slot first, while its temporary keeps the entry alive until
        // Dispose returns. Entries still loading stay where they are.
        if (info && info->IsLoadEnd()) std::exchange(info, nullptr)->Dispose();
    }
    status.m_LoadCount = 0;
    return true;
}

bool SoundSystemEngine::Delete(SOUND_STATUS& status, int id) {
    SoundInfoEngine* info = status.Find("DeleteBGM", id);
    if (!info || !info->IsLoadEnd()) return false;
    // Dispose must come before the slot is cleared: the slot may be the last owner, and `info` is
    // a plain pointer that would then dangle.
    info->Dispose();
    status.m_LoadList[id] = nullptr;
    --status.m_LoadCount;
    return true;
}

bool SoundSystemEngine::Delete(SOUND_STATUS& status, std::span<const int> idList) {
    for (const int id : idList) Delete(status, id);
    return true;
}
