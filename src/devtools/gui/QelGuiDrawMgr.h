/*
 * Declares the component that holds debug texts until they are drawn. It receives GUI calls only
 * while enabled, and its node is made persistent when it starts.
 */
#pragma once

#include "core/agent/QelBaseAgent.h"
#include "engine/ui/gui/Gui.h"

namespace QelEngineBase {

/// Draws the texts that QelGuiDraw::DebugFont queued in this frame.
class QelGuiDrawMgr : public QelBaseAgent, public engine::GuiClient {
public:
    // QelGuiDraw::DebugFont fills this with braces, so the member order must match the values
    // there.
    struct DrawText {
        float x, y;
        int TextSize;
        uint32_t TextColor;
        bool OutLine;
        std::string PrintText;
    };

    void Add(DrawText dt);

protected:
    void OnEnable() override { SetDrawingGui(true); }
    void OnDisable() override { SetDrawingGui(false); }
    void OnStart() override { Node()->MakePersistent(); }
    // A text that is not queued again is gone after the next update.
    void OnUpdate() override { DropDrawnTexts(); }
    void OnGui() override;

private:
    void DropDrawnTexts();

    std::vector<DrawText> m_DrawList;
    bool m_Reset = false;  ///< The list was drawn.
};

}  // namespace QelEngineBase
