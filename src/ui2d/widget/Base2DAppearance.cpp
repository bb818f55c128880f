/*
 * Changes how a widget looks and where it sits, and shows it briefly out of sight to warm it up.
 * Colour calls work on the cached images and labels, while placement calls find a child's rect by
 * name in a list built on first use. Warming up spans two calls of WarmUp: the first saves the
 * position and activation it changes in a shared record, the second restores them from it.
 */
#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui2d/layers/QelCanvasHelper.h"
#include "ui2d/widget/Base2D.h"
#include "ui2d/widget/NamedComponents.h"

using namespace engine;
using namespace QelEngineBase;

namespace {

constexpr Vector3 kOutOfSight{0.0f, 0.0f, -10000.0f};

/// What warm-ups have changed. All widgets share it, so two warm-ups must not overlap.
struct WarmUps {
    // Keyed by widget; an entry exists just while that widget is between BeginWarmUp and
    // EndWarmUp.
    std::map<uint64_t, Vector3> m_WarmupPositionBak;
    // Nodes that were off and had to be switched on. Entries carry no widget key, so EndWarmUp
    // takes the whole list.
    std::vector<Ref<SceneNode>> m_WarmupIsActiveBak;
};

}  // namespace

// Colour

std::vector<Graphic*> Base2D::ImagesAndLabels() const {
    std::vector<Graphic*> graphics;
    const auto append = [&graphics](const auto& cache) {
        for (const auto& graphic : cache) {
            if (graphic) graphics.push_back(graphic.Get());
        }
    };
    append(m_cache_childImages);
    append(m_cache_childRawImages);
    append(m_cache_Text);
    append(m_cache_RichText);
    return graphics;
}

void Base2D::SetAlpha(float alpha) {
    for (Graphic* graphic : ImagesAndLabels()) graphic->SetAlpha(Clamp01(alpha));
}

void Base2D::SetAlpha(std::string_view imageName, float alpha) {
    if (!m_IsEndAwakeCache) return;
    for (Image* image : LookupParamUI(imageName).ObjectImages) {
        if (image) image->SetAlpha(Clamp01(alpha));
    }
}

void Base2D::SetColor(float red, float green, float blue, float alpha) {
    SetColor({Clamp01(red), Clamp01(green), Clamp01(blue), Clamp01(alpha)});
}

// Stores the colour as given; only the four-float overload clamps its channels to 0..1.
void Base2D::SetColor(Color color) {
    for (Graphic* graphic : ImagesAndLabels()) graphic->SetColor(color);
}

void Base2D::DoAlpha(float endAlpha, float time, const std::function<void()>& onCompletefunc) {
    if (!m_IsEndAwakeCache) return Log::Error("m_cache_childImages が NULL です。 ({0})", TypeName());
    // Each graphic gets its own tween, starting from its own current alpha, and the tween holds a
    // Ref because it outlives this call.
    for (const Ref<Graphic> graphic : ImagesAndLabels()) {
        Tween::To(graphic->GetColor().a, endAlpha, time, [graphic](float alpha) {
            graphic->SetAlpha(alpha);
        }).OnComplete(onCompletefunc);
    }
}

// Placement

const Base2D::Refs<RectTransform>& Base2D::RefRectTransforms() const {
    // Collected once and then reused, so a child added later is not found by name through this
    // list.
    if (!m_cache_RectTransforms) m_cache_RectTransforms = Node()->GetComponentsInChildren<RectTransform>();
    return *m_cache_RectTransforms;
}

RectTransform* Base2D::FindRect(std::string_view node) const {
    return node.empty() ? RefRectTransform() : FirstNamed(RefRectTransforms(), node);
}

void Base2D::SetPos(Vector3 pos, bool IsRectTransform) {
    const RectTransform* rect = RefRectTransform();
    if (!rect) return;
    if (IsRectTransform) {
        const Vector2 window(QelCanvasUtill::WINDOW_W, QelCanvasUtill::WINDOW_H);
        // Takes the midpoint of the anchors as an offset from the window's centre: anchors both at
        // 1 give half the window, anchors 0 and 1 give zero. Adding it turns a position relative
        // to the anchor into one relative to the centre.
        const Vector2 anchor = (rect->AnchorMin() + rect->AnchorMax()) / 2.0f * window - window / 2.0f;
        pos = {pos.x + std::trunc(anchor.x), pos.y + std::trunc(anchor.y), 0.0f};
    }
    Node()->SetLocalPosition(pos);
}

