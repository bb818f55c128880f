#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Label;

/// One line of text, edited while the field is the selected node. Return, or a touch elsewhere, ends the
/// edit.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    static void Reflect(Type<InputField>& type);

    const std::string& GetText() const { return m_Text; }
    /// A change fires onValueChanged inside this call.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    ContentType GetContentType() const { return m_ContentType; }
    void SetContentType(ContentType type) { m_ContentType = type; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

    BoundEvent<std::string> onValueChanged;
    BoundEvent<std::string> onEndEdit;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool Accepts(const std::u32string& text) const;
    void EndEdit();
    void Show();
    float WidthOf(size_t characters) const;

    std::string m_Text;
    ContentType m_ContentType = ContentType::Standard;
    int m_CharacterLimit = 0;  ///< 0 for none.
    Ref<Label> m_Label;        ///< Left-aligned, and stretched over a masked parent.
    Ref<Graphic> m_Placeholder;
    Ref<Graphic> m_Caret;  ///< A child of the label, anchored at its left edge.

    bool m_Editing = false;
    size_t m_Cursor = 0;  ///< In characters.
    float m_BlinkTime = 0.0f;
};

}  // namespace engine
