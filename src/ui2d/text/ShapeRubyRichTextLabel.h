#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RubyLabel;
}

/// Sets a ruby label's text together with how it is fitted into its rectangle.
class ShapeRubyRichTextLabel : public engine::Component {
public:
    struct TextParam {
        TextParam() = default;
        TextParam(std::string text, bool isAutoSizeEnable, float sizeMin, float sizeMax, float widthAdjust,
                  float lineSpaceAdjust, float charaSpace, float wordSpace);
        /// These take the label's present shape. A missing one is logged and leaves the defaults.
        TextParam(const engine::RubyLabel* label, std::string text);
        TextParam(const ShapeRubyRichTextLabel* wrapper, std::string text);

        std::string m_Text;
        bool m_IsAutoSizeEnable = false;
        float m_SizeMin = 0.0f;
        float m_SizeMax = 0.0f;
        float m_WidthAdjust = 0.0f;  ///< Per cent, 0 to 50.
        float m_LineSpaceAdjust = 0.0f;
        float m_CharaSpace = 0.0f;
        float m_WordSpace = 0.0f;
    };

    static void Reflect(engine::Type<ShapeRubyRichTextLabel>& type);

    engine::Ref<engine::RubyLabel> GetRubyRichTextLabel() const { return m_RubyRichTextLabel; }
    void SetParam(bool isAutoSizeEnable, float sizeMin, float sizeMax, float widthAdjust,
                  float lineSpaceAdjust, float charaSpace, float wordSpace);
    /// On an inactive node the text is refused with a warning, but the shape still applies.
    void SetText(const std::string& text);
    void SetText(const std::string& text, bool isAutoSizeEnable, float sizeMin, float sizeMax,
                 float widthAdjust, float lineSpaceAdjust, float charaSpace, float wordSpace);
    void SetText(const TextParam& p);
    void ForceMeshUpdate();

private:
    engine::Ref<engine::RubyLabel> m_RubyRichTextLabel;
};
