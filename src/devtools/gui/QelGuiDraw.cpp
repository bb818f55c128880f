/*
 * Draws developer labels, editable fields, buttons and scroll views through an immediate-mode Gui.
 * One shared KitState holds the on/off switch and whether a BeginGUI bracket is open, and drawing
 * calls outside the bracket do nothing or hand back their input. DebugFont needs no bracket, since
 * it queues its text with a QelGuiDrawMgr that draws it later within its own. Number fields turn
 * the value into text, let the Gui edit it and parse the result, so a caller must store the
 * returned value to keep an edit.
 */
#include "devtools/gui/QelGuiDraw.h"

#include <charconv>

#include "app/GameArchive.h"
#include "core/system/QelEngineCore.h"
#include "devtools/gui/QelGuiDrawMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace QelEngineBase {
namespace {

constexpr size_t kHexDigits = 16;

struct KitState {
    // True from a successful BeginGUI until EndGUI.
    bool m_IsDrawing = false;
    Ref<QelGuiDrawMgr> m_QelGuiDrawMgr;
    // Starts off, so a DebugFont text sent before the first BeginGUI or SetEnable(true) is
    // dropped.
    bool m_Enable = false;
    bool m_Initialized = false;
};

KitState& Kit() {
    return Engine::Service<KitState>();
}

bool CheckBracket() {
    if (!Kit().m_IsDrawing) Log::Error("BeginGUI()が呼ばれていないので、デバッグ文字の表示を停止します。");
    return Kit().m_IsDrawing;
}

// The order matters: with the kit off, `&&` stops before CheckBracket, so draw calls after a
// refused BeginGUI do not log an error each.
bool CanDraw() {
    return Kit().m_Enable && CheckBracket();
}

Color FromArgb(uint32_t argb) {
    const auto channel = [argb](int shift) { return static_cast<uint8_t>(argb >> shift); };
    // The cast keeps the low eight bits after the shift. 0xFF8040C0 gives red 0x80, green 0x40,
    // blue 0xC0 and alpha 0xFF.
    return Color::From(Color32{channel(16), channel(8), channel(0), channel(24)});
}

GuiStyle CommonStyle(int size, uint32_t color) {
    GuiStyle style;
    // Without a GameArchive the style keeps its default font, so drawing works before one exists.
    if (GameArchive::IsExists()) style.font = GameArchive::I()->UseFont();
    style.fontSize = static_cast<float>(size);
    style.color = FromArgb(color);
    return style;
}

/// Returns the edited text, trimmed.
std::string NumberField(float x, float y, GuiStyle style, const std::string& sizing, std::string text) {
    style.framed = true;
    // The box is measured from `sizing` and not from the current text, so its width stays the same
    // while the user types.
    const Vector2 size = Gui::Measure(sizing, style);
    return std::string(Trim(Gui::TextField({x - 3.0f, y - 3.0f, size.x, size.y}, std::move(text), style)));
}

// Takes the number only if the whole text was read and the value fits T. For a uint8_t with `old`
// 7, "200" gives 200, while "300" is out of range, "12a" stops early and an empty text has no
// digits, so all three give 7.
template <class T>
T ParseOr(std::string_view text, int base, T old) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    return error == std::errc() && stop == end ? value : old;
}

template <class T>
T DecimalField(float x, float y, int size, uint32_t color, T value) {
    if (!CanDraw()) return value;
    // The longer limit decides the width. For int16_t, "-32768" has 6 characters and "32767" has
    // 5, so the box has room for 7 zeros.
    const size_t longest = std::max(std::to_string(std::numeric_limits<T>::min()).size(),
                                    std::to_string(std::numeric_limits<T>::max()).size());
    std::string text =
        NumberField(x, y, CommonStyle(size, color), std::string(longest + 1, '0'), std::to_string(value));
    // std::from_chars accepts no leading plus, so "+5" is cut to "5". "+-5" keeps its plus and is
    // refused, as it would otherwise be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.erase(0, 1);
    return ParseOr(text, 10, value);
}

}  // namespace

void QelGuiDraw::SetEnable(bool flag) {
    Kit().m_Enable = flag;
}

void QelGuiDraw::DebugFont(float x, float y, int TextSize, uint32_t TextColor, bool OutLine,
                           std::string PrintText) {
    KitState& kit = Kit();
    if (!kit.m_Enable) return;
    // The node that draws the queue is created on first need, so nothing has to be placed in a
    // scene beforehand.
    if (!kit.m_QelGuiDrawMgr)
        kit.m_QelGuiDrawMgr = SceneNode::Create("QelGuiDrawMgr")->AddComponent<QelGuiDrawMgr>();
    kit.m_QelGuiDrawMgr->Add({x, y, TextSize, TextColor, OutLine, std::move(PrintText)});
}

bool QelGuiDraw::BeginGUI() {
    KitState& kit = Kit();
    // std::exchange returns the old flag, so only the first call switches the kit on. A
    // SetEnable(false) made after it stays in force, and one made before it is overridden.
    if (!std::exchange(kit.m_Initialized, true)) kit.m_Enable = true;
    if (!QelEngineCore::IsExists()) return false;
    if (kit.m_IsDrawing) {
        Log::Error("EndGUI()が呼ばれていないので、デバッグ文字の表示を停止します。");
        return false;
    }
    if (!kit.m_Enable) return false;
    QelEngineCore::I()->Screen().Ctrl();
    kit.m_IsDrawing = true;
    return true;
}

