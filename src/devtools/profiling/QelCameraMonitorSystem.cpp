/*
 * Gathers camera pictures in one of two lists and, on update, replaces the row of image widgets
 * with one built from that list. Then the lists change roles: the one just shown stays untouched
 * until the next update, and the other, whose widgets are gone by now, is emptied for new
 * requests.
 */
#include "devtools/profiling/QelCameraMonitorSystem.h"

#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace QelEngineBase {
namespace {

constexpr Vector2Int kPictureSize{320, 180};
constexpr Vector3 kFirstPlace{-460.0f, -250.0f, 0.0f};
constexpr float kPitch = 360.0f;

}  // namespace

RenderTexture& QelCameraMonitorSystem::GetTemporary() {
    return *m_CameraTextureBuffer[m_BufferIndex].emplace_back(RenderTexture::Temporary(kPictureSize));
}

void QelCameraMonitorSystem::OnUpdate() {
    for (const RawImage* image : std::exchange(m_MonitorImage, {})) {
        if (image) image->Node()->Destroy();
    }

    const auto& textures = m_CameraTextureBuffer[m_BufferIndex];
    // Three textures give two widgets, at x -460 and -100. Adding 1 to k, not taking it from the
    // unsigned size, keeps an empty list from wrapping round.
    for (size_t k = 0; k + 1 < textures.size(); ++k) {
        const Ref<SceneNode> node = SceneNode::Create("CameraMonitor", Node());
        node->RequireRect().SetSize(Vector2(textures[k]->Size()));
        node->SetLocalPosition(kFirstPlace + kRight * (kPitch * static_cast<float>(k)));
        m_MonitorImage.emplace_back(node->AddComponent<RawImage>())->SetTexture(textures[k]);
    }

    m_BufferIndex = 1 - m_BufferIndex;
    m_CameraTextureBuffer[m_BufferIndex].clear();
}

}  // namespace QelEngineBase
