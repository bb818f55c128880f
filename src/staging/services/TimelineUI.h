#pragma once

#include <map>

#include "engine/scene/SceneNode.h"

namespace engine {
class Canvas;
}

/// Shows a sequence's interface objects, by name, on the sequencer's own canvas.
class TimelineUI {
public:
    void Init(engine::SceneNode* playBase);
    void End() {}
    void Update(float /*delta*/) {}

    /// Clones `source` under a holder. Does nothing without one, or for a name that is taken.
    void SetUI(const std::string& name, engine::SceneNode* source);
    void SetActive(const std::string& name, bool active);
    void DestroyAllData();

    /// The whole canvas.
    void On();
    void Off();

private:
    struct UIData {
        engine::Ref<engine::SceneNode> mainObj;  ///< The holder.
        engine::Ref<engine::SceneNode> pfbObj;
    };

    engine::Ref<engine::Canvas> m_TimelineCanvas;
    engine::Ref<engine::Canvas> m_ActiveCanvas;  ///< The one in use: so far always the sequencer's own.
    std::map<std::string, UIData> m_UIDataDictionary;
};
