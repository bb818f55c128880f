#pragma once

#include "ui2d/text/TextRubiManager.h"
#include "ui2d/widget/Base2D.h"

namespace engine {
class Font;
}

/// The labels that a TextRubiManager fills: the plain texts "MainText" and "RubiText0" to "RubiText7" below
/// it. It stays in its In job until Out.
class CmnTextRubi2D : public Base2D {
public:
    static void Reflect(engine::Type<CmnTextRubi2D>& type);

    /// These may be null. The index is clamped.
    engine::Ref<engine::Text> MainLabel() const { return m_cache_MessageTxt; }
    engine::Ref<engine::Text> RubiLabel(int index) const;

    // Each is 1 without a main label.
    int GetMainFontSize() const;
    int GetCrHight() const { return m_cache_MessageTxt ? m_CrHight : 1; }
    /// Characters in a line.
    int GetTextW() const;
    int GetMainTextW() const;

    void SetMainText(const std::string& message);
    /// `GUIStyleRubi` measures the reading.
    void SetRubiInfo(const TextRubiManager::RUBI_INFO& RubiInfo, int index, const engine::Text* GUIStyleRubi);
    void ChangeFont(const std::shared_ptr<engine::Font>& FontAsset);
    bool IsFontChangeEnd() const { return m_IsFontChangeEnd; }

    void ProxyUpdate() override;

private:
    void OnWake() override;
    void InOriginal() override { ChangeJob(m_Job_In); }
    void Job_In() override {}

    engine::Ref<engine::Text> m_cache_MessageTxt;
    std::array<engine::Ref<engine::Text>, TextRubiManager::RUBI_NUM> m_cache_RubiTxt;
    int m_CrHight = 10;  ///< Between lines.
    bool m_IsFontChangeEnd = false;
};
