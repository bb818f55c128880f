#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace engine {

class TextLayout;

/// What Text, RichTextLabel and RubyLabel share. It knows the tags <b>, <i>, <color=…>, <size=…> and <br>;
/// anything else in angle brackets is shown as it stands. Labels take no touches unless told to.
class Label : public Graphic {
public:
    static void Reflect(Type<Label>& type);
    ~Label() override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    /// Without tags and readings.
    std::string PlainText() const;

    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);
    /// Never null.
    std::shared_ptr<Font> GetFont() const;
    float FontSize() const { return m_Style.fontSize; }
    void SetFontSize(float size);

    /// Widths and offsets are in units. A transparent colour switches the effect off.
    void SetOutline(Color color, float width);

    /// The room that `text` would take in this label's style, unwrapped.
    Vector2 Measure(std::string_view text) const;
    /// Unwrapped for x; wrapped at the present width for y.
    float PreferredSize(int axis) const override;
    /// The text as it is set in the present rectangle.
    const TextLayout& Layout() const;
    void ForceMeshUpdate() { Mesh(); }

    std::shared_ptr<Texture> MainTexture() const override;

protected:
    Label();

    void PopulateMesh(MeshBuilder& mesh) override;
    void PrepareToDraw(float pixelsPerUnit, float canvasScale) override;
    bool SnapsToPixels() const override { return true; }

private:
    struct Cache;

    template <auto Member>
    static void ReflectStyle(Type<Label>& type, std::string_view name);
    template <auto Member>
    static void ReflectEffect(Type<Label>& type, std::string_view name);
    void Invalidate();

    std::string m_Text;
    TextStyle m_Style;
    Color m_OutlineColor = Color::Clear();
    float m_OutlineWidth = 2.0f;
    Color m_ShadowColor = Color::Clear();
    Vector2 m_ShadowOffset{0.0f, -2.0f};

    std::unique_ptr<Cache> m_Cache;
};

/// A label that neither wraps nor shrinks unless told to.
class Text : public Label {
public:
    Text();
};

/// A label that wraps.
class RichTextLabel : public Label {};

/// A label that sets readings above their bases: <r=reading>base</r>.
class RubyLabel : public RichTextLabel {
public:
    RubyLabel();

    /// The text with its markup. GetText and SetText are the same.
    void SetSourceText(std::string text) { SetText(std::move(text)); }
};

}  // namespace engine
