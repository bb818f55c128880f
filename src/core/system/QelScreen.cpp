/*
 * Holds the screen settings and puts off the values that depend on them. A setter that changes
 * something raises the dirty flag, and the next Ctrl, from the core's update or from a getter,
 * settles them once.
 */
#include "core/system/QelScreen.h"

#include <numeric>

#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"

using namespace engine;

namespace QelEngineBase {

void QelScreen::Reflect(Type<QelScreen>& type) {
    type.Field("_FpsSetting", &QelScreen::m_FpsSetting);
    type.Field("_ScreenSize", &QelScreen::m_ScreenSize);
    type.Field("_OriginalScreenSize", &QelScreen::m_OriginalScreenSize);
    type.Field("_CurrentScreenSize", &QelScreen::m_CurrentScreenSize);
    type.Field("_ScreenRate", &QelScreen::m_ScreenRate);
    type.Field("_ScreenFit", &QelScreen::m_ScreenFit);
    type.Field("_OverflowWidthRate", &QelScreen::m_OverflowWidthRate);
    type.Field("DirtyFlag", &QelScreen::m_DirtyFlag);
}

void QelScreen::SetFpsSetting(FPS_SETTING setting) {
    if (std::exchange(m_FpsSetting, setting) != setting) m_DirtyFlag = true;
}

void QelScreen::SetScreenSize(Vector2 size) {
    const Vector2 change = size - m_ScreenSize;
    // Compares squared length, so moves shorter than 0.00001 are ignored: a change of 0.000005 in
    // x gives 2.5e-11.
    if (glm::dot(change, change) < 1e-10f) return;
    m_ScreenSize = size;
    m_DirtyFlag = true;
}

void QelScreen::Ctrl() {
    if (!std::exchange(m_DirtyFlag, false)) return;
    // Zero marks a size not yet taken. Once both sides are set, later passes keep it.
    if (m_OriginalScreenSize.x == 0.0f || m_OriginalScreenSize.y == 0.0f)
        m_OriginalScreenSize = Screen::Size();
    m_ScreenRate = 1.0f;
    m_ScreenFit = SCREEN_FIT::WIDTH;
    m_OverflowWidthRate = 1.0f;
    m_CurrentScreenSize = m_ScreenSize;
}

int QelScreen::EucledeanAlgorithm(int a, int b) {
    return std::gcd(a, b);
}

}  // namespace QelEngineBase
