/*
 * Turns an annotated text into a plain one and up to eight records of its readings.
 * SetRubiTextSetting copies the window's metrics and caches its main label, SetTextRubi fills the
 * records and strips the annotations, and then the label is placed and the records go to the
 * window. Parsing measures through the cached label, so the label and metrics must be set before
 * it. Records and annotations are matched by their order in the text.
 */
#include "ui2d/text/TextRubiManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "ui2d/text/CmnTextRubi2D.h"
#include "ui2d/text/CommonTextUtil.h"

using engine::Vector2;

namespace {

constexpr std::u16string_view kOpening = u"{R";
constexpr size_t kNowhere = std::u16string::npos;
constexpr int kMostTags = 101;
constexpr int kMostLineBreaks = 255;

// Cuts from a "<" through the next ">", so "a<b>c" becomes "ac". After kMostTags cuts, further
// tags stay in the text.
std::u16string WithoutTags(std::u16string text) {
    for (int i = 0; i < kMostTags; ++i) {
        const size_t open = text.find(u'<');
        // Without a "<", open is npos and the search from there gives npos too, so the one test
        // below covers both cases.
        const size_t close = text.find(u'>', open);
        if (close == kNowhere) break;
        text.erase(open, close - open + 1);
    }
    return text;
}

/// Where the "|" and the "}" of an annotation stand.
struct Reading {
    // A missing "|" makes the search for "}" fail as well, so Exists needs to test close alone.
    Reading(const std::u16string& text, size_t base)
        : bar(text.find(u'|', base)), close(text.find(u'}', bar)) {}

    bool Exists() const { return close != kNowhere; }
    // Call it only if Exists. The bar and the brace go with the reading, and the base before them
    // stays.
    void EraseFrom(std::u16string& text) const { text.erase(bar, close - bar + 1); }

    // Must stay declared before close: members are initialised in this order, and close is
    // searched for from bar.
    size_t bar;
    size_t close;
};

std::u16string WithoutReadings(std::u16string text) {
    // The opening is erased even if the annotation is incomplete, so each pass shortens the text
    // and the loop ends. "{Rab|xy}c" becomes "abc".
    for (size_t at; (at = text.find(kOpening)) != kNowhere;) {
        text.erase(at, kOpening.size());
        if (const Reading reading(text, at); reading.Exists()) reading.EraseFrom(text);
    }
    return text;
}

/// None, half or all of the spare room, as the alignments are numbered.
template <class Alignment>
float ShareOf(float room, Alignment alignment) {
    // The enumerators count 0, 1, 2, so a room of 100 gives 0, 50 or 100.
    return room * static_cast<float>(alignment) / 2;
}

}  // namespace

void TextRubiManager::SetRubiTextSetting(CmnTextRubi2D& MessageWindowComponent,
                                         std::optional<std::string_view> TextMes, HALIGMENT HCenter,
                                         VALIGMENT VCenter, bool y_size_ctrl) {
    CmnTextRubi2D& window = MessageWindowComponent;
    // ReadAnnotations leaves the records after the last annotation untouched, so without this the
    // readings of an earlier message could stay in use.
    ResetRubiInfo();
    m_cache_CmnTextRubi2D = &window;
    SetFontSize(window.GetMainFontSize());
    SetCrHight(window.GetCrHight());
    SetTextW(window.GetTextW());
    SetMainTextW(window.GetMainTextW());
    m_cache_MainText = window.MainLabel();
    const engine::Text* rubiStyle = window.RubiLabel(0);

    if (!TextMes) engine::Log::Warning("処理する文字がNULL 空白文字として処理する");
    const std::string message = SetTextRubi(TextMes, y_size_ctrl);
    window.SetMainText(message);

    if (m_cache_MainText) {
        const Vector2 size = m_cache_MainText->Measure(message);
        // A text wider than the label would get a negative offset: centring 300 in 240 gives -30,
        // which is raised to 0 to keep its start at the left edge.
        const float x = std::max(ShareOf(static_cast<float>(m_MainText_W) - size.x, HCenter), 0.0f);
        const float y = ShareOf(size.y - (rubiStyle ? rubiStyle->FontSize() : 0.0f), VCenter);
        m_cache_MainText->Node()->SetLocalPosition({x, y, 0.0f});
        m_cache_MainText->ForceMeshUpdate();
    }
    // Unused records are handed over too, with their flag down.
    for (int i = 0; i < RUBI_NUM; ++i) window.SetRubiInfo(m_RubiInfo[i], i, rubiStyle);
}

std::string TextRubiManager::SetTextRubi(std::optional<std::string_view> BaseText, bool y_size_ctrl) {
    m_BaseText = engine::ToUtf16(CommonTextUtil::ChangeTextBr2CR(BaseText.value_or("")));
    // Positions are worked out without tags, which would otherwise count as characters. The
    // returned text keeps its tags and loses just the annotations.
    ReadAnnotations(WithoutTags(m_BaseText));
    if (y_size_ctrl) ShiftBySize();
    m_PlaneText = engine::ToUtf8(WithoutReadings(m_BaseText));
    return m_PlaneText;
}

