/*
 * Flattens a tree of mixer groups into one list, parents before children, working out each group's
 * path and total gain on the way down.
 */
#include "engine/media/AudioMixer.h"

#include "engine/base/Data.h"

namespace engine {

AssetList AudioMixer::FromData(const Data& topGroup) {
    const auto mixer = std::make_shared<AudioMixer>();
    mixer->AddGroup(topGroup, nullptr);
    AssetList assets{mixer};
    assets.insert(assets.end(), mixer->m_Groups.begin(), mixer->m_Groups.end());
    return assets;
}

void AudioMixer::AddGroup(const Data& data, const AudioMixerGroup* parent) {
    data.AllowOnly({"name", "volume", "groups"});
    // A copy of the pointer, not a reference: the recursion below grows m_Groups, which may move
    // its elements.
    const auto group = m_Groups.emplace_back(std::make_shared<AudioMixerGroup>());
    group->SetName(data["name"].Text());
    group->m_Path = parent ? parent->m_Path + "/" + group->Name() : group->Name();
    // A volume of 0.5 inside a group with gain 0.5 gives 0.25.
    group->m_Gain = (parent ? parent->m_Gain : 1) * (data.Find("volume") ? data["volume"].Float() : 1);
    for (const Data& child : data.Optional("groups").Items()) AddGroup(child, group.get());
}

AudioMixer::Groups AudioMixer::FindGroups(std::string_view path) const {
    Groups found;
    for (const auto& group : m_Groups) {
        // Groups of the same name under one parent share a path, so several may match.
        if (group->Path() == path) found.push_back(group);
    }
    return found;
}

}  // namespace engine
