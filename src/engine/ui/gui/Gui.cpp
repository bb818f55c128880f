/*
 * Runs an immediate-mode pass on Dear ImGui for the clients that have drawing switched on, then
 * paints the result through the engine's batch. RunPass, a step of the Layout stage, feeds input,
 * opens one window over the whole screen and calls the clients' OnGui. In that span the Gui
 * functions add controls and glyphs to ImGui's draw lists, which Paint later turns into batch
 * vertices. They share the drawing origin, the control counter and the glyph textures, which have
 * to live until the lists are painted.
 */
#include "engine/ui/gui/Gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <bit>

#include "engine/base/Clocks.h"
#include "engine/base/LiveList.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/ui/text/TextMesh.h"

// Dear ImGui handles the pointer, focus, editing, scrolling and clipping. The glyphs are the engine's own,
// which come in any size and with tags and the fallback font.
namespace engine {
namespace {

constexpr ImU32 kFieldColor = IM_COL32(20, 22, 30, 220);
constexpr ImU32 kBorderColor = IM_COL32(150, 156, 176, 255);
constexpr ImU32 kButtonColor = IM_COL32(58, 64, 84, 240);
constexpr ImU32 kHighlightColor = IM_COL32(70, 110, 190, 240);
constexpr float kRounding = 3.0f;
/// How many bytes a field can grow in one frame.
constexpr size_t kTypingRoom = 256;

// A is listed for Ctrl+A, which selects all; ordinary letters arrive as typed text.
constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},        {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Return},   {ImGuiKey_Escape, Key::Escape},    {ImGuiKey_A, Key::A}};

ImVec2 ToIm(Vector2 v) {
    return {v.x, v.y};
}

