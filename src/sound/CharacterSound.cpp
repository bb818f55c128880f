/*
 * Groups the voice list by category, draws a random line from a category and hands its sound file
 * to the SoundManager. Init fills the map that playing and drawing read, so it must run first, and
 * again if the list changes. GetAllVoiceName collects afresh and does not depend on it.
 */
#include "sound/CharacterSound.h"

#include <algorithm>
#include <limits>

#include "engine/base/Random.h"
#include "engine/media/AudioClip.h"
#include "sound/SoundManager.h"

using CATEGORY = CharacterVoice::CATEGORY;

void CharacterSound::Reflect(engine::Type<CharacterSound>& type) {
    type.Field("m_VoiceList", &CharacterSound::m_VoiceList);
    type.Field("m_AudioClips", &CharacterSound::m_AudioClips);
}

CharacterSound::Voices CharacterSound::CollectVoices() const {
    Voices voices;
    if (!m_VoiceList) return voices;
    // This relies on the categories running from 0 up to num without gaps. A category without
    // lines still gets an entry, holding an empty vector.
    for (int i = 0; i < static_cast<int>(CATEGORY::num); ++i) {
        const auto category = static_cast<CATEGORY>(i);
        voices.emplace(category, CharacterVoiceList_Extension::GetList(*m_VoiceList, category));
    }
    return voices;
}

void CharacterSound::Init() {
    m_Voices = CollectVoices();
}

int CharacterSound::PlayCategoryVoice(CATEGORY category) {
    const std::string name = GetCategoryVoiceName(category).value_or("");
    if (name.empty()) return -1;
    // The name was drawn from this same category, so the search finds it and at() does not throw.
    // If two lines share a tone name, the first one plays whichever was drawn.
    const CharacterVoice& voice = *std::ranges::find(m_Voices.at(category), name, &CharacterVoice::ToneName);
    if (!voice.SoundFile().IsValid()) return -1;
    QelEngineBase::SoundManager::I()->PlayVoice(voice.SoundFile(), voice.Volume());
    return std::numeric_limits<int>::max();
}

std::optional<std::string> CharacterSound::GetCategoryVoiceName(CATEGORY category) const {
    const auto found = m_Voices.find(category);
    if (found == m_Voices.end() || found->second.empty()) return std::nullopt;
    const std::vector<CharacterVoice>& lines = found->second;
    return lines[engine::Random::Shared().Range(0, static_cast<int>(lines.size()))].ToneName();
}

std::vector<std::string> CharacterSound::GetAllVoiceName() const {
    std::vector<std::string> names;
    // Names come out in category order, and repeated ones stay in.
    for (const auto& [category, lines] : CollectVoices()) {
        for (const CharacterVoice& line : lines) names.push_back(line.ToneName());
    }
    return names;
}

std::shared_ptr<engine::AudioClip> CharacterSound::GetAudioClip(std::string_view name) const {
    for (const auto& clip : m_AudioClips) {
        if (clip && clip->Name() == name) return clip;
    }
    return nullptr;
}
