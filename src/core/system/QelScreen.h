#pragma once

#include "engine/base/Math.h"
#include "engine/scene/TypeInfo.h"

namespace QelEngineBase {

/// The design size of the screen, and how the UI is fitted to the device's.
class QelScreen {
public:
    enum class FPS_SETTING { _15FPS = 15, _30FPS = 30, _60FPS = 60, UNLIMITED = -1 };
    enum class SCREEN_FIT { WIDTH, HEIGHT };

    static void Reflect(engine::Type<QelScreen>& type);

    /// Only stored: the core fixes the frame rate.
    FPS_SETTING FpsSetting() const { return m_FpsSetting; }
    void SetFpsSetting(FPS_SETTING setting);
    int fps() const { return static_cast<int>(m_FpsSetting); }

    engine::Vector2 ScreenSize() const { return m_ScreenSize; }
    void SetScreenSize(engine::Vector2 size);
    int width() const { return static_cast<int>(m_ScreenSize.x); }
    int height() const { return static_cast<int>(m_ScreenSize.y); }

    /// Works out the values below, if a setting has changed. Each of them calls it.
    void Ctrl();
    /// The device's size when it was first asked for.
    engine::Vector2 OriginalScreenSize() { return Settled().m_OriginalScreenSize; }
    engine::Vector2 CurrentScreenSize() { return Settled().m_CurrentScreenSize; }
    float ScreenRate() { return Settled().m_ScreenRate; }
    SCREEN_FIT ScreenFit() { return Settled().m_ScreenFit; }
    float OverflowWidthRate() { return Settled().m_OverflowWidthRate; }

    /// The greatest common divisor.
    static int EucledeanAlgorithm(int a, int b);

private:
    const QelScreen& Settled() {
        Ctrl();
        return *this;
    }

    FPS_SETTING m_FpsSetting = FPS_SETTING::UNLIMITED;
    engine::Vector2 m_ScreenSize{1280.0f, 720.0f};
    engine::Vector2 m_OriginalScreenSize{0.0f};
    engine::Vector2 m_CurrentScreenSize{0.0f};
    float m_ScreenRate = 1.0f;
    SCREEN_FIT m_ScreenFit = SCREEN_FIT::WIDTH;
    float m_OverflowWidthRate = 0.0f;
    bool m_DirtyFlag = true;
};

}  // namespace QelEngineBase