ImU32 ToIm(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

/// Runs the clients' pass and paints its result. It is made for the first client.
class GuiSystem final : public Painter {
public:
    // CreateContext makes the new context current if there is none yet, which GetIO and GetStyle
    // rely on.
    GuiSystem() : m_Context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        // Lets a draw list outgrow 16-bit indices: its commands then carry a VtxOffset, which
        // Paint adds.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        // NewFrame needs a built atlas. Its font only serves to measure and edit; the colours
        // below hide its text.
        io.Fonts->Build();
        // The engine's key codes serve as indices into KeysDown, where FeedInput writes the
        // strokes.
        for (const auto& [theirs, ours] : kEditingKeys) io.KeyMap[theirs] = static_cast<int>(ours);

        ImGuiStyle& style = ImGui::GetStyle();
        // Textured lines would sample ImGui's own atlas, which is not made into a texture here.
        style.AntiAliasedLinesUseTex = false;
        style.WindowPadding = style.FramePadding = {0.0f, 0.0f};
        style.WindowBorderSize = 0.0f;
        for (const ImGuiCol hidden : {ImGuiCol_Text, ImGuiCol_TextSelectedBg, ImGuiCol_FrameBg}) {
            style.Colors[hidden].w = 0.0f;
        }
        Engine::Get().AddStep(FrameStage::Layout, [this] { RunPass(); });
    }
    ~GuiSystem() override { ImGui::DestroyContext(m_Context); }

    // The way in for the Gui functions that draw. It looks the system up without making one, and
    // throws unless RunPass is calling the clients, since only then is a window open.
    static GuiSystem& InPass() {
        GuiSystem* const system = Engine::FindService<GuiSystem>();
        if (!system || !system->m_InPass) throw std::logic_error("Gui is used outside OnGui");
        return *system;
    }

    LiveList<GuiClient>& Clients() { return m_Clients; }
    // RunPass sets the count back to 0, so the third control is "##2" in each frame in which two
    // others precede it. ImGui keeps focus and scrolling by these ids: a control inserted earlier
    // shifts those that follow.
    std::string NextId() { return fmt::format("##{}", m_ControlCount++); }
    ImVec2 ToScreen(Vector2 point) const { return ToIm(m_Origin + point); }

    // The origin is a screen position, not an offset from the outer one. The outer one is put back
    // afterwards, so views can be nested.
    void DrawFrom(Vector2 origin, const std::function<void()>& draw) {
        const Vector2 outer = std::exchange(m_Origin, origin);
        Guarded("a scroll view", draw);
        m_Origin = outer;
    }

    void AddText(Vector2 corner, const TextLayout& layout, Color color) {
        MeshBuilder mesh;
        std::shared_ptr<Texture> page = BuildTextMesh(mesh, layout, Vector2(0.0f), {.color = color}, 1.0f);
        if (mesh.Indices().empty()) return;

        // Starts the text on a whole pixel. The mesh's y grows upwards and ImGui's downwards,
        // hence the subtraction below.
        const ImVec2 origin = ImFloor(ToScreen(corner));
        ImDrawList& list = *ImGui::GetWindowDrawList();
        list.PushTextureID(page.get());
        for (size_t i = 0; i < mesh.Indices().size(); ++i) {
            // Room is reserved by the triangle, so that ImGui can begin a new vertex offset
            // between two of them when the indices run out. PrimVtx writes a vertex for each
            // index, so a quad of 6 indices takes 6 vertices.
            if (i % 3 == 0) list.PrimReserve(3, 3);
            const UiVertex& v = mesh.Vertices()[mesh.Indices()[i]];
            list.PrimVtx({origin.x + v.position.x, origin.y - v.position.y}, ToIm(v.uv),
                         IM_COL32(v.color.r, v.color.g, v.color.b, v.color.a));
        }
        list.PopTextureID();
        // The draw list holds a bare pointer to the page, so this reference has to last until the
        // next pass.
        m_Pages.push_back(std::move(page));
    }

    bool PaintsFor(const Camera* camera) const override { return !camera; }
    int PaintOrder() const override { return std::numeric_limits<int>::max(); }

    void Paint(Batch& batch, const Camera*) override {
        const ImDrawData* const data = ImGui::GetDrawData();
        // There is no draw data before the first Render.
        if (!data) return;
        const float height = static_cast<float>(batch.Size().y);
        std::vector<BatchVertex> vertices;
        std::vector<uint32_t> indices;
        for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
            for (const ImDrawCmd& command : list->CmdBuffer) {
                vertices.clear();
                indices.clear();
                // The indices are unrolled into one vertex each, which folds VtxOffset in and lets
                // the new indices simply count up from 0.
                for (uint32_t i = 0; i < command.ElemCount; ++i) {
                    const ImDrawVert& v =
                        list->VtxBuffer[command.VtxOffset + list->IdxBuffer[command.IdxOffset + i]];
                    // The batch counts y from the bottom: at a height of 1080, a point 100 pixels
                    // from the top goes to 980.
                    vertices.push_back(
                        {{v.pos.x, height - v.pos.y, 0.0f}, {v.uv.x, v.uv.y}, std::bit_cast<Color32>(v.col)});
                    indices.push_back(i);
                }
                if (indices.empty()) continue;
                const ImVec4 clip = command.ClipRect;
                // The flip swaps the edges, so ImGui's lower edge gives the smaller y: at a height
                // of 1080, a clip from 100 to 300 becomes 780 to 980.
                batch.SetScissor(Rect::FromCorners({clip.x, height - clip.w}, {clip.z, height - clip.y}));
                batch.Add(static_cast<const Texture*>(command.TextureId), vertices, indices);
            }
        }
        batch.ResetState();
    }

private:
    static void FeedInput() {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ToIm(Vector2(Screen::Size()));
        // ImGui accepts no zero time step after its first frame.
        io.DeltaTime = std::max(FrameClock::UnscaledDelta(), 0.001f);
        io.MousePos = {Input::PointerPosition().x, io.DisplaySize.y - Input::PointerPosition().y};
        // Where a hold and a release fall in one frame, the release wins, so that ImGui sees the
        // button come up.
        io.MouseDown[0] = Input::IsPointerHeld() && !Input::PointerWentUp();
        io.MouseWheel = Input::Wheel().y;
        io.MouseWheelH = -Input::Wheel().x;
        io.KeyCtrl = Input::IsHeld(Key::LeftControl) || Input::IsHeld(Key::RightControl);
        io.KeyShift = Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift);
        for (const auto& [theirs, ours] : kEditingKeys) {
            // The keyboard does the repeating, so each stroke counts as a new press.
            io.KeysDown[static_cast<int>(ours)] = Input::WasTyped(ours);
            // A negative duration says that the key was up before, so NewFrame counts a stroke as
            // new even if the last frame had one too.
            io.KeysDownDuration[static_cast<int>(ours)] = -1.0f;
        }
        io.AddInputCharactersUTF8(Input::TypedText().c_str());
    }

    void RunPass() {
        m_Pages.clear();
        // Without clients no new draw data is made, and the old still points at the pages released
        // above; painting has to stop with them.
        SetPainting(!m_Clients.Items().empty());
        if (m_Clients.Items().empty()) return;

        FeedInput();
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0.0f, 0.0f});
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("Screen", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoScrollWithMouse);
        m_ControlCount = 0;
        m_InPass = true;
        m_Clients.ForEach([](GuiClient& client) { Guarded("OnGui", [&] { client.OnGui(); }); });
        m_InPass = false;
        ImGui::End();
        ImGui::Render();
    }

    ImGuiContext* m_Context;
    LiveList<GuiClient> m_Clients;
    std::vector<std::shared_ptr<Texture>> m_Pages;  ///< Kept until the pass is painted.
    // Where the caller's point (0, 0) lies on the screen. It differs from the screen's corner only
    // inside a scroll view.
    Vector2 m_Origin{0.0f};
    int m_ControlCount = 0;
    bool m_InPass = false;
};

