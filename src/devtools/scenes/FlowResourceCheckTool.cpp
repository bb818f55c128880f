/*
 * Runs a viewer that shows one hero at a time with icons, model and special-attack video.
 * FlowStart binds the widgets and lists the heroes, then the jobs load the system data and select
 * the last entry. A selection deletes the current player, stops the video and starts the loading
 * jobs; ShowHero runs when both model and video are loaded. In UPDATE the keys work, and with the
 * toggle on the flow moves by itself to the next entry that has a movie.
 */
#include "devtools/scenes/FlowResourceCheckTool.h"

#include <filesystem>

#include "app/GameArchive.h"
#include "cards/database/CardListDBMgr.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "engine/device/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "presentation/camera/MasterCameraManager.h"
#include "presentation/character/Player.h"
#include "sound/video/QelVideoMgr.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/layers/QelPipelineCameraUtil.h"

using namespace engine;

namespace {

using MotionType = TolvanModel::MotionType;

constexpr int kLastCharNo = 105;
// ListHeroes accepts this number's movie although the path may lack the hero's own identifier.
constexpr int kCharNoWithBorrowedMovie = 40;
constexpr int kHeroSide = 0;
constexpr int kActionMotions = 3;
constexpr int kFastStep = 5;
constexpr float kBlendSeconds = 0.5f;
constexpr Vector2Int kReferenceSize{1280, 720};

bool HasSource(const std::string& path) {
    std::string folder = Settings::Get("CONTENT_SOURCE_FOLDER");
    if (folder.empty()) folder = Folders::Current().readOnly + "/PLOX/AssetBundles";
    std::error_code unreadable;
    // The overload with an error code returns false where the other would throw, so an unreadable
    // path counts as missing.
    return std::filesystem::is_regular_file(folder + "/" + path, unreadable);
}

bool IsNoHero(const std::string& type) {
    return type == EnumName(BELT_TYPE::NONE) || type == EnumName(BELT_TYPE::ENEMY);
}

// Indices 0, 1 and 2 give the motion values 1, 2 and 3, so this depends on the order of
// MotionType.
MotionType ActionMotion(int index) {
    return static_cast<MotionType>(index + 1);
}

}  // namespace

void FlowResourceCheckTool::Reflect(Type<FlowResourceCheckTool>& type) {
    type.Base<FlowBaseSeal>();
    type.Method("OnValueChanged_TolvanDropdown", &FlowResourceCheckTool::OnValueChanged_TolvanDropdown);
    type.Method("OnValueChanged_AllTolvanCheck", &FlowResourceCheckTool::OnValueChanged_AllTolvanCheck);
    type.Method("OnClick_ActMotion", &FlowResourceCheckTool::OnClick_ActMotion);
}

std::string FlowResourceCheckTool::ExistsTex(const std::string& str, const std::string& folderKey,
                                             const std::string& fileKey, bool& isError) {
    if (HasSource("2D/Textures/Cmn2D/" + folderKey + "/" + fileKey + ".png")) return str;
    // The flag is set but never cleared here, so one variable can gather the result of several
    // calls.
    isError = true;
    return str + "\t" + folderKey + "フォルダに" + fileKey + ".pngがない";
}

FlowResourceCheckTool::FlowResourceCheckTool() = default;
FlowResourceCheckTool::~FlowResourceCheckTool() = default;

void FlowResourceCheckTool::FlowStart() {
    MasterCameraManager::I()->SetActive(true);
    QelEngineBase::QelPipelineCameraUtil::AddFindUISetCamera(MasterCameraManager::I()->GetCamera());
    m_Dropdown = m_Binder->Get<Dropdown>(Slot::DROPDOWN);
    m_NadrelImage1 = m_Binder->Get<Cmn2DScript>(Slot::NADREL_1);
    m_NadrelImage2 = m_Binder->Get<Cmn2DScript>(Slot::NADREL_2);
    m_TolvanIcon = m_Binder->Get<Cmn2DScript>(Slot::TOLVAN_ICON);
    m_SpAtkVideoRawImage = m_Binder->Get<RawImage>(Slot::SPATK_VIDEO_RAWIMAGE);
    m_CharaNode = m_Binder->Get(Slot::MODEL_NODE);
    m_Cmn2D_HomeBG = m_Binder->Get<Cmn2DScript>(Slot::HOME_BG);
    m_Toggle = m_Binder->Get<Toggle>(Slot::TOGGLE);
    CardListDBMgr::I()->SetUpDB();
    // Needs m_Dropdown bound and the database set up, since it refills the one from the other.
    ListHeroes();
    CardListDBMgr::I()->GetCardInfoList(m_CardList);
}

