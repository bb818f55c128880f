#pragma once

#include "engine/assets/Asset.h"

namespace engine {

class Data;

/// Where a source's sound goes. Groups compare by identity.
class AudioMixerGroup : public Asset {
public:
    /// The names from the mixer's top group down to this one, joined by "/".
    const std::string& Path() const { return m_Path; }
    /// Its own volume times those of all groups above it.
    float Gain() const { return m_Gain; }

private:
    friend class AudioMixer;

    std::string m_Path;
    float m_Gain = 1;
};

/// A tree of groups (".mixer"). Each is a map of `name`, `volume` and `groups`. Data names a group as
/// "Main.mixer#Music".
class AudioMixer : public Asset {
public:
    using Groups = std::vector<std::shared_ptr<AudioMixerGroup>>;

    /// The mixer, then its groups.
    static AssetList FromData(const Data& topGroup);

    /// The groups with exactly that path.
    Groups FindGroups(std::string_view path) const;

private:
    void AddGroup(const Data& data, const AudioMixerGroup* parent);

    Groups m_Groups;
};

}  // namespace engine