// Laid out without bounds or wrapping, so that Size is the text's natural extent, by which
// Measure, Button and TextField go.
TextLayout LayOut(std::string_view text, const GuiStyle& style) {
    TextStyle textStyle;
    textStyle.font = style.font;
    textStyle.fontSize = style.fontSize;
    textStyle.alignment = Alignment::TopLeft;
    textStyle.wrap = false;
    textStyle.richText = style.richText;
    return TextLayout(ShapedText(text, textStyle), textStyle, Vector2(TextLayout::kUnbounded));
}

void DrawFrame(const GuiSystem& system, Rect place, ImU32 color) {
    const ImVec2 min = system.ToScreen(place.Min()), max = system.ToScreen(place.Max());
    ImGui::GetWindowDrawList()->AddRectFilled(min, max, color, kRounding);
    ImGui::GetWindowDrawList()->AddRect(min, max, kBorderColor, kRounding);
}

/// Of the field that has the focus, in bytes.
struct Caret {
    int position, selectionStart, selectionEnd;
};

// ImGui calls this for the active field alone, so the optional behind UserData stays empty for a
// field without focus.
int NoteCaret(ImGuiInputTextCallbackData* data) {
    *static_cast<std::optional<Caret>*>(data->UserData) =
        Caret{data->CursorPos, data->SelectionStart, data->SelectionEnd};
    return 0;
}

}  // namespace

void GuiClient::SetDrawingGui(bool drawing) {
    // A repeated call changes nothing, so a client is not listed twice, and the destructor may
    // switch off one that never drew.
    if (std::exchange(m_DrawingGui, drawing) == drawing) return;
    if (drawing) {
        Engine::Service<GuiSystem>().Clients().Add(this);
    } else if (GuiSystem* const system = Engine::FindService<GuiSystem>()) {
        // The system is only looked up here: a client that outlives it has no list to leave.
        system->Clients().Remove(this);
    }
}

Vector2 Gui::Measure(std::string_view text, const GuiStyle& style) {
    // The margin counts on both sides: a framed text of 40 by 16 measures 46 by 22.
    return LayOut(text, style).Size() + Vector2(style.framed ? 2.0f * kFrameMargin : 0.0f);
}

void Gui::Label(Vector2 corner, std::string_view text, const GuiStyle& style) {
    GuiSystem::InPass().AddText(corner, LayOut(text, style), style.color);
}

void Gui::Fill(Rect place, Color color) {
    const GuiSystem& system = GuiSystem::InPass();
    ImGui::GetWindowDrawList()->AddRectFilled(system.ToScreen(place.Min()), system.ToScreen(place.Max()),
                                              ToIm(color));
}

bool Gui::Button(Rect place, std::string_view text, const GuiStyle& style) {
    GuiSystem& system = GuiSystem::InPass();
    ImGui::SetCursorScreenPos(system.ToScreen(place.Min()));
    // ImGui refuses a button of zero size. The frame is still drawn at the size given.
    const bool clicked = ImGui::InvisibleButton(system.NextId().c_str(),
                                                {std::max(place.width, 1.0f), std::max(place.height, 1.0f)});
    // Asks about the item added last, so no other may come between it and the button.
    DrawFrame(system, place, ImGui::IsItemActive() ? kHighlightColor : kButtonColor);
    const TextLayout layout = LayOut(text, style);
    system.AddText(place.Center() - layout.Size() * 0.5f, layout, style.color);
    return clicked;
}

