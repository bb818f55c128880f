/*
 * Writes a main text and the small readings above it into labels that OnWake finds by node name.
 * The size getters describe the main label, and SetRubiInfo uses its width to place each reading.
 * Labels that were not found stay null, and the methods skip them or fall back to 1.
 */
#include "ui2d/text/CmnTextRubi2D.h"

#include <algorithm>

#include "engine/ui/Label.h"

using engine::Ref;
using engine::Text;

void CmnTextRubi2D::Reflect(engine::Type<CmnTextRubi2D>& type) {
    type.Base<Base2D>();
    type.Field("m_CrHight", &CmnTextRubi2D::m_CrHight);
}

Ref<Text> CmnTextRubi2D::RubiLabel(int index) const {
    // An index of -1 gives the first label and one past the end gives the last, so a surplus
    // reading would replace the last one.
    return m_cache_RubiTxt[std::clamp(index, 0, TextRubiManager::RUBI_NUM - 1)];
}

int CmnTextRubi2D::GetMainFontSize() const {
    return m_cache_MessageTxt ? static_cast<int>(m_cache_MessageTxt->FontSize()) : 1;
}

int CmnTextRubi2D::GetTextW() const {
    // A width of 600 at font size 24 gives 25; a remainder too narrow for a whole character is
    // dropped. The test keeps a font size of 0 from dividing by zero.
    return GetMainFontSize() == 0 ? 0 : GetMainTextW() / GetMainFontSize();
}

int CmnTextRubi2D::GetMainTextW() const {
    return m_cache_MessageTxt ? static_cast<int>(m_cache_MessageTxt->GetRect().Size().x) : 1;
}

void CmnTextRubi2D::SetMainText(const std::string& message) {
    if (m_cache_MessageTxt) m_cache_MessageTxt->SetText(message);
}

void CmnTextRubi2D::SetRubiInfo(const TextRubiManager::RUBI_INFO& RubiInfo, int index,
                                const Text* GUIStyleRubi) {
    Text* label = RubiLabel(index);
    if (!label) return;
    label->SetEnabled(RubiInfo.m_Flag);
    // In enables every label again, so one that is not in use must have nothing to show.
    label->SetText(RubiInfo.m_Flag ? RubiInfo.m_Str : "");
    if (!RubiInfo.m_Flag) return;

    // Turns an offset from the left edge of the main text into one from its middle, then adds half
    // the source width to centre the reading over its word. With an offset of 100, a text width of
    // 600 and a source width of 48, x is 100 - 300 + 24 = -176.
    const float x = RubiInfo.m_Pos.x - static_cast<float>(GetMainTextW()) / 2 + RubiInfo.m_SrcWidth / 2;
    label->Node()->SetLocalPosition({x, RubiInfo.m_Pos.y, 0.0f});
    // The label's own style measures the reading when no other is given. Only the width follows
    // the reading; the height stays.
    const float width = (GUIStyleRubi ? GUIStyleRubi : label)->Measure(RubiInfo.m_Str).x;
    label->GetRect().SetSizeDelta({width, label->GetRect().SizeDelta().y});
}

void CmnTextRubi2D::ChangeFont(const std::shared_ptr<engine::Font>& FontAsset) {
    const auto change = [&FontAsset](Text* label) {
        if (!label) return;
        // Starting from the label's current style keeps everything but the font and the bold flag.
        engine::TextStyle style = label->Style();
        style.font = FontAsset;
        style.bold = false;
        label->SetStyle(style);
    };
    change(m_cache_MessageTxt);
    std::ranges::for_each(m_cache_RubiTxt, change);
}

void CmnTextRubi2D::ProxyUpdate() {
    Base2D::ProxyUpdate();
    m_IsFontChangeEnd = true;
}

void CmnTextRubi2D::OnWake() {
    Base2D::OnWake();
    const auto find = [this](const std::string& name) {
        const engine::SceneNode* node = Node()->Search(name);
        return node ? node->GetComponent<Text>() : nullptr;
    };
    m_cache_MessageTxt = find("MainText");
    for (size_t i = 0; i < m_cache_RubiTxt.size(); ++i)
        m_cache_RubiTxt[i] = find("RubiText" + std::to_string(i));
}
