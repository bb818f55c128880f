#pragma once

#include "cards/CardEnums.h"
#include "cards/database/CardRecords.h"
#include "core/flow/FlowBase.h"

class Cmn2DScript;
class Player;
class TolvanModel;

namespace engine {
class Dropdown;
class RawImage;
class Toggle;
}  // namespace engine

class FlowResourceCheckToolObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER {
        DROPDOWN,
        NADREL_1,
        NADREL_2,
        TOLVAN_ICON,
        SPATK_VIDEO_OBJ,
        SPATK_VIDEO_RAWIMAGE,
        MODEL_NODE,
        HOME_BG,
        TOGGLE,
        NUM
    };
    FlowResourceCheckToolObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowResourceCheckToolJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    TOLVAN_LOAD_START,
    TOLVAN_LOAD_WAIT,
    UPDATE,
    END,
    END_WAIT
};

/// Shows each hero's icons, model and special-attack video. Its keys are listed in docs/devtools.md.
class FlowResourceCheckTool : public FlowBase<FlowResourceCheckToolJob> {
public:
    struct ST_TOLVAN_DROPDOWN {
        CHAR_NO CharNo;
        std::string Name;
        bool isExitMovie;  ///< Its own video is in the content source folder.
    };

    static constexpr float TAP_DIFF = 10.0f;  ///< A touch that moves further is a drag.
    static constexpr float ROT_RATE = 1.0f;   ///< Degrees for each pixel.

    static void Reflect(engine::Type<FlowResourceCheckTool>& type);
    /// Gives `str`; if the source of that common picture is missing, with a remark added and `isError` set.
    static std::string ExistsTex(const std::string& str, const std::string& folderKey,
                                 const std::string& fileKey, bool& isError);

    FlowResourceCheckTool();
    ~FlowResourceCheckTool() override;

    void OnValueChanged_TolvanDropdown();
    void OnValueChanged_AllTolvanCheck();
    void OnClick_ActMotion();

private:
    using Slot = FlowResourceCheckToolObjectBinder;

    void FlowAwake() override { m_Binder = SceneObjectBinder<Slot>(); }
    void FlowStart() override;
    void FlowJob(JOBNO Jobno) override;
    void FlowUpdate() override;
    void FlowDestroy() override { DeletePlayer(); }

    void ListHeroes();
    int LastEntry() const { return static_cast<int>(m_TolvanDropdown.size()) - 1; }
    void Select(int entry);
    void SelectNextWithMovie();
    void ShowScreen();
    void LoadHero();
    void ShowHero();
    void DeletePlayer();
    void ChangeTexture_In2D(Cmn2DScript* widget, CHAR_NO charNo, bool isFirst);
    void ReadKeys();
    void ReadPointer();
    void RememberTurn();
    void Turn(engine::Vector2 by);

    engine::Ref<Slot> m_Binder;
    engine::Ref<TolvanModel> m_DispModel;
    engine::Ref<engine::SceneNode> m_DispModel_Obj;
    std::unique_ptr<Player> m_DispModel_Player;
    engine::Ref<engine::SceneNode> m_CharaNode;
    engine::Ref<engine::Dropdown> m_Dropdown;
    engine::Ref<Cmn2DScript> m_NadrelImage1, m_NadrelImage2, m_TolvanIcon, m_Cmn2D_HomeBG;
    engine::Ref<engine::RawImage> m_SpAtkVideoRawImage;
    engine::Ref<engine::Toggle> m_Toggle;
    std::vector<ST_CARD_INFO> m_CardList;
    std::vector<ST_TOLVAN_DROPDOWN> m_TolvanDropdown;  ///< One for each option.
    float m_OffsetRotation = 0.0f;
    float m_OldRotation = 0.0f;
    bool m_IsInput = false;
    engine::Vector2 m_InputStartPos{0.0f};
    int m_oldMot_idx = 0;
    engine::Vector2 m_diffMax{0.0f};  ///< How far this touch has moved at most, on the reference screen.
    bool m_isAllTolvanCheck = false;
};
