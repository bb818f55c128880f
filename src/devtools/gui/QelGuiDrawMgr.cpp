/*
 * Keeps the queued texts and draws them in OnGui, which marks the list as drawn instead of
 * clearing it. The texts thus survive several OnGui calls in a frame, and the next Add or update
 * removes them.
 */
#include "devtools/gui/QelGuiDrawMgr.h"

#include "devtools/gui/QelGuiDraw.h"

namespace QelEngineBase {

void QelGuiDrawMgr::Add(DrawText dt) {
    // Must come before the push, or the next update would clear the new text along with the drawn
    // ones.
    DropDrawnTexts();
    m_DrawList.push_back(std::move(dt));
}

void QelGuiDrawMgr::OnGui() {
    if (!m_DrawList.empty() && QelGuiDraw::BeginGUI()) {
        for (const DrawText& text : m_DrawList) {
            QelGuiDraw::DrawLabel(text.x, text.y, text.TextSize, text.TextColor, text.OutLine,
                                  text.PrintText);
        }
        QelGuiDraw::EndGUI();
    }
    // Set even if BeginGUI refused, so that undrawn texts do not pile up.
    m_Reset = true;
}

void QelGuiDrawMgr::DropDrawnTexts() {
    if (std::exchange(m_Reset, false)) m_DrawList.clear();
}

}  // namespace QelEngineBase