void FlowResourceCheckTool::ListHeroes() {
    m_TolvanDropdown.clear();
    m_Dropdown->ClearOptions();
    std::vector<std::string> options;
    // Counting down puts the highest number first, so the last entry, which ShowScreen selects, is
    // the listed hero with the lowest number.
    for (int number = kLastCharNo; number >= 1; --number) {
        const auto charNo = static_cast<CHAR_NO>(number);
        const SharedRow row = CardListDBMgr::I()->GetCharaListData(charNo);
        // Skips before either list grows, so that a dropdown value is also the index into
        // m_TolvanDropdown.
        if (!row || IsNoHero(row->Text("Type"))) continue;
        const CardDataCharNo::Param master = GameArchive::I()->MasterDataMgr().GetCardDataCharNo(charNo);
        const std::string& movie = master.SpAttackPath;
        // A path without the hero's identifier is taken for another hero's movie. The entry is
        // still listed, but the automatic run passes over it.
        const bool isOwn =
            movie.find(master.TolvanId) != std::string::npos || number == kCharNoWithBorrowedMovie;
        m_TolvanDropdown.push_back({charNo, row->Text("Name"), !movie.empty() && isOwn && HasSource(movie)});
        options.push_back("[" + master.TolvanId + "]" + master.Name);
    }
    m_Dropdown->AddOptions(options);
}

void FlowResourceCheckTool::FlowJob(JOBNO Jobno) {
    switch (Jobno) {
        case JOBNO::INIT: return ChangeJob(JOBNO::LOAD);
        case JOBNO::LOAD: GameArchive::I()->LoadSystemAll(); return ChangeJob(JOBNO::LOAD_WAIT);
        case JOBNO::LOAD_WAIT:
            // The job changes inside ShowScreen, by way of Select.
            if (GameArchive::I()->IsLoadEnd()) ShowScreen();
            return;
        case JOBNO::TOLVAN_LOAD_START: LoadHero(); return ChangeJob(JOBNO::TOLVAN_LOAD_WAIT);
        case JOBNO::TOLVAN_LOAD_WAIT:
            if (!QelVideoMgr::I()->IsLoadEnd() || !m_DispModel_Player->IsLoadEnd()) return;
            ShowHero();
            return ChangeJob(JOBNO::UPDATE);
        case JOBNO::UPDATE:
            if (m_isAllTolvanCheck && IsWaitTimer(1.0f) && !QelVideoMgr::I()->IsPlaying())
                SelectNextWithMovie();
            return;
        case JOBNO::END: return ChangeJob(JOBNO::END_WAIT);
        case JOBNO::END_WAIT: return;
    }
}

void FlowResourceCheckTool::ShowScreen() {
    QelVideoMgr::I()->SetRenderMode(VideoRenderMode::RenderTexture);
    m_SpAtkVideoRawImage->SetTexture(QelVideoMgr::I()->GetTexture());
    Base2D::In2D(m_Cmn2D_HomeBG);
    if (!m_TolvanDropdown.empty()) Select(LastEntry());
}

// Loads the entry, also when it is the selected one already.
void FlowResourceCheckTool::Select(int entry) {
    // Set quietly, so that a dropdown wired to the handler does not run it a second time beside
    // the direct call below.
    m_Dropdown->SetValueWithoutNotify(entry);
    OnValueChanged_TolvanDropdown();
}

void FlowResourceCheckTool::SelectNextWithMovie() {
    const int count = LastEntry() + 1;
    for (int step = 1; step <= count; ++step) {
        // With 5 entries and 3 selected, the search visits 4, 0, 1, 2 and finally 3 itself, so a
        // sole movie is selected again. An empty list never enters the loop, which also avoids a
        // remainder by zero.
        const int entry = (m_Dropdown->Value() + step) % count;
        if (m_TolvanDropdown[entry].isExitMovie) return Select(entry);
    }
}

