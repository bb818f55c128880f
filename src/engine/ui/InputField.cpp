/*
 * Edits one line of text from the keyboard and keeps the label, caret and placeholder in step with
 * it. Selection starts an edit and deselection or disabling ends it; in between, each update
 * applies the typed characters and keys to a UTF-32 copy, then stores the result as UTF-8. The
 * cursor counts characters, not bytes, and must never pass the end of the text. Each path that
 * changes the text, the cursor or the editing state finishes by refreshing what is shown.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Clocks.h"
#include "engine/base/Text.h"
#include "engine/device/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {
namespace {

constexpr float kBlinkPeriod = 1.0f;
constexpr float kCaretRoom = 4.0f;

}  // namespace

void InputField::Reflect(Type<InputField>& type) {
    type.Base<Selectable>();
    type.Field("text", &InputField::m_Text);
    type.Field("contentType", &InputField::m_ContentType);
    type.Field("characterLimit", &InputField::m_CharacterLimit);
    type.Field("label", &InputField::m_Label);
    type.Field("placeholder", &InputField::m_Placeholder);
    type.Field("caret", &InputField::m_Caret);
    type.Field("onValueChanged", &InputField::onValueChanged);
    type.Field("onEndEdit", &InputField::onEndEdit);
}

// The character limit and content type are not applied here; they are checked only for typed
// characters.
void InputField::SetText(std::string text) {
    if (text == m_Text) return;
    SetTextWithoutNotify(std::move(text));
    onValueChanged.Invoke(m_Text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    m_Text = std::move(text);
    // A shorter text could leave the cursor beyond its end, where the insert in OnUpdate would
    // throw.
    m_Cursor = std::min(m_Cursor, ToUtf32(m_Text).size());
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!m_Editing || !m_Label) return;
    const auto point = ScreenToLocalPoint(*m_Label->Node(), event.position, event.pressCamera);
    if (!point) return;
    const float x = point->x - m_Label->GetRect().LocalRect().x;
    const size_t length = ToUtf32(m_Text).size();
    // The cursor goes to the nearest gap between characters, by comparing with the middle of each
    // one. With edges at 0, 10 and 20, a touch at 14 passes 5 but not 15, so the cursor becomes 1.
    m_Cursor = 0;
    while (m_Cursor < length && (WidthOf(m_Cursor) + WidthOf(m_Cursor + 1)) * 0.5f < x) ++m_Cursor;
    m_BlinkTime = 0.0f;
    Show();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    m_Editing = true;
    m_Cursor = ToUtf32(m_Text).size();
    m_BlinkTime = 0.0f;
    Show();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    EndEdit();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::OnUpdate() {
    if (!m_Editing) return;
    std::u32string text = ToUtf32(m_Text);
    const std::u32string before = text;
    const size_t cursorBefore = m_Cursor;

    for (const char32_t typed : ToUtf32(Input::TypedText())) {
        // The character is inserted first, so that Accepts can judge the whole text, and is taken
        // out again if refused.
        text.insert(m_Cursor++, 1, typed);
        if (typed < U' ' || !Accepts(text)) text.erase(--m_Cursor, 1);
    }
    if (Input::WasTyped(Key::Backspace) && m_Cursor > 0) text.erase(--m_Cursor, 1);
    // At the end of the text this erases nothing, so it needs no check like that of Backspace.
    if (Input::WasTyped(Key::Delete)) text.erase(m_Cursor, 1);
    if (Input::WasTyped(Key::Left) && m_Cursor > 0) --m_Cursor;
    if (Input::WasTyped(Key::Right) && m_Cursor < text.size()) ++m_Cursor;
    if (Input::WasTyped(Key::Home)) m_Cursor = 0;
    if (Input::WasTyped(Key::End)) m_Cursor = text.size();

    m_BlinkTime = m_Cursor == cursorBefore ? m_BlinkTime + FrameClock::UnscaledDelta() : 0.0f;
    if (text != before) SetText(ToUtf8(text));
    Show();
    // Escape keeps the typed text just as Return does. OnDeselect is what calls EndEdit.
    if (Input::WentDown(Key::Return) || Input::WentDown(Key::Escape) || !IsInteractable()) {
        EventSystem::SetSelected(nullptr);
    }
}

bool InputField::Accepts(const std::u32string& text) const {
    if (m_CharacterLimit > 0 && std::cmp_greater(text.size(), m_CharacterLimit)) return false;
    if (m_ContentType == ContentType::Standard) return true;
    int pointsLeft = m_ContentType == ContentType::DecimalNumber ? 1 : 0;
    // A leading minus is skipped. An empty text and a lone "-" pass, so that a number can be typed
    // from its start; listeners must be ready for both.
    return std::all_of(text.begin() + text.starts_with(U'-'), text.end(), [&](char32_t c) {
        return (c >= U'0' && c <= U'9') || (c == U'.' && pointsLeft-- > 0);
    });
}

void InputField::EndEdit() {
    // Deselecting and disabling may both come here, but onEndEdit fires once for each edit.
    if (!std::exchange(m_Editing, false)) return;
    Show();
    onEndEdit.Invoke(m_Text);
}

void InputField::Show() {
    if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty() && !m_Editing);
    if (m_Caret) m_Caret->SetEnabled(m_Editing && Repeat(m_BlinkTime, kBlinkPeriod) < kBlinkPeriod * 0.6f);
    if (!m_Label) return;
    TextStyle style = m_Label->Style();
    // Tags must show as typed, or the cursor's character count would not match the label's layout.
    style.richText = style.wrap = style.autoSize = false;
    m_Label->SetStyle(style);
    m_Label->SetText(m_Text);

    // A long text slides, no further than it must to keep the caret in view.
    RectTransform& rect = m_Label->GetRect();
    // Measured after SetText, since WidthOf reads the label's layout. With a width of 100, a caret
    // at 150 slides the label to -54; moving the caret back to 20 then gives -20.
    const float caret = m_Editing ? WidthOf(m_Cursor) : 0.0f;
    const float slide =
        std::max(std::min(rect.AnchoredPosition().x, rect.Size().x - kCaretRoom - caret), -caret);
    rect.SetAnchoredPosition({std::min(slide, 0.0f), rect.AnchoredPosition().y});
    if (m_Caret) m_Caret->GetRect().SetAnchoredPosition({caret, 0.0f});
}

// Needs a label; both callers check for one first.
float InputField::WidthOf(size_t characters) const {
    return m_Label->Layout().PenAfter(characters);
}

}  // namespace engine