TextRubiManager::RUBI_INFO TextRubiManager::GetRubiInfo(int no) const {
    return m_RubiInfo[std::clamp(no, 0, RUBI_NUM - 1)];
}

void TextRubiManager::ResetRubiInfo() {
    // The other fields keep their old values, so m_Flag must be checked before they are read.
    for (RUBI_INFO& info : m_RubiInfo) info.m_Flag = false;
}

Vector2 TextRubiManager::Measure(std::u16string_view text) const {
    return m_cache_MainText ? m_cache_MainText->Measure(engine::ToUtf8(text)) : Vector2(0.0f);
}

// Only the last line's wraps are counted.
Vector2 TextRubiManager::PlaceAfter(std::u16string_view before) const {
    int line = 0;
    for (size_t end; line < kMostLineBreaks && (end = before.find(u'\n')) != kNowhere; ++line) {
        before.remove_prefix(end + 1);
    }
    const int wraps = m_Text_W > 0 ? static_cast<int>(before.size()) / m_Text_W : 0;
    before.remove_prefix(static_cast<size_t>(wraps) * m_Text_W);
    return {Measure(before).x, -((line + wraps) * (m_CR_Hight + m_FontSize))};
}

// Works on its own copy and cuts each complete annotation down to its base, so the text before the
// next one holds no earlier readings when its position is measured.
void TextRubiManager::ReadAnnotations(std::u16string text) {
    for (RUBI_INFO& info : m_RubiInfo) {
        const size_t at = text.find(kOpening);
        if (at == kNowhere) return;
        text.erase(at, kOpening.size());

        const Reading reading(text, at);
        // An annotation without a bar, a brace or a base leaves its record unused but still takes
        // it up, which keeps record and annotation numbers in step.
        info.m_Flag = reading.Exists() && reading.bar > at;
        if (!info.m_Flag) continue;
        const std::u16string ruby = text.substr(reading.bar + 1, reading.close - reading.bar - 1);
        info.m_Str = engine::ToUtf8(ruby);
        info.m_Pos = PlaceAfter(std::u16string_view(text).substr(0, at));
        info.m_SrcWidth = Measure(text.substr(at, reading.bar - at)).x;
        // Counted, not measured: three characters at font size 60 give 180.
        info.m_DstWidth = static_cast<float>(m_FontSize * std::ssize(ruby));
        reading.EraseFrom(text);
    }
}

// The last range is the whole text.
std::vector<TextRubiManager::FONT_SIZE_CHANGE> TextRubiManager::SizeRanges() const {
    constexpr std::u16string_view kTag = u"<size=";
    std::vector<FONT_SIZE_CHANGE> ranges;
    for (size_t start = 0; (start = m_BaseText.find(kTag, start)) != kNowhere; start += kTag.size()) {
        const size_t number = start + kTag.size();
        const auto size = engine::ParseNumber<int>(
            engine::ToUtf8(m_BaseText.substr(number, m_BaseText.find(u'>', number) - number)));
        const size_t end = m_BaseText.find(u"</size>", number);
        // A size that is no number, or a tag that is not closed, ends the search, and the ranges
        // found so far are kept.
        if (!size || end == kNowhere) break;
        // "<size=30>ab</size>" gives {0, 11, 30}: from the opening tag up to, but not including,
        // the closing one.
        ranges.push_back({start, end, *size});
    }
    ranges.push_back({0, m_BaseText.size(), m_FontSize});
    return ranges;
}

void TextRubiManager::ShiftBySize() {
    // The ranges are indices into m_BaseText with its tags, so the openings are searched for again
    // there, and the n-th one found belongs to the n-th record.
    const std::vector<FONT_SIZE_CHANGE> ranges = SizeRanges();
    const float height = Measure(m_BaseText).y;
    size_t at = 0;
    for (RUBI_INFO& info : m_RubiInfo) {
        at = m_BaseText.find(kOpening, at);
        // If no opening is left, at is npos and this search fails too, so the test also ends the
        // loop after the last annotation.
        if (m_BaseText.find(u'}', at) == kNowhere) return;
        // The first match wins, so a tagged range goes before the whole-text range at the end,
        // which serves as the fallback.
        const auto range = std::ranges::find_if(ranges, [inside = at + 3](const FONT_SIZE_CHANGE& r) {
            return r.m_StartIdx <= inside && inside < r.m_EndIdx;
        });
        // A size of 40 against a measured height of 60 moves the reading by -20, which is
        // downwards.
        if (range != ranges.end()) info.m_Pos.y += static_cast<float>(range->m_Size) - height;
        at += kOpening.size();
    }
}
