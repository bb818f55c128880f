#pragma once

#include "ui2d/text/ShapeRubyRichTextLabel.h"

namespace engine {
class LayoutGroup;
}

/// A shaped label inside layout groups. On an inactive node a text is refused with a warning.
class ShapedLabelBase : public engine::Component {
public:
    using TextParam = ShapeRubyRichTextLabel::TextParam;

    bool HasLayoutGroup() const { return !m_LayoutGroups.empty(); }

protected:
    void OnWake() override;
    bool AcceptsText() const;
    void Relayout(ShapeRubyRichTextLabel* label) const;

private:
    std::vector<engine::Ref<engine::LayoutGroup>> m_LayoutGroups;
};

class UIAbilityText : public ShapedLabelBase {
public:
    static void Reflect(engine::Type<UIAbilityText>& type);

    void SetText(const std::string& text);
    /// Leaves the layout as it is.
    void SetText(const TextParam& textParam);
    /// Does nothing: there is no table of abilities.
    void SetText(int /*Id*/) {}

private:
    void OnStart() override { Relayout(m_Text); }

    engine::Ref<ShapeRubyRichTextLabel> m_Text;
};

class UISpAttackNameLabel : public ShapedLabelBase {
public:
    static void Reflect(engine::Type<UISpAttackNameLabel>& type);

    void SetText(const std::string& spAtk, bool isDispMark = false) { Show(spAtk, isDispMark); }
    void SetText(const TextParam& spAtk, bool isDispMark = false) { Show(spAtk, isDispMark); }
    /// Does nothing: there is no table of special attacks.
    void SetText(int /*Id*/) {}

private:
    template <class Text>
    void Show(const Text& text, bool withMark) {
        if (!AcceptsText()) return;
        if (m_SpAttack) m_SpAttack->SetText(text);
        if (m_Mark) m_Mark->SetActive(withMark);
        Relayout(m_SpAttack);
    }

    engine::Ref<ShapeRubyRichTextLabel> m_SpAttack;
    engine::Ref<engine::SceneNode> m_Mark;
};
