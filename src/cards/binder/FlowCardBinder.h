/*
 * Declares the hub's flow together with its scene slots and its steps. The job steps and the
 * button handlers work on the same widgets and the same hero, and m_DispMenuType ties them
 * together: it decides which menu is in, whether the hero is updated, and whether regained focus
 * fetches the boot file.
 */
#pragma once

#include <array>

#include "cards/binder/CmnMenuButtonScript.h"
#include "cards/binder/DisplayedHero.h"
#include "core/flow/FlowBase.h"

namespace engine {
class CanvasGroup;
class RubyLabel;
class WebRequest;
}  // namespace engine

class Base2D;
class BeltSetScript;
class CardSetScript;
class ScanSetScript;

class FlowCardBinderObjectBinder : public ObjectBinder {
public:
    // The values index the binder's objects from 0, and NUM, here 23, gives their number, so it
    // has to stay last. The menu button slots are walked as a range and must remain in one block.
    enum OBJECT_BINDER {
        UI_CAMERA,
        UI_CANVAS,
        MODEL_NODE,
        MODEL_DISP,
        BUTTON_DISABLE,
        MENU_BUTTONS,
        MENU_BUTTON_SCAN,
        MENU_BUTTON_CARD,
        MENU_BUTTON_HOME,
        MENU_BUTTON_BELT,
        MENU_BUTTON_BATTLE,
        HOME_SET,
        HOME_BG,
        HOME_BLOWING,
        HOME_INFO_BUTTON,
        HOME_UI_HIDDEN,
        HOME_SUB_MENU,
        HOME_INFO_NEW_ICON,
        HOME_INFO_DIALOG,
        SCAN_SET,
        BATTLE_SET,
        BELT_SET,
        CARD_SET,
        NUM
    };

    FlowCardBinderObjectBinder() : ObjectBinder(NUM) {}
};

// The steps run roughly in this order. INFO_CHECK may skip the two INFO steps, a return from
// battle jumps from UI_IN to UPDATE, and UPDATE can go back to BOOT_LOAD.
enum class FlowCardBinderJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    UI_IN,
    UI_IN_WAIT,
    INFO_CHECK,
    INFO_OPEN,
    INFO_WAIT,
    BOOT_LOAD,
    BOOT_WAIT,
    UPDATE,
    END,
    END_WAIT
};

/// The application's hub: the home menu with its hero, and the switch between the five menus.
class FlowCardBinder : public FlowBase<FlowCardBinderJob> {
public:
    using MENU_TYPE = ::MENU_TYPE;
    using MenuTypeCompare = engine::EnumKeyCompare<MENU_TYPE>;

    /// A line of the speech bubble.
    struct ST_BLOWING_TEXT {
        static void Reflect(engine::Type<ST_BLOWING_TEXT>& type);

        std::string BlowingText;
    };

    static constexpr float BOOT_REQUEST_TIME_OUT = 3.0f;  ///< Seconds.

    static void Reflect(engine::Type<FlowCardBinder>& type);

    FlowCardBinder();
    // Defined in the .cpp, where WebRequest is a complete type; m_Request could not be destroyed
    // with only the forward declaration above.
    ~FlowCardBinder() override;

    MENU_TYPE DispMenuType() const { return m_DispMenuType; }

    void OnClick_MenuButton(MENU_TYPE type);
    /// Goes back to the menu before this one, silently.
    void OnClick_BackOldMenuButton();
    // True takes the home widgets out and false brings them in; the hero and the background stay
    // either way.
    void OnClick_Home_UIHidden(bool isHidden);
    void OnClick_Home_RawImage() { HomeModel_ActMotion(); }
    void OnClick_OpenOfficialSite();
    void OnClick_TitleBack();
    void OnClick_Battle(int difficult);
    void OnClick_PlaySE_SelectButton();
    void OnClick_PlaySE_PopupButton();

private:
    void FlowAwake() override;
    void FlowStart() override;
    void FlowJob(JOBNO Jobno) override;
    void FlowUpdate() override;
    // Releases the hero's Player when the flow is destroyed.
    void FlowDestroy() override { m_HomeModel.Delete(); }
    void OnFocus(bool focused) override;

    void BringUIIn();
    void CheckInfo();
    void RequestBootFile();
    void AwaitBootFile();
    void Leave();

    void ShowMenu(MENU_TYPE type, bool isSelected);
    void BringHomeIn();
    void TakeHomeOut();
    void HomeModel_ActMotion();
    void LotBlowingText(bool isPlayVoice);

    engine::Ref<FlowCardBinderObjectBinder> m_Binder;
    std::vector<ST_BLOWING_TEXT> m_BlowingTextList;  ///< One for each of the three voices.
    engine::Ref<engine::RubyLabel> m_text;

    DisplayedHero m_HomeModel;
    engine::Ref<engine::SceneNode> m_CharaNode;
    engine::Ref<engine::SceneNode> m_ModelDisp;

    // Active from INIT until the buttons may be used.
    engine::Ref<engine::SceneNode> m_ButtonDisable;
    engine::Ref<Base2D> m_Cmn2D_MenuButtons;
    // In slot order, but looked up by each button's own Type, so the order does not matter to the
    // switch.
    std::vector<engine::Ref<CmnMenuButtonScript>> m_MenuButtonList;
    engine::Ref<Base2D> m_Cmn2D_HomeSet;
    engine::Ref<Base2D> m_Cmn2D_HomeBG;
    std::vector<engine::Ref<Base2D>> m_HomeUIList;
    engine::Ref<ScanSetScript> m_ScanSet;
    engine::Ref<Base2D> m_Cmn2D_BattleSet;
    engine::Ref<BeltSetScript> m_BeltSet;
    engine::Ref<CardSetScript> m_CardSet;
    engine::Ref<engine::CanvasGroup> m_HomeInfoNewIconGroup;
    engine::Ref<Base2D> m_HomeInfoDialog;

    // Lives from RequestBootFile until AwaitBootFile has read the answer, and is null otherwise.
    std::unique_ptr<engine::WebRequest> m_Request;  ///< For the boot file.

    // Set by the handler that starts the way out: true leads to the title, false to the battle.
    bool m_isGoBackTitle = false;
    MENU_TYPE m_DispMenuType = MENU_TYPE::HOME;
    // The menu shown before the current one, and the target of OnClick_BackOldMenuButton.
    MENU_TYPE m_OldMenuType = MENU_TYPE::HOME;
    bool m_IsHomeHidden = false;
    bool m_OldFocus = true;    ///< The focus that a window opens with is not regained.
    bool m_NotPlaySE = false;  ///< The next switch of menus is silent.
    int m_oldBlowing_idx = 0;
    std::array<int, 3> m_voiceTbl;  ///< The voice of each line of the speech bubble.
};
