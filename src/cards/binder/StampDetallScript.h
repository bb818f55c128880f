#pragma once

#include "cards/binder/DisplayedHero.h"
#include "cards/database/CardRecords.h"
#include "engine/scene/Component.h"

class Cmn2DScript;
class CmnScreenRotationScript;
class StampSetScript;

/// One stamp with its creatures and its sound, and the model view of its hero.
class StampDetallScript : public engine::Component {
public:
    enum class JOBNO {
        INIT,
        DETALL,
        MODEL_START_FADE_IN,
        MODEL_START_FADE_IN_WAIT,
        MODEL_LOAD,
        MODEL_LOAD_WAIT,
        MODEL_START_FADE_OUT,
        MODEL_START_FADE_OUT_WAIT,
        MODEL_DISP,
        MODEL_END_FADE_IN,
        MODEL_END_FADE_IN_WAIT,
        MODEL_END_FADE_OUT,
        MODEL_END_FADE_OUT_WAIT,
        MODEL_END,
        END,
        END_WAIT
    };

    static void Reflect(engine::Type<StampDetallScript>& type);

    JOBNO Jobno() const { return m_Jobno; }

    void In2D(const ST_STAMP_INFO& stamp);
    void Out2D();
    bool IsLoadEndHomeCharaModel() const { return m_DispModel.IsLoadEnd(); }
    void DeleteModelView() { m_DispModel.Delete(); }

    void OnClick_ModelVeiw() { m_Jobno = JOBNO::MODEL_START_FADE_IN; }
    void OnClick_ModelVeiw_Close();
    /// Ignored while a voice plays.
    void OnClick_PlayToySound();
    /// Ignored when the press was a drag.
    void OnClick_PlayNormalMotion();

private:
    void OnUpdate() override;
    void OnDestroy() override { DeleteModelView(); }

    JOBNO Step();
    void PlayCover(bool isVtH);
    void HideDetail();
    void RestoreDetail();
    void ReadDrag();

    engine::Ref<CmnScreenRotationScript> m_ModelFade;
    engine::Ref<Cmn2DScript> m_Cmn2D_StampDetall;
    float TAP_DIFF = 10.0f;                     ///< The farthest that a tap may move, on a 1280 x 720 screen.
    engine::Ref<engine::SceneNode> m_Button3D;  ///< Covers the model button of a stamp without a model.
    engine::Ref<engine::SceneNode> m_ButtonSound;
    engine::Ref<Cmn2DScript> m_Cmn2D_StampModel;
    engine::Ref<engine::SceneNode> m_ModelDisp;
    engine::Ref<engine::SceneNode> m_CameraTrans;
    std::vector<engine::Ref<Cmn2DScript>> m_StampUIList;  ///< Hidden during the model view.
    engine::Ref<StampSetScript> m_StampSetScript;
    engine::Ref<Cmn2DScript> m_StampDetall_2D;
    engine::Ref<Cmn2DScript> m_3DBGScript;
    engine::Ref<engine::SceneNode> m_ModelObj;  ///< The model's parent.
    float ROT_RATE = 1.0f;                      ///< Degrees for each pixel of a drag.

    DisplayedHero m_DispModel;
    ST_STAMP_INFO m_SelectStamp;

    float m_OldRotation = 0.0f;  ///< The model's, when the drag began.
    float m_OffsetRotation = 0.0f;
    bool m_IsInput = false;
    engine::Vector2 m_InputStartPos{0.0f};
    engine::Vector2 m_diffMax{0.0f};  ///< The press's largest movement, on a 1280 x 720 screen.

    JOBNO m_Jobno = JOBNO::INIT;
};
