#pragma once

#include "battle/widgets/BattleWidget.h"

/// A button of the normal attack: one to hit, or a decoy. It serves one attack.
class BattleTouchInputButton : public BattleWidget {
public:
    enum class BTN_TYPE { CENTER, LEFT, RIGHT };

    static void Reflect(engine::Type<BattleTouchInputButton>& type);

    BattleTouchInputButton() : BattleWidget("Base Layer.In", "Base Layer.Out") {}

    /// `bSuccess` makes it a button to hit.
    void In(bool bSuccess = true);
    /// Goes out as one that was hit, or that should have been.
    void ResultOut(bool bSuccess);
    void OnTouchButton() { m_IsInput = true; }

    /// It has been tapped.
    bool IsInput() const { return m_IsInput; }
    /// It is one to hit.
    bool IsActive() const { return m_bSuccessButton; }
    BTN_TYPE ButtonType() const { return m_ButtonType; }

private:
    void InitOriginal() override;
    void InOriginal() override;
    void OutOriginal() override;
    void Job_In() override;

    void Leave(std::string_view key);

    engine::Ref<engine::Button> m_RefButton;
    BTN_TYPE m_ButtonType = BTN_TYPE::CENTER;
    bool m_bSuccessButton = false;
    bool m_IsInput = false;
};

/// Asks for a tap anywhere on the screen.
class BattleTouchInputIcon : public BattleWidget {
public:
    BattleTouchInputIcon() : BattleWidget("Base Layer.In", "Base Layer.Out") {}

private:
    void InitOriginal() override;
    void Job_In() override;
    void Job_Out() override;
};