// A change during TOLVAN_LOAD_WAIT works too: the unfinished player is deleted and the loading
// starts over with the new entry.
void FlowResourceCheckTool::OnValueChanged_TolvanDropdown() {
    DeletePlayer();
    QelVideoMgr::I()->Stop();
    ChangeJob(JOBNO::TOLVAN_LOAD_START);
}

void FlowResourceCheckTool::OnValueChanged_AllTolvanCheck() {
    if (m_Toggle->IsOn() && !m_isAllTolvanCheck) {
        // From the last entry the search wraps at its first step, so the automatic run begins at
        // entry 0. This happens only when the toggle goes from off to on.
        m_Dropdown->SetValue(LastEntry());
        SelectNextWithMovie();
    }
    m_isAllTolvanCheck = m_Toggle->IsOn();
}

// Starts the loading of model and video, which TOLVAN_LOAD_WAIT then polls. The previous video is
// released before the new one is requested.
void FlowResourceCheckTool::LoadHero() {
    const CHAR_NO charNo = m_TolvanDropdown.at(m_Dropdown->Value()).CharNo;
    ChangeTexture_In2D(m_NadrelImage1, charNo, true);
    ChangeTexture_In2D(m_NadrelImage2, charNo, false);
    ChangeTexture_In2D(m_TolvanIcon, charNo, true);
    m_DispModel_Player = std::make_unique<Player>(kHeroSide, charNo, false);
    m_DispModel_Player->Delete();
    m_DispModel_Player->Load();
    QelVideoMgr::I()->Release();
    QelVideoMgr::I()->Load(CardListDBMgr::GetSpAttackVideoPath(charNo));
}

void FlowResourceCheckTool::ShowHero() {
    m_DispModel = m_DispModel_Player->Tolvan;
    m_DispModel_Obj = m_DispModel_Player->ModelObject();
    m_oldMot_idx = 0;
    if (m_DispModel) m_DispModel->PlayNormalMotion(MotionType::Idle, 0.0f, true);
    if (m_DispModel_Obj) {
        m_DispModel_Obj->SetParent(m_CharaNode, Keep::Local);
        // Parenting keeps the local values, so position and rotation are reset to put the model at
        // the origin of its parent. The scale stays as loaded.
        m_DispModel_Obj->SetLocalPosition(Vector3(0.0f));
        m_DispModel_Obj->SetLocalRotation(kNoRotation);
        m_DispModel_Obj->SetActive(true);
    }
    const auto video = QelVideoMgr::I();
    // The last argument is false in the automatic run, whose next step waits until the video is no
    // longer playing.
    if (!video->IsError()) video->Play(kReferenceSize.x, kReferenceSize.y, !m_isAllTolvanCheck);
    m_SpAtkVideoRawImage->SetTexture(video->GetTexture());
}

// Clears the references along with the player they were taken from, so FlowUpdate and Turn skip
// the model until ShowHero sets them again.
void FlowResourceCheckTool::DeletePlayer() {
    if (m_DispModel_Player) m_DispModel_Player->Delete();
    m_DispModel_Player.reset();
    m_DispModel = nullptr;
    m_DispModel_Obj = nullptr;
}

// Fills a widget in one of two ways. A hero found in m_CardList has a single picture, so the first
// widget shows it and the second is hidden. For others, two toy codes are looked up, and isFirst
// chooses which of the two supplies the picture.
void FlowResourceCheckTool::ChangeTexture_In2D(Cmn2DScript* widget, CHAR_NO charNo, bool isFirst) {
    if (!widget) return;
    Base2D::In2D(widget, false);
    widget->ChangeTexture_CharNo(charNo, "NONE", "NONE", false);
    if (const auto card = std::ranges::find(m_CardList, static_cast<int>(charNo), &ST_CARD_INFO::CharNo);
        card != m_CardList.end()) {
        return isFirst ? widget->ChangeTexture_Nadrel(card->NadrelNo) : widget->SetVisible(false);
    }
    const auto database = CardListDBMgr::I();
    std::string toyCode1, toyCode2;
    if (!database->GetNadrelMaterial(charNo, toyCode1, toyCode2)) return;
    // Undoes the hiding that an earlier hero from the card list may have left.
    if (!isFirst) widget->SetVisible(true);
    if (const SharedRow toy =
            database->GetValue2ListData(DB_TBL_NAME::TOY_CODE, isFirst ? toyCode1 : toyCode2)) {
        widget->ChangeTexture_Nadrel(toy->Text("NadrelNo"));
    }
}

