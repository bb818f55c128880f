/*
 * Shows the detail of one stamp and, on request, a 3D view of its character that can be turned and
 * tapped. In2D stores the stamp, which the voice button and the model loading read later. The view
 * opens and closes through a chain of steps, one at most per update, and the swaps between detail
 * and model wait until m_ModelFade has come in. While the model is shown, ReadDrag turns it and
 * records how far the pointer went, which tells a tap from a drag.
 */
#include "cards/binder/StampDetallScript.h"

#include "cards/binder/StampSetScript.h"
#include "cards/database/CardListDBMgr.h"
#include "engine/device/Input.h"
#include "engine/render/Screen.h"
#include "sound/SoundManager.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/overlays/CmnScreenRotationScript.h"

namespace {

using engine::Input;
using engine::Vector2;
using QelEngineBase::SoundManager;

constexpr float kCameraRoll = 270.0f;  ///< Degrees, while the detail is open.

}  // namespace

void StampDetallScript::Reflect(engine::Type<StampDetallScript>& type) {
    type.Field("m_ModelFade", &StampDetallScript::m_ModelFade);
    type.Field("m_Cmn2D_StampDetall", &StampDetallScript::m_Cmn2D_StampDetall);
    type.Field("TAP_DIFF", &StampDetallScript::TAP_DIFF);
    type.Field("m_Button3D", &StampDetallScript::m_Button3D);
    type.Field("m_ButtonSound", &StampDetallScript::m_ButtonSound);
    type.Field("m_Cmn2D_StampModel", &StampDetallScript::m_Cmn2D_StampModel);
    type.Field("m_ModelDisp", &StampDetallScript::m_ModelDisp);
    type.Field("m_CameraTrans", &StampDetallScript::m_CameraTrans);
    type.Field("m_StampUIList", &StampDetallScript::m_StampUIList);
    type.Field("m_StampSetScript", &StampDetallScript::m_StampSetScript);
    type.Field("m_StampDetall_2D", &StampDetallScript::m_StampDetall_2D);
    type.Field("m_3DBGScript", &StampDetallScript::m_3DBGScript);
    type.Field("m_ModelObj", &StampDetallScript::m_ModelObj);
    type.Field("ROT_RATE", &StampDetallScript::ROT_RATE);
    type.Method("OnClick_ModelVeiw", &StampDetallScript::OnClick_ModelVeiw);
    type.Method("OnClick_ModelVeiw_Close", &StampDetallScript::OnClick_ModelVeiw_Close);
    type.Method("OnClick_PlayToySound", &StampDetallScript::OnClick_PlayToySound);
    type.Method("OnClick_PlayNormalMotion", &StampDetallScript::OnClick_PlayNormalMotion);
}

void StampDetallScript::In2D(const ST_STAMP_INFO& stamp) {
    m_SelectStamp = stamp;
    m_Cmn2D_StampDetall->ChangeTexture_Stamp(stamp.Value);
    m_Cmn2D_StampDetall->ChangeTexture_CharNo(CHAR_NO::NONE, stamp.NadrelNo1, stamp.NadrelNo2, false);
    // This second display is optional, unlike the others, which are used unchecked.
    if (m_StampDetall_2D) m_StampDetall_2D->ChangeTexture_Stamp(stamp.Value);
    m_Button3D->SetActive(!stamp.isModel);
    m_ButtonSound->SetActive(stamp.isSound);
    Base2D::In2D(m_Cmn2D_StampDetall);
    // The roll lasts as long as the detail is open; Out2D sets the camera back to no rotation.
    m_CameraTrans->SetLocalEuler({0.0f, 0.0f, kCameraRoll});
    m_Jobno = JOBNO::DETALL;
}

void StampDetallScript::Out2D() {
    Base2D::Out2D(m_Cmn2D_StampDetall);
    m_CameraTrans->SetLocalRotation(engine::kNoRotation);
    SoundManager::I()->StopVoice();
    // END and END_WAIT each take one update before the step rests at INIT.
    m_Jobno = JOBNO::END;
}

void StampDetallScript::OnClick_PlayToySound() {
    // A tap while a voice is playing is ignored and does not restart it.
    if (SoundManager::I()->IsPlayingVoice()) return;
    SoundManager::I()->StopVoice();
    SoundManager::I()->PlayVoice(CardListDBMgr::GetBeltVoicePath("Stamp", m_SelectStamp));
}

// The model view

void StampDetallScript::OnClick_ModelVeiw_Close() {
    // ReadDrag stops running once MODEL_DISP is left, so it could miss the pointer's release. A
    // drag still held would carry on in the next view.
    m_IsInput = false;
    m_Jobno = JOBNO::MODEL_END_FADE_IN;
}

void StampDetallScript::OnClick_PlayNormalMotion() {
    // A tap is a press whose largest travel stayed within TAP_DIFF on both axes. Dragging away and
    // back is no tap, since m_diffMax keeps the maximum.
    if (m_diffMax.x <= TAP_DIFF && m_diffMax.y <= TAP_DIFF) m_DispModel.PlayRandomMotion();
}