Vector3 Base2D::GetPos(std::string_view node) const {
    const RectTransform* rect = FindRect(node);
    // An unknown name falls back to the widget's own rect, whereas SetScale leaves everything
    // alone on a miss.
    if (!rect) rect = RefRectTransform();
    return rect ? rect->Node()->LocalPosition() : Vector3(0.0f);
}

void Base2D::SetScale(Vector3 scale, std::string_view node) {
    if (const RectTransform* rect = FindRect(node)) rect->Node()->SetLocalScale(scale);
}

void Base2D::SetScale(float scale, std::string_view node) {
    SetScale({scale, scale, 1.0f}, node);
}

void Base2D::SetRotate(float rot) {
    SetRotate({0.0f, 0.0f, rot});
}

void Base2D::SetRotate(Vector3 rot) {
    Node()->SetLocalEuler(rot);
}

void Base2D::SetParent(const Base2D* parent, std::string_view node) {
    const RectTransform* target = parent ? parent->FindRect(node) : nullptr;
    if (parent && !target && !node.empty()) {
        Log::Error("指定ノードが見つかりませんでした。node = {0} ({1})", node, TypeName());
        target = parent->RefRectTransform();
    }
    SetParent(target);
}

void Base2D::SetParent(const RectTransform* parent) {
    Node()->SetParent(parent ? parent->Node() : nullptr, Keep::Local);
}

Ref<QelCanvasHelper> Base2D::FindCanvasHelper() const {
    // The search starts at the parent, so a helper on the widget's own node is not considered.
    const Ref<SceneNode> parent = Node()->Parent();
    return parent ? parent->GetComponentInParents<QelCanvasHelper>() : nullptr;
}

Vector3 Base2D::GetPositionInCanvas() const {
    const Ref<QelCanvasHelper> canvas = FindCanvasHelper();
    return canvas ? canvas->GetPositionInCanvas(*Node()) : Vector3(0.0f);
}

Vector3 Base2D::CalcPositionInWorld(Vector3 Pos_l) const {
    const Ref<QelCanvasHelper> canvas = FindCanvasHelper();
    return canvas ? canvas->CalcPositionInWorld(Pos_l) : Vector3(0.0f);
}

// Warming up

bool Base2D::WarmUp() {
    // Only an idle widget with a pending warm-up goes further. Callers repeat the call until it
    // returns true; the false in between leaves the widget shown out of sight until the next call.
    if (m_JobFunc != m_Job_Idle || m_WarmupJobno == WARMUP_JOBNO::NONE) return true;
    if (m_WarmupJobno == WARMUP_JOBNO::WARMUP) {
        BeginWarmUp();
        m_WarmupJobno = WARMUP_JOBNO::END;
        return false;
    }
    EndWarmUp();
    m_WarmupJobno = WARMUP_JOBNO::NONE;
    return true;
}

void Base2D::BeginWarmUp() {
    WarmUps& warmUps = Engine::Service<WarmUps>();
    // A second begin stops here, or it would save the out-of-sight position as the one to restore.
    if (!warmUps.m_WarmupPositionBak.emplace(Ref(this).Id(), Node()->LocalPosition()).second) return;
    Node()->SetLocalPosition(kOutOfSight);
    // Climbs only until the widget is really active: with just its parent off, the parent alone is
    // switched on and recorded.
    for (SceneNode* node = Node(); node && !Node()->ActiveInHierarchy(); node = node->Parent()) {
        if (node->ActiveSelf()) continue;
        node->SetActive(true);
        warmUps.m_WarmupIsActiveBak.emplace_back(node);
    }
    SetVisible(true);
}

void Base2D::EndWarmUp() {
    WarmUps& warmUps = Engine::Service<WarmUps>();
    const auto record = warmUps.m_WarmupPositionBak.extract(Ref(this).Id());
    if (!record) return;
    for (SceneNode* node : std::exchange(warmUps.m_WarmupIsActiveBak, {})) {
        if (node) node->SetActive(false);
    }
    // Hidden before the position comes back, so the widget does not show up in its proper place.
    SetVisible(false);
    Node()->SetLocalPosition(record.mapped());
}
