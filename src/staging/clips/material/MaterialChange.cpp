/*
 * Moves material properties between two values and can put the old ones back. A MaterialTarget
 * notes the initial, start and end value of a tag when AddColor or AddValue is called. After that,
 * SetRates turns a clip's progress into a rate, Update writes the blend and Reset writes the
 * initial values. Colours and numbers share this path and part again in Write. Two helpers collect
 * renderers and word the end of messages.
 */
#include "staging/clips/material/MaterialChange.h"

#include <fmt/core.h>

#include "staging/framework/TimelineUtil.h"

using engine::Color;

namespace qel {

void ValueParamBase::Reflect(engine::Type<ValueParamBase>& type) {
    type.Base<ClipProgress>();
    type.Field("m_Tag", &ValueParamBase::m_Tag);
    type.Field("m_IsChange", &ValueParamBase::m_IsChange);
}

void MaterialTarget::AddColor(const std::string& tag, Color end, std::optional<Color> start) {
    const auto material = m_Material.lock();
    if (!material) return;
    const Color initial = material->GetColor(tag);
    // The initial value is kept apart from the start, so Reset returns to the material's own value
    // even when the change sets out from another one.
    Add({tag, true, initial, start.value_or(initial), end});
}

void MaterialTarget::AddValue(const std::string& tag, float end, std::optional<float> start) {
    const auto material = m_Material.lock();
    if (!material) return;
    const float initial = material->GetFloat(tag);
    Add({tag, false, Color{initial}, Color{start.value_or(initial)}, Color{end}});
}

void MaterialTarget::Add(Entry entry) {
    if (std::ranges::count(m_Entries, entry.tag, &Entry::tag) == 0) m_Entries.push_back(std::move(entry));
}

void MaterialTarget::SetRate(std::string_view tag, float rate) {
    const auto found = std::ranges::find(m_Entries, tag, &Entry::tag);
    if (found != m_Entries.end()) found->rate = rate;
}

void MaterialTarget::Update() const {
    // A number with start 0.2, end 1.0 and rate 0.5 becomes 0.6.
    for (const Entry& entry : m_Entries) Write(entry, engine::Lerp(entry.start, entry.end, entry.rate));
}

void MaterialTarget::Reset() const {
    for (const Entry& entry : m_Entries) Write(entry, entry.initial);
}

void MaterialTarget::Write(const Entry& entry, Color value) const {
    const auto material = m_Material.lock();
    if (!material) return;
    if (entry.isColor) {
        material->SetColor(entry.tag, value);
    } else {
        material->SetFloat(entry.tag, value.r);
    }
}

void SetRates(MaterialTargets& targets, const ValueParamBase& param, const engine::ClipInstance& instance) {
    // Worked out once, so that the tag moves in step in all the targets.
    const float rate = param.GetRate(instance);
    for (MaterialTarget& target : targets) target.SetRate(param.m_Tag, rate);
}

RendererList RenderersBelow(const engine::SceneNode* node) {
    if (!node) return {};
    RendererList renderers = node->GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include);
    std::erase_if(renderers, [](const auto& renderer) { return renderer->SharedMaterials().empty(); });
    return renderers;
}

std::string InGroup(const std::string& group, const engine::SceneNode& owner,
                    const engine::ClipInstance& instance) {
    return fmt::format("in Group[{}][{}] in {}", group, owner.Name(),
                       TimelineUtil::GetTimelineName(instance));
}

}  // namespace qel
