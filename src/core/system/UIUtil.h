#pragma once

#include "engine/scene/SceneManager.h"

namespace UIUtil {

/// Lets a control switch to a built-in scene directly, without the FlowController.
class UIUtil : public engine::Component {
public:
    static void Reflect(engine::Type<UIUtil>& type) { type.Method("ChangeScene", &UIUtil::ChangeScene); }

    void ChangeScene(const std::string& sceneName) { engine::SceneManager::Get().Load(sceneName); }
};

}  // namespace UIUtil
