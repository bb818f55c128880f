#pragma once

#include "ui2d/text/TextRubiManager.h"
#include "ui2d/widget/Base2D.h"

/// The message window of a scripted conversation. It needs the child images "Text" and "Message", and stays
/// in its In job until Out.
class EventScriptMessage2D : public Base2D {
public:
    enum class POSITION { LEFT, RIGHT, CENTER };

    static void Reflect(engine::Type<EventScriptMessage2D>& type);

    using Base2D::In;
    /// `anime` is 1 to 3, of which 2 mirrors the balloon. `action` is 0, or 1 for a shake.
    void In(std::string_view str, int anime, int pose, int action);
    void SetText(std::string_view str);
    /// False without a balloon.
    bool FlipImage(bool isFlip);

private:
    void OnWake() override;
    void InOriginal() override;
    void Job_In() override;
    void OutOriginal() override;
    void Job_Out() override;

    TextRubiManager m_TextRubiMgr;
    engine::Ref<CmnTextRubi2D> m_TextTubi;
};
