/*
 * Keeps the enabled volumes in a shared list and hands them out in the order in which their
 * effects are blended. Enabling joins a volume to that list, and ByPriority filters and sorts it
 * anew at each call. Several volumes may share a profile; the first call to Profile() swaps in a
 * private copy, and animation goes through that copy too.
 */
#include "engine/render/Volume.h"

#include "engine/base/Text.h"
#include "engine/render/Active.h"

namespace engine {

void VolumeEffect::Reflect(Type<VolumeEffect>& type) {
    type.Field("active", &VolumeEffect::active);
}

void VolumeProfile::Reflect(Type<VolumeProfile>& type) {
    type.Field("effects", &VolumeProfile::effects);
}

std::shared_ptr<VolumeProfile> VolumeProfile::Clone() const {
    auto copy = std::make_shared<VolumeProfile>(*this);
    for (std::shared_ptr<VolumeEffect>& effect : copy->effects) {
        // Copying the profile copied only pointers, so without this an edit to the clone would
        // change the original's effects. Null entries stay null.
        if (effect) effect = effect->Clone();
    }
    return copy;
}

void Volume::Reflect(Type<Volume>& type) {
    type.Field("weight", &Volume::m_Weight);
    type.Field("priority", &Volume::m_Priority);
    type.Field("profile", &Volume::m_Profile);
}

const std::shared_ptr<VolumeProfile>& Volume::Profile() {
    // The flag makes the copy happen once; SetSharedProfile resets it.
    if (!std::exchange(m_OwnsProfile, true)) {
        m_Profile = m_Profile ? m_Profile->Clone() : std::make_shared<VolumeProfile>();
    }
    return m_Profile;
}

void Volume::SetSharedProfile(std::shared_ptr<VolumeProfile> profile) {
    m_Profile = std::move(profile);
    m_OwnsProfile = false;
}

std::optional<AnimatedValue> Volume::FindAnimatedValue(std::string_view name) {
    const std::vector<std::string_view> words = Split(name, '.');
    if (words.size() != 2) return std::nullopt;
    for (const std::shared_ptr<VolumeEffect>& effect : Profile()->effects) {
        if (!effect || ToLower(effect->TypeName()) != ToLower(words[0])) continue;
        const FieldInfo* field = effect->GetType().FindField(words[1]);
        if (!field) return std::nullopt;
        // The closures hold their own shared_ptr, which keeps the effect alive.
        return AnimatedValue{
            field->access->ChannelCount(),
            [=] { return field->access->GetChannels(field->Place(AddressOf(*effect))); },
            [=](Vector4 value) { field->access->SetChannels(field->Place(AddressOf(*effect)), value); }};
    }
    return std::nullopt;
}

std::vector<const Volume*> Volume::ByPriority() {
    std::vector<const Volume*> volumes;
    for (const Volume* volume : Active<Volume>::All()) {
        if (volume->m_Profile && volume->m_Weight > 0.0f) volumes.push_back(volume);
    }
    // Ascending, so the highest priority is blended last; equal ones keep their list order.
    std::ranges::stable_sort(volumes, {}, &Volume::m_Priority);
    return volumes;
}

void Volume::OnEnable() {
    Active<Volume>::Join(this);
}

void Volume::OnDisable() {
    Active<Volume>::Leave(this);
}

}  // namespace engine
