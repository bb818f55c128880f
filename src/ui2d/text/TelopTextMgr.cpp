/*
 * Moves a caption left by a fixed step in each update and sends it back to the right once it has
 * passed an end position. SetTelopText puts it at the first start and works out that end from the
 * text's length.
 */
#include "ui2d/text/TelopTextMgr.h"

#include "engine/base/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace {

// Screen pixels.
constexpr float kFirstStart = 1300.0f;
constexpr float kLaterStart = 1750.0f;
constexpr float kStepPerFrame = 3.0f;

}  // namespace

void TelopTextMgr::Reflect(engine::Type<TelopTextMgr>& type) {
    type.Field("m_TelopCanvas", &TelopTextMgr::m_TelopCanvas);
    type.Field("m_TelopText", &TelopTextMgr::m_TelopText);
}

void TelopTextMgr::SetTelopText(const std::string& telop_text) {
    m_TelopText->SetText(telop_text);
    MoveTo(kFirstStart);
    const int characters = static_cast<int>(engine::ToUtf16(telop_text).size());
    // Half the estimated width, negated: 20 UTF-16 units at font size 30 give -300.
    m_TelopTextEndPos = -(characters * static_cast<int>(m_TelopText->FontSize()) / 2);
}

void TelopTextMgr::SetEnableTelopText(bool bEnable) {
    m_TelopCanvas->Node()->SetActive(bEnable);
}

void TelopTextMgr::OnUpdate() {
    if (!m_TelopCanvas->Node()->ActiveSelf() || !m_TelopText) return;
    const float x = m_TelopText->Node()->Position().x - kStepPerFrame;
    // With an end of -300, an x of -300 is still used, while -301 restarts at 1750.
    MoveTo(x < static_cast<float>(m_TelopTextEndPos) ? kLaterStart : x);
}

void TelopTextMgr::MoveTo(float x) {
    engine::SceneNode& label = *m_TelopText->Node();
    label.SetPosition({x, label.Position().y, label.Position().z});
}
