#pragma once

#include <map>
#include <optional>

#include "engine/scene/Component.h"
#include "sound/CharacterVoice.h"

namespace engine {
class AudioClip;
}

/// Plays a character's own lines. It sits on the character's sound template.
class CharacterSound : public engine::Component {
public:
    static void Reflect(engine::Type<CharacterSound>& type);

    /// Sorts the lines by category; nothing plays before that.
    void Init();
    /// Plays a random line as the current voice. Gives the largest int when it did, and otherwise -1.
    int PlayCategoryVoice(CharacterVoice::CATEGORY category);
    /// The tone name of a random line.
    std::optional<std::string> GetCategoryVoiceName(CharacterVoice::CATEGORY category) const;
    std::vector<std::string> GetAllVoiceName() const;
    std::shared_ptr<engine::AudioClip> GetAudioClip(std::string_view name) const;

private:
    using Voices = std::map<CharacterVoice::CATEGORY, std::vector<CharacterVoice>>;

    Voices CollectVoices() const;

    std::shared_ptr<CharacterVoiceList> m_VoiceList;
    std::vector<std::shared_ptr<engine::AudioClip>> m_AudioClips;
    Voices m_Voices;
};
