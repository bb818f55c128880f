/*
 * Passes a text and its fitting values on to one ruby label. The values come singly or bundled in
 * a TextParam, which can also be read off an existing label so that a new text keeps its shape.
 * The longer SetText forms run SetParam, which writes the style, and then the plain SetText, which
 * hands over the text if the node is active. The label reference must be assigned before the
 * setters are called.
 */
#include "ui2d/text/ShapeRubyRichTextLabel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/Label.h"

using engine::Log;

namespace {

constexpr float kMaxWidthAdjust = 50.0f;

}  // namespace

ShapeRubyRichTextLabel::TextParam::TextParam(std::string text, bool isAutoSizeEnable, float sizeMin,
                                             float sizeMax, float widthAdjust, float lineSpaceAdjust,
                                             float charaSpace, float wordSpace)
    : m_Text(std::move(text)),
      m_IsAutoSizeEnable(isAutoSizeEnable),
      m_SizeMin(sizeMin),
      m_SizeMax(sizeMax),
      m_WidthAdjust(widthAdjust),
      m_LineSpaceAdjust(lineSpaceAdjust),
      m_CharaSpace(charaSpace),
      m_WordSpace(wordSpace) {}

// Reads the style and assigns a temporary made by the full constructor. With a null label it
// returns before that, so the given text is dropped as well and m_Text stays empty.
ShapeRubyRichTextLabel::TextParam::TextParam(const engine::RubyLabel* label, std::string text) {
    if (!label) {
        Log::Error("<color=red>rubyRichTextLabel は null です。</color>");
        return;
    }
    const engine::TextStyle& style = label->Style();
    *this = {std::move(text),   style.autoSize,          style.minFontSize,      style.maxFontSize,
             style.widthAdjust, style.lineSpacingAdjust, style.characterSpacing, style.wordSpacing};
}

// Tests the wrapper and its label here, so a gap in either gives one message and the label
// constructor gets a label that exists.
ShapeRubyRichTextLabel::TextParam::TextParam(const ShapeRubyRichTextLabel* wrapper, std::string text) {
    if (wrapper && wrapper->GetRubyRichTextLabel()) {
        *this = {wrapper->GetRubyRichTextLabel().Get(), std::move(text)};
    } else {
        Log::Error("<color=red>ShapeRubyRichTextLabel は null です。</color>");
    }
}

void ShapeRubyRichTextLabel::Reflect(engine::Type<ShapeRubyRichTextLabel>& type) {
    type.Field("m_RubyRichTextLabel", &ShapeRubyRichTextLabel::m_RubyRichTextLabel);
}

void ShapeRubyRichTextLabel::SetParam(bool isAutoSizeEnable, float sizeMin, float sizeMax, float widthAdjust,
                                      float lineSpaceAdjust, float charaSpace, float wordSpace) {
    if (widthAdjust < 0.0f || widthAdjust > kMaxWidthAdjust) {
        Log::Warning("<color=yellow>WD% の値は0～50の範囲に収めてください。設定値：{0}</color>", widthAdjust);
    }
    // The style is changed as a copy and set back whole, so fields not named here keep the label's
    // present values.
    engine::TextStyle style = m_RubyRichTextLabel->Style();
    style.autoSize = isAutoSizeEnable;
    style.minFontSize = sizeMin;
    style.maxFontSize = sizeMax;
    // A value out of range is warned about above and still applied, but clamped: 60 becomes 50 and
    // -5 becomes 0. The other values go through unchanged.
    style.widthAdjust = std::clamp(widthAdjust, 0.0f, kMaxWidthAdjust);
    style.lineSpacingAdjust = lineSpaceAdjust;
    style.characterSpacing = charaSpace;
    style.wordSpacing = wordSpace;
    m_RubyRichTextLabel->SetStyle(style);
}

void ShapeRubyRichTextLabel::SetText(const std::string& text) {
    // The node and all its ancestors must be active for the text to reach the label.
    if (Node()->ActiveInHierarchy()) return m_RubyRichTextLabel->SetSourceText(text);
    Log::Warning(
        "<color=red>自身と親オブジェクトをアクティブにしてからテキストを設定してください。"
        "（パラメータ設定は可）StackOverFlowします。</color>");
}

void ShapeRubyRichTextLabel::SetText(const std::string& text, bool isAutoSizeEnable, float sizeMin,
                                     float sizeMax, float widthAdjust, float lineSpaceAdjust,
                                     float charaSpace, float wordSpace) {
    // The shape goes first, so the text arrives at a label that already has its new style.
    SetParam(isAutoSizeEnable, sizeMin, sizeMax, widthAdjust, lineSpaceAdjust, charaSpace, wordSpace);
    SetText(text);
}

void ShapeRubyRichTextLabel::SetText(const TextParam& p) {
    SetText(p.m_Text, p.m_IsAutoSizeEnable, p.m_SizeMin, p.m_SizeMax, p.m_WidthAdjust, p.m_LineSpaceAdjust,
            p.m_CharaSpace, p.m_WordSpace);
}

void ShapeRubyRichTextLabel::ForceMeshUpdate() {
    m_RubyRichTextLabel->ForceMeshUpdate();
}
