#pragma once

#include "engine/ui/gui/Gui.h"

namespace QelEngineBase {

/// Developer text and fields over the screen. The Draw functions belong in an OnGui, between BeginGUI and
/// EndGUI. Positions are pixels from the top left, and colours are ARGB.
class QelGuiDraw {
public:
    using ScrollViewFunc = std::function<void()>;

    static void SetEnable(bool flag);
    /// Queues a text for this frame, from anywhere.
    static void DebugFont(float x, float y, int TextSize, uint32_t TextColor, bool OutLine,
                          std::string PrintText);

    /// The first call switches the kit on.
    static bool BeginGUI();
    static void EndGUI();

    static void DrawLabel(float x, float y, int TextSize, uint32_t TextColor, std::string_view PrintText);
    static void DrawLabel(float x, float y, int TextSize, uint32_t TextColor, bool OutLine,
                          std::string_view PrintText);
    static std::string DrawText(float x, float y, int TextSize, uint32_t TextColor, std::string PrintText);

    // These return the edited number, or `Value` while the text is no number of that type.

    static uint8_t DrawDecimal(float x, float y, int TextSize, uint32_t TextColor, uint8_t Value);
    static int16_t DrawDecimal(float x, float y, int TextSize, uint32_t TextColor, int16_t Value);
    static int32_t DrawDecimal(float x, float y, int TextSize, uint32_t TextColor, int32_t Value);
    static uint64_t DrawDecimal(float x, float y, int TextSize, uint32_t TextColor, uint64_t Value);
    static uint64_t DrawHex(float x, float y, int TextSize, uint32_t TextColor, uint64_t Value);

    static bool DrawButton(float x, float y, int TextSize, uint32_t TextColor, std::string_view PrintText);
    /// `TextColor` fills the content's background.
    static void DrawScrollView(engine::Vector2& ScrollPos, engine::Rect DisplayRect, engine::Rect ScrollRect,
                               uint32_t TextColor, const ScrollViewFunc& f);
};

}  // namespace QelEngineBase