void FlowResourceCheckTool::FlowUpdate() {
    // Keys count only in UPDATE, while the pointer is followed in every job.
    if (CurrentJobno() == JOBNO::UPDATE) ReadKeys();
    if (m_DispModel_Player) m_DispModel_Player->Update();
    // Goes back to idle when the action motion that the index stands for has ended.
    if (m_DispModel && m_DispModel->PlayMotionType() == ActionMotion(m_oldMot_idx) &&
        m_DispModel->IsPlayEndNormalMotion()) {
        m_DispModel->PlayNormalMotion(MotionType::Idle, kBlendSeconds, true);
    }
    ReadPointer();
}

void FlowResourceCheckTool::ReadKeys() {
    const int step = Input::IsHeld(Key::LeftShift) ? kFastStep : 1;
    if (Input::WentDown(Key::W)) m_Dropdown->SetValue(m_Dropdown->Value() - step);
    if (Input::WentDown(Key::S)) m_Dropdown->SetValue(m_Dropdown->Value() + step);
    for (const auto& [key, pixels] : {std::pair{Key::A, -step}, std::pair{Key::D, step}}) {
        if (!Input::IsHeld(key)) continue;
        // Remembering the angle before each turn makes the steps add up while the key is held. D
        // alone turns by -1 degree, and with Shift by -5.
        RememberTurn();
        Turn({static_cast<float>(pixels), 0.0f});
    }
    if (Input::WentDown(Key::E)) {
        // Movement left from an earlier drag would make OnClick_ActMotion take this key press for
        // a drag and return.
        m_diffMax = Vector2(0.0f);
        OnClick_ActMotion();
    }
    if (Input::WentDown(Key::Q)) m_Toggle->SetIsOn(!m_Toggle->IsOn());
}

void FlowResourceCheckTool::ReadPointer() {
    if (Input::PointerWentDown()) {
        // Turn adds the whole distance from the start of the touch to this angle, so it is taken
        // once per touch and not in each frame.
        RememberTurn();
        m_OffsetRotation = 0.0f;
        m_IsInput = true;
        m_InputStartPos = Input::PointerPosition();
        m_diffMax = Vector2(0.0f);
    } else if (Input::PointerWentUp()) {
        // m_diffMax keeps its value on release, so a click handler that runs then can still tell a
        // drag from a tap.
        m_OffsetRotation = 0.0f;
        m_IsInput = false;
    }
    if (m_IsInput) Turn(Input::PointerPosition() - m_InputStartPos);
}

void FlowResourceCheckTool::RememberTurn() {
    if (m_DispModel_Obj) m_OldRotation = m_DispModel_Obj->LocalEuler().y;
}

void FlowResourceCheckTool::Turn(Vector2 by) {
    if (!m_DispModel_Obj) return;
    // A drag of 30 pixels to the right from 90 degrees gives an offset of -30 and an angle of 60.
    if (by.x != 0.0f) m_OffsetRotation = -by.x * ROT_RATE;
    // On a 2560x1440 screen 30 pixels count as 15, which is above TAP_DIFF. Keeping the maximum
    // means that a drag which returns to its start is still a drag.
    m_diffMax = glm::max(m_diffMax, glm::abs(by) * Vector2(kReferenceSize) / Vector2(Screen::Size()));
    m_DispModel_Obj->SetLocalEuler({0.0f, m_OldRotation + m_OffsetRotation, 0.0f});
}

void FlowResourceCheckTool::OnClick_ActMotion() {
    if (m_diffMax.x > TAP_DIFF || m_diffMax.y > TAP_DIFF) return;
    // A motion that has not ended is not cut off; the request is dropped.
    if (!m_DispModel || !m_DispModel->IsPlayEndNormalMotion()) return;
    // After loading the index is 0, so the first three taps give 1, 2 and 0, which are the motion
    // values 2, 3 and 1.
    m_oldMot_idx = (m_oldMot_idx + 1) % kActionMotions;
    m_DispModel->PlayNormalMotion(ActionMotion(m_oldMot_idx), kBlendSeconds, true);
}
