/*
 * Opens a list of choices by cloning a template node, and closes it by destroying the clone. Show
 * puts a large invisible button behind the list, fills the list with one toggle per option and
 * then lifts it if it hangs below the screen. A click on that button just hides the list, while a
 * toggle hides it and then sets the value. Setting the value clamps it and refreshes the caption.
 */
#include "engine/ui/Dropdown.h"

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// The blocker sorts one lower, at 29999, so the list stays touchable in front of it while canvases
// of lower order are covered.
constexpr int kListOrder = 30000;
constexpr float kBlockerSize = 20000.0f;

void Lift(SceneNode& node, int order) {
    const Ref<Canvas> canvas = node.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

/// Takes every touch on the screen, and draws nothing.
Ref<SceneNode> MakeBlocker(SceneNode& parent) {
    Ref<SceneNode> blocker = SceneNode::Create("Blocker", &parent);
    blocker->RequireRect().SetSize(Vector2(kBlockerSize));
    blocker->AddComponent<Graphic>()->SetColor(Color::Clear());
    blocker->AddComponent<Button>()->SetTransition(Selectable::Transition::None);
    Lift(*blocker, kListOrder - 1);
    return blocker;
}

}  // namespace

void Dropdown::Reflect(Type<Dropdown>& type) {
    type.Base<Selectable>();
    type.Field("options", &Dropdown::m_Options);
    type.Field("value", &Dropdown::m_Value);
    type.Field("caption", &Dropdown::m_Caption);
    type.Field("template", &Dropdown::m_Template);
    type.Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::ClearOptions() {
    Hide();
    m_Options.clear();
    SetValueWithoutNotify(0);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    const int before = m_Value;
    SetValueWithoutNotify(value);
    // Compares after clamping: with three options and the value at 2, SetValue(7) leaves 2 and
    // fires nothing.
    if (m_Value != before) onValueChanged.Invoke(m_Value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // Without options the upper bound is -1, and the outer max lifts the result to 0. std::clamp
    // would not do, as its bounds must not cross.
    m_Value = std::max(0, std::min(value, static_cast<int>(m_Options.size()) - 1));
    ShowCaption();
}

void Dropdown::Show() {
    if (IsOpen() || !m_Template || m_Options.empty() || !IsActiveAndEnabled()) return;
    m_Blocker = MakeBlocker(*Node());
    m_Blocker->GetComponent<Button>()->onClick.Add([this] { Hide(); });

    m_List = m_Template->Clone(m_Template->Parent());
    m_List->SetName("List");
    Lift(*m_List, kListOrder);
    FillList();
    KeepListOnScreen();
    m_List->SetActive(true);
}

void Dropdown::FillList() {
    SceneNode& pattern = *m_List->GetComponentInChildren<Toggle>(Inactive::Include)->Node();
    RectTransform& content = pattern.Parent()->RequireRect();
    const float itemHeight = pattern.RequireRect().Size().y;
    const int count = static_cast<int>(m_Options.size());
    for (int index = 0; index < count; ++index) {
        const Ref<SceneNode> item = pattern.Clone(content.Node());
        item->SetName(fmt::format("Item {}", index));
        item->GetRect()->SetAnchoredPosition(pattern.GetRect()->AnchoredPosition() -
                                             Vector2(0.0f, itemHeight * index));
        item->GetComponentInChildren<Label>(Inactive::Include)->SetText(m_Options[index]);
        const Ref<Toggle> toggle = item->GetComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(index == m_Value);
        // The new state is ignored, so switching the chosen item off also picks it. The list
        // closes first, so whoever hears onValueChanged finds IsOpen() false.
        toggle->onValueChanged.Add([this, index](bool) {
            Hide();
            SetValue(index);
        });
    }
    pattern.SetActive(false);
    content.SetSize({content.Size().x, itemHeight * count});

    RectTransform& list = m_List->RequireRect();
    // Items that need less than the area around them shrink the list by the rest: three of 40
    // units in an area of 200 cut off 80. A longer list keeps its size.
    const float spare = content.Node()->Parent()->RequireRect().Size().y - content.Size().y;
    if (spare > 0.0f) list.SetSize(list.Size() - Vector2(0.0f, spare));
}

void Dropdown::KeepListOnScreen() {
    const Ref<Canvas> canvas = Canvas::RootOf(*Node());
    if (!canvas) return;
    const Rect screen = ScreenRectOf(*canvas->Node());
    const Rect own = ScreenRectOf(*Node());
    const Rect shown = ScreenRectOf(*m_List);
    // Y grows upwards, so the list moves only if it reaches below the screen's lower edge. The
    // height is a divisor further down and must not be zero.
    if (shown.y >= screen.y || shown.height <= 0.0f) return;

    // Mirror it to the other side of the control, as far as there is room.
    const float top = std::min(own.Max().y + (own.y - shown.y), screen.Max().y);
    RectTransform& list = m_List->RequireRect();
    // Turns pixels into the list's own units: if 300 units cover 600 pixels, a rise of 100 pixels
    // moves it by 50.
    const float rise = (top - shown.Max().y) * list.Size().y / shown.height;
    list.SetAnchoredPosition(list.AnchoredPosition() + Vector2(0.0f, rise));
}

void Dropdown::Hide() {
    for (Ref<SceneNode>* part : {&m_List, &m_Blocker}) {
        if (!*part) continue;
        (*part)->SetActive(false);
        // The member is emptied before Destroy runs, so a nested Hide skips this part.
        std::exchange(*part, nullptr)->Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    const bool onList = event.over && m_List && event.over->IsWithin(m_List);
    if (!onList && IsInteractable()) Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // If this component alone is disabled, its node stays active, and the blocker below it would
    // go on taking every touch.
    Hide();
}

void Dropdown::ShowCaption() {
    // The value can also come from data, unclamped. A negative one turns into a huge size_t, fails
    // the same test as one past the end, and gives an empty caption.
    if (m_Caption)
        m_Caption->SetText(static_cast<size_t>(m_Value) < m_Options.size() ? m_Options[m_Value] : "");
}

}  // namespace engine
