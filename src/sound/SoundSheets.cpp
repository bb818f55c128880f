/*
 * Describes the fields of both data assets to the engine's reflection, each under the name given
 * as text.
 */
#include "sound/SoundSheets.h"

void Entity_SoundInfo::Param::Reflect(engine::Type<Param>& type) {
    type.Field("SoundNo", &Param::SoundNo);
    // The address is not a plain field: it is read out as text and rebuilt from text when set.
    type.Property(
        "SoundFile", [](const Param& row) { return row.SoundFile.Text(); },
        [](Param& row, const std::string& path) { row.SoundFile = ASSET_PATH(path, false); });
    type.Field("SoundName", &Param::SoundName);
    type.Field("SoundGroup", &Param::SoundGroup);
    type.Field("Volume", &Param::Volume);
    type.Field("SoundType", &Param::SoundType);
}

void Entity_SoundInfo::Reflect(engine::Type<Entity_SoundInfo>& type) {
    type.Field("m_List", &Entity_SoundInfo::m_List);
}

// SoundNo is text in this sheet, unlike the integer in a catalogue row.
void Entity_SoundList::Param::Reflect(engine::Type<Param>& type) {
    type.Field("SoundNo", &Param::SoundNo);
    type.Field("SoundType", &Param::SoundType);
    type.Field("Path", &Param::Path);
}

void Entity_SoundList::Reflect(engine::Type<Entity_SoundList>& type) {
    type.Field("param", &Entity_SoundList::param);
}
