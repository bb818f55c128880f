/*
 * Builds the node of a QelSingletonAgent from its template and holds the throw for access before
 * the manager has woken.
 */
#include "core/agent/QelSingletonAgent.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace QelEngineBase::detail {

Ref<SceneNode> InstantiateSingleton(std::string_view TemplateName) {
    const std::shared_ptr<Template> source = AssetLibrary::Get().LoadResource<Template>(TemplateName);
    if (!source) {
        Log::Error("Templateが見つからないのでインスタンスが生成出来ません {}", TemplateName);
        // InitializeOnBeforeSceneLoad then stores no instance, so IsExists stays false.
        return nullptr;
    }
    Ref<SceneNode> node = source->Instantiate();
    // The pose saved in the template is discarded.
    node->SetPosition(Vector3(0.0f));
    node->SetRotation(kNoRotation);
    node->SetName(std::string(AssetNameOf(TemplateName)));
    return node;
}

void FailSingletonNotAwake() {
    throw std::logic_error("InitializeOnAwake()が一度も呼び出されていません");
}

}  // namespace QelEngineBase::detail
