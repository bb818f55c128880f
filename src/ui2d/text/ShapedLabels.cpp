/*
 * Puts texts on shaped labels and lays out the groups around them. On waking, the base collects
 * the layout groups from its node downwards, inactive ones included. A setter first asks
 * AcceptsText, then passes the text to the label, and a plain text is followed by Relayout.
 */
#include "ui2d/text/ShapedLabels.h"

#include "engine/base/Log.h"
#include "engine/ui/Layout.h"

void ShapedLabelBase::OnWake() {
    m_LayoutGroups = Node()->GetComponentsInChildren<engine::LayoutGroup>(engine::Inactive::Include);
}

bool ShapedLabelBase::AcceptsText() const {
    if (Node()->ActiveInHierarchy()) return true;
    engine::Log::Warning(
        "<color=red>自身と親オブジェクトをアクティブにしてからSetTextをしてください。StackOverFlowします。</"
        "color>");
    return false;
}

void ShapedLabelBase::Relayout(ShapeRubyRichTextLabel* label) const {
    // Axis 0 is arranged before axis 1, and null or disabled groups are skipped. The label's mesh
    // is rebuilt last, when the groups have settled its rectangle.
    for (engine::LayoutGroup* group : m_LayoutGroups) {
        for (int axis = 0; axis < 2 && group && group->Enabled(); ++axis) group->Arrange(axis);
    }
    if (label) label->ForceMeshUpdate();
}

void UIAbilityText::Reflect(engine::Type<UIAbilityText>& type) {
    type.Field("m_Text", &UIAbilityText::m_Text);
}

void UIAbilityText::SetText(const std::string& text) {
    if (!AcceptsText()) return;
    if (m_Text) m_Text->SetText(text);
    Relayout(m_Text);
}

void UIAbilityText::SetText(const TextParam& textParam) {
    if (AcceptsText() && m_Text) m_Text->SetText(textParam);
}

void UISpAttackNameLabel::Reflect(engine::Type<UISpAttackNameLabel>& type) {
    type.Field("m_SpAttack", &UISpAttackNameLabel::m_SpAttack);
    type.Field("m_Mark", &UISpAttackNameLabel::m_Mark);
}
