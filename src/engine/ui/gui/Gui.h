#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Math.h"

namespace engine {

class Font;

/// A second base for components that draw with Gui.
class GuiClient {
public:
    GuiClient() = default;
    GuiClient(const GuiClient&) = delete;
    virtual ~GuiClient() { SetDrawingGui(false); }

    /// It starts off. A component switches it in OnEnable and OnDisable.
    void SetDrawingGui(bool drawing);
    /// Once a frame, after all updates, also in frames that are not drawn.
    virtual void OnGui() = 0;

private:
    bool m_DrawingGui = false;
};

struct GuiStyle {
    std::shared_ptr<Font> font;  ///< Null for the default.
    float fontSize = 14.0f;
    Color color = Color::White();
    bool richText = false;  ///< Whether tags are read.
    bool framed = false;    ///< Whether a text field has a background, and its text a margin.
};

/// Immediate-mode controls for developer tools, drawn over everything. Positions are screen pixels from the
/// top left. Controls are told apart by the order of the calls. All but Measure throw outside OnGui.
class Gui {
public:
    /// Between the edge of a framed field and its text.
    static constexpr float kFrameMargin = 3.0f;

    /// With the margins of a framed style.
    static Vector2 Measure(std::string_view text, const GuiStyle& style);

    static void Label(Vector2 corner, std::string_view text, const GuiStyle& style);
    static void Fill(Rect place, Color color);
    /// True in the frame in which it is clicked.
    static bool Button(Rect place, std::string_view text, const GuiStyle& style);
    /// Returns the text as edited.
    static std::string TextField(Rect place, std::string text, const GuiStyle& style);
    /// Shows at `place` a part of the area `content`, in whose coordinates `draw` works. Returns the new
    /// scroll position.
    static Vector2 ScrollView(Rect place, Vector2 position, Rect content, const std::function<void()>& draw);
};

}  // namespace engine