void StampDetallScript::OnUpdate() {
    // Step returns the next step and this line stores it, so a step that code called from Step
    // writes to m_Jobno is lost when Step returns a different one.
    m_Jobno = Step();
    // The loading advances only here. HideDetail activates m_ModelDisp before MODEL_LOAD, without
    // which MODEL_LOAD_WAIT would not end.
    if (m_ModelDisp->ActiveSelf()) m_DispModel.Update();
}

StampDetallScript::JOBNO StampDetallScript::Step() {
    using enum JOBNO;
    switch (m_Jobno) {
        case MODEL_START_FADE_IN:
            m_ModelObj->SetActive(true);
            PlayCover(true);
            return MODEL_START_FADE_IN_WAIT;
        case MODEL_START_FADE_IN_WAIT:
            if (!m_ModelFade->IsProdEnd()) break;
            // The detail is swapped for the model view only now that the fade has come in
            // completely, so the change is not seen.
            HideDetail();
            return MODEL_LOAD;
        case MODEL_LOAD:
            m_DispModel.Load(static_cast<CHAR_NO>(m_SelectStamp.CharNo));
            Base2D::In2D(m_Cmn2D_StampModel);
            return MODEL_LOAD_WAIT;
        case MODEL_LOAD_WAIT:
            // Place needs a loaded hero, and the view's own widgets must have come in too, before
            // the fade is lifted.
            if (!m_Cmn2D_StampModel->IsProdEnd() || !m_DispModel.IsLoadEnd()) break;
            m_DispModel.Place(*m_ModelObj);
            return MODEL_START_FADE_OUT;
        case MODEL_START_FADE_OUT:
            if (!m_DispModel.IsMotionEnd()) break;
            Base2D::Out2D(m_ModelFade);
            return MODEL_START_FADE_OUT_WAIT;
        case MODEL_START_FADE_OUT_WAIT: return m_ModelFade->IsProdEnd() ? MODEL_DISP : m_Jobno;
        case MODEL_DISP: ReadDrag(); break;
        case MODEL_END_FADE_IN: PlayCover(false); return MODEL_END_FADE_IN_WAIT;
        case MODEL_END_FADE_IN_WAIT:
            if (!m_ModelFade->IsProdEnd()) break;
            RestoreDetail();
            return MODEL_END;
        case MODEL_END:
            Base2D::Out2D(m_Cmn2D_StampModel);
            // The hero is removed while the fade still covers the view; it goes out in the next
            // step.
            DeleteModelView();
            m_ModelDisp->SetActive(false);
            return MODEL_END_FADE_OUT;
        case MODEL_END_FADE_OUT:
            m_ModelObj->SetActive(false);
            Base2D::Out2D(m_ModelFade);
            return MODEL_END_FADE_OUT_WAIT;
        // Back at DETALL, where the step rests with the stamp still selected.
        case MODEL_END_FADE_OUT_WAIT: return m_ModelFade->IsProdEnd() ? DETALL : m_Jobno;
        case END: return END_WAIT;
        case END_WAIT: return INIT;
        case INIT:
        case DETALL: break;
    }
    return m_Jobno;
}

void StampDetallScript::PlayCover(bool isVtH) {
    // The flag is true on the way into the model view and false on the way out, and is set before
    // the fade starts.
    m_ModelFade->setIsVtH(isVtH);
    Base2D::In2D(m_ModelFade);
}

void StampDetallScript::HideDetail() {
    for (const auto& panel : m_StampUIList) Base2D::Out2D(panel);
    m_StampSetScript->Out2D();
    Base2D::In2D(m_3DBGScript);
    m_ModelDisp->SetActive(true);
}

void StampDetallScript::RestoreDetail() {
    // Undoes the panel, stamp set and background changes of HideDetail. The model display stays
    // active until MODEL_END, after the hero has been deleted.
    for (const auto& panel : m_StampUIList) Base2D::In2D(panel);
    m_StampSetScript->In2D();
    Base2D::Out2D(m_3DBGScript);
}

void StampDetallScript::ReadDrag() {
    if (Input::PointerWentDown()) {
        // The drag is measured from the turn at the press, so each new drag goes on from where the
        // last one left the hero.
        m_OldRotation = m_DispModel.Turn();
        m_OffsetRotation = 0.0f;
        m_IsInput = true;
        m_InputStartPos = Input::PointerPosition();
        m_diffMax = Vector2(0.0f);
    }
    if (Input::PointerWentUp()) {
        m_OffsetRotation = 0.0f;
        m_IsInput = false;
    }
    // On the frame of the release this returns early, so the hero keeps the turn of the frame
    // before and m_diffMax stays for the tap check.
    if (!m_IsInput) return;

    const Vector2 moved = Input::PointerPosition() - m_InputStartPos;
    // Vertical travel turns the hero. With a ROT_RATE of 0.5, a move of 40 from a turn of 30
    // degrees gives 30 - 20 = 10.
    if (moved.y != 0.0f) m_OffsetRotation = -(moved.y * ROT_RATE);
    // Brings the travel to the default screen size, so that TAP_DIFF means the same on any
    // display: on a screen twice as wide, 20 pixels across count as 10.
    const Vector2 scale = Vector2(engine::Screen::kDefaultSize) / Vector2(engine::Screen::Size());
    m_diffMax = glm::max(m_diffMax, scale * glm::abs(moved));
    m_DispModel.SetTurn(m_OldRotation + m_OffsetRotation);
}
