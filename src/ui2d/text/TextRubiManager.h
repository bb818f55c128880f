#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class CmnTextRubi2D;
namespace engine {
class Text;
}

/// Lays out a text in which "{Rbase|reading}" marks a reading, in a CmnTextRubi2D. It places the readings by
/// a simple model of the main label: every line holds the same number of characters.
class TextRubiManager {
public:
    static constexpr int RUBI_NUM = 8;

    enum class HALIGMENT { LEFT, CENTER, RIGHT };
    enum class VALIGMENT { TOP, CENTER, BOTTOM };

    struct RUBI_INFO {
        bool m_Flag = false;  ///< In use.
        std::string m_Str;
        engine::Vector2 m_Pos{
            0.0f};                ///< Of the base: from the main label's left edge, and negative downwards.
        float m_SrcWidth = 0.0f;  ///< The base, as measured.
        float m_DstWidth = 0.0f;  ///< The reading, at the main font size.
    };

    /// With `y_size_ctrl`, a reading inside "<size=N>" moves with that size.
    void SetRubiTextSetting(CmnTextRubi2D& MessageWindowComponent, std::optional<std::string_view> TextMes,
                            HALIGMENT HCenter, VALIGMENT VCenter, bool y_size_ctrl = false);
    /// Fills the records, and returns the text without its readings.
    std::string SetTextRubi(std::optional<std::string_view> BaseText, bool y_size_ctrl);
    /// The index is clamped.
    RUBI_INFO GetRubiInfo(int no) const;
    void ResetRubiInfo();

    void SetFontSize(int size) { m_FontSize = size; }
    void SetCrHight(int spacing) { m_CR_Hight = spacing; }
    void SetTextW(int characters) { m_Text_W = characters; }
    void SetMainTextW(int width) { m_MainText_W = width; }

    /// A "<size=N>" range, in characters of the source text.
    struct FONT_SIZE_CHANGE {
        size_t m_StartIdx;
        size_t m_EndIdx;
        int m_Size;
    };

private:
    engine::Vector2 Measure(std::u16string_view text) const;
    engine::Vector2 PlaceAfter(std::u16string_view before) const;
    void ReadAnnotations(std::u16string text);
    std::vector<FONT_SIZE_CHANGE> SizeRanges() const;
    void ShiftBySize();

    int m_FontSize = 60;
    int m_CR_Hight = 12;  ///< Between lines.
    int m_Text_W = 15;    ///< Characters in a line; 0 for no wrapping.
    int m_MainText_W = 240;
    std::array<RUBI_INFO, RUBI_NUM> m_RubiInfo;
    engine::Ref<CmnTextRubi2D> m_cache_CmnTextRubi2D;  ///< Of the last layout.
    engine::Ref<engine::Text> m_cache_MainText;        ///< Measures texts.
    std::u16string m_BaseText;
    std::string m_PlaneText;  ///< The last text shown.
};
