/*
 * Turns the rows of a voice list into CharacterVoice objects, one category at a time, and names
 * the fields for reflection.
 */
#include "sound/CharacterVoice.h"

CharacterVoice::CharacterVoice(std::string toneName, CATEGORY category, const std::string& soundFile,
                               float volume)
    : m_ToneName(std::move(toneName)),
      m_Category(category),
      m_SoundFile(soundFile, false),
      m_Volume(volume) {}

void CharacterVoiceList::Param::Reflect(engine::Type<Param>& type) {
    type.Field("ToneName", &Param::ToneName);
    type.Field("SoundFile", &Param::SoundFile);
    type.Field("Category", &Param::Category);
    type.Field("Volume", &Param::Volume);
}

void CharacterVoiceList::Reflect(engine::Type<CharacterVoiceList>& type) {
    type.Field("m_List", &CharacterVoiceList::m_List);
}

// Each call walks the whole list and keeps the matching rows in list order, repeated tone names
// included. If no row matches, the result is empty. Asking for each category in turn therefore
// walks the list once per category.
std::vector<CharacterVoice> CharacterVoiceList_Extension::GetList(const CharacterVoiceList& dataList,
                                                                  CharacterVoice::CATEGORY category) {
    std::vector<CharacterVoice> voices;
    for (const CharacterVoiceList::Param& row : dataList.List()) {
        if (row.Category == category)
            voices.emplace_back(row.ToneName, row.Category, row.SoundFile, row.Volume);
    }
    return voices;
}