void QelGuiDraw::EndGUI() {
    if (CanDraw()) Kit().m_IsDrawing = false;
}

void QelGuiDraw::DrawLabel(float x, float y, int TextSize, uint32_t TextColor, std::string_view PrintText) {
    DrawLabel(x, y, TextSize, TextColor, false, PrintText);
}

void QelGuiDraw::DrawLabel(float x, float y, int TextSize, uint32_t TextColor, bool OutLine,
                           std::string_view PrintText) {
    if (!CanDraw()) return;
    const GuiStyle style = CommonStyle(TextSize, TextColor);
    if (OutLine) {
        GuiStyle outline = style;
        // The mean of the three channels picks the contrast. Yellow, with (1 + 1 + 0) / 3 = 0.67,
        // gets a black outline, and blue, with 0.33, a white one.
        const bool bright = (style.color.r + style.color.g + style.color.b) / 3.0f >= 0.5f;
        outline.color = bright ? Color::Black() : Color::White();
        // Four copies, each shifted by one pixel both ways, make up the outline. The text itself
        // must come last to lie on top of them.
        for (const float dx : {1.0f, -1.0f}) {
            for (const float dy : {1.0f, -1.0f}) Gui::Label({x + dx, y + dy}, PrintText, outline);
        }
    }
    Gui::Label({x, y}, PrintText, style);
}

std::string QelGuiDraw::DrawText(float x, float y, int TextSize, uint32_t TextColor, std::string PrintText) {
    if (!CanDraw()) return PrintText;
    const GuiStyle style = CommonStyle(TextSize, TextColor);
    // An empty field keeps the room of a space, so that it can still be clicked.
    const Vector2 size = Gui::Measure(PrintText.empty() ? " " : PrintText, style);
    return Gui::TextField({x, y, size.x, size.y}, std::move(PrintText), style);
}

// The overloads differ only in the type of `Value`, which sets the accepted range and the width of
// the field.
uint8_t QelGuiDraw::DrawDecimal(float x, float y, int TextSize, uint32_t TextColor, uint8_t Value) {
    return DecimalField(x, y, TextSize, TextColor, Value);
}

int16_t QelGuiDraw::DrawDecimal(float x, float y, int TextSize, uint32_t TextColor, int16_t Value) {
    return DecimalField(x, y, TextSize, TextColor, Value);
}

int32_t QelGuiDraw::DrawDecimal(float x, float y, int TextSize, uint32_t TextColor, int32_t Value) {
    return DecimalField(x, y, TextSize, TextColor, Value);
}

uint64_t QelGuiDraw::DrawDecimal(float x, float y, int TextSize, uint32_t TextColor, uint64_t Value) {
    return DecimalField(x, y, TextSize, TextColor, Value);
}

uint64_t QelGuiDraw::DrawHex(float x, float y, int TextSize, uint32_t TextColor, uint64_t Value) {
    if (!CanDraw()) return Value;
    const std::string text = NumberField(x, y, CommonStyle(TextSize, TextColor),
                                         std::string(kHexDigits + 1, 'D'), fmt::format("{:X}", Value));
    // Sixteen hex digits fill 64 bits. The length check also refuses longer texts with leading
    // zeros, which the parser alone would accept. Digits go in without a prefix: "1F" gives 31,
    // but "0x1F" stops at the x and keeps the old value.
    return text.size() > kHexDigits ? Value : ParseOr(text, 16, Value);
}

bool QelGuiDraw::DrawButton(float x, float y, int TextSize, uint32_t TextColor, std::string_view PrintText) {
    if (!CanDraw()) return false;
    const GuiStyle style = CommonStyle(TextSize, TextColor);
    const Vector2 size = Gui::Measure(PrintText, style);
    // The box reaches past the text by 16 on the left, 7 above, 4 on the right and 1 below. A text
    // of 100 by 20 at (50, 50) gets a box at (34, 43) of 120 by 28.
    return Gui::Button({x - 16.0f, y - 7.0f, size.x + 20.0f, size.y + 8.0f}, PrintText, style);
}

void QelGuiDraw::DrawScrollView(Vector2& ScrollPos, Rect DisplayRect, Rect ScrollRect, uint32_t TextColor,
                                const ScrollViewFunc& f) {
    if (!CheckBracket()) return;
    // The new position is written back to the caller's variable, which must persist between frames
    // for the scrolling to last.
    ScrollPos = Gui::ScrollView(DisplayRect, ScrollPos, ScrollRect, [&] {
        // Filled before `f` runs, so that the content lies on top. The larger size is used on each
        // axis: content 300 high in a view 500 high gets a background of 500.
        Gui::Fill({ScrollRect.x, ScrollRect.y, std::max(ScrollRect.width, DisplayRect.width),
                   std::max(ScrollRect.height, DisplayRect.height)},
                  FromArgb(TextColor));
        f();
    });
}

}  // namespace QelEngineBase
