#pragma once

#include "core/agent/QelSingletonAgent.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

/// Scrolls one caption from right to left, over and over, on an overlay canvas of its own.
class TelopTextMgr : public QelEngineBase::QelSingletonAgent<TelopTextMgr> {
public:
    static void Reflect(engine::Type<TelopTextMgr>& type);
    static void OnBeforeSceneLoadRuntimeMethod() {
        InitializeOnBeforeSceneLoad("Templates/Telop/TelopTextMgr");
    }

    void SetTelopText(const std::string& telop_text);
    void SetEnableTelopText(bool bEnable);

private:
    void OnUpdate() override;
    void MoveTo(float x);

    engine::Ref<engine::Canvas> m_TelopCanvas;
    engine::Ref<engine::Text> m_TelopText;
    int m_TelopTextEndPos = 0;
};