std::string Gui::TextField(Rect place, std::string text, const GuiStyle& style) {
    GuiSystem& system = GuiSystem::InPass();
    const float margin = style.framed ? kFrameMargin : 0.0f;

    // Dear ImGui's unseen text is made as wide as ours, so that a click puts the caret where it points.
    const float ours = LayOut(text, style).Size().x, theirs = ImGui::CalcTextSize(text.c_str()).x;
    // If ours is 90 wide and theirs 60, the scale is 1.5. An empty text keeps a scale of 1.
    if (ours > 0.0f && theirs > 0.0f) ImGui::SetWindowFontScale(ours / theirs);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(margin, margin));
    ImGui::SetCursorScreenPos(system.ToScreen(place.Min()));
    std::optional<Caret> caret;
    // ImGui edits in place, and the added zeros end the text: 3 bytes become a buffer of 259,
    // which leaves room for 255 more and the final zero.
    text.resize(text.size() + kTypingRoom);
    // Without horizontal scrolling the unseen text stays in line with ours, which is drawn from a
    // fixed corner.
    ImGui::InputTextEx(
        system.NextId().c_str(), nullptr, text.data(), static_cast<int>(text.size()), ToIm(place.Size()),
        ImGuiInputTextFlags_CallbackAlways | ImGuiInputTextFlags_NoHorizontalScroll, NoteCaret, &caret);
    text.resize(text.find('\0'));
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1.0f);

    // Later shapes cover earlier ones: the frame comes first, then the selection, the caret and
    // the text.
    if (style.framed) DrawFrame(system, place, kFieldColor);
    const TextLayout layout = LayOut(text, style);
    const Vector2 corner = place.Min() + Vector2(margin);
    if (caret) {
        const auto mark = [&](int from, int to, ImU32 color) {
            // ImGui counts UTF-8 bytes, the layout characters: in "aéb", byte 3 is after 2
            // characters.
            const auto pen = [&](int bytes) {
                return layout.PenAfter(ToUtf32(text.substr(0, bytes)).size());
            };
            // A selection made backwards starts after its end, hence min and max. The extra pixel
            // gives the caret, a mark from a position to itself, its width.
            ImGui::GetWindowDrawList()->AddRectFilled(
                system.ToScreen({corner.x + pen(std::min(from, to)), corner.y}),
                system.ToScreen({corner.x + pen(std::max(from, to)) + 1.0f, place.Max().y - margin}), color);
        };
        if (caret->selectionStart != caret->selectionEnd)
            mark(caret->selectionStart, caret->selectionEnd, kHighlightColor);
        mark(caret->position, caret->position, ToIm(style.color));
    }
    system.AddText(corner, layout, style.color);
    return text;
}

Vector2 Gui::ScrollView(Rect place, Vector2 position, Rect content, const std::function<void()>& draw) {
    GuiSystem& system = GuiSystem::InPass();
    const std::string id = system.NextId();

    // Only a position that the caller changed is imposed; otherwise it would undo the wheel.
    ImGuiStorage& returned = *ImGui::GetStateStorage();
    const ImGuiID keyX = ImGui::GetID((id + "x").c_str()), keyY = ImGui::GetID((id + "y").c_str());
    // If 80 was returned and 80 comes back, ImGui's own scrolling stands; if 0 comes back, the
    // view jumps to the top. A view not seen before has 0 stored.
    if (position != Vector2(returned.GetFloat(keyX), returned.GetFloat(keyY)))
        ImGui::SetNextWindowScroll(ToIm(position));

    const ImVec2 corner = system.ToScreen(place.Min());
    ImGui::SetCursorScreenPos(corner);
    ImGui::SetNextWindowContentSize(ToIm(content.Size()));
    ImGui::BeginChild(id.c_str(), ToIm(place.Size()), false, ImGuiWindowFlags_HorizontalScrollbar);
    // Read after BeginChild, which applies an imposed scroll and clamps it to the content.
    position = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    // With the corner at 100, a scroll of 40 and content that starts at 10, the content's point 50
    // lands at 100, the edge of the view.
    system.DrawFrom(Vector2(corner.x, corner.y) - position - content.Min(), draw);
    ImGui::EndChild();

    returned.SetFloat(keyX, position.x);
    returned.SetFloat(keyY, position.y);
    return position;
}

}  // namespace engine
