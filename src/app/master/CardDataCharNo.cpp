/*
 * Describes the character table to the engine's reflection, pairing members with text names. The
 * table registers only its vector, and the row type registers its own fields.
 */
#include "app/master/CardDataCharNo.h"

#include "engine/scene/Reflect.h"

void CardDataCharNo::Param::Reflect(engine::Type<Param>& type) {
    // The compiler checks the member pointer but not the text beside it, so a renamed member
    // leaves the old string standing. Data stored under these names depends on the string, not on
    // the member's spelling.
    type.Field("DevCode", &Param::DevCode);
    type.Field("Name", &Param::Name);
    type.Field("Generation", &Param::Generation);
    type.Field("TolvanId", &Param::TolvanId);
    type.Field("WeaponType", &Param::WeaponType);
    type.Field("EquipIndex", &Param::EquipIndex);
    type.Field("HenshinPath", &Param::HenshinPath);
    type.Field("SpAttackPath", &Param::SpAttackPath);
    type.Field("SoundPath", &Param::SoundPath);
    type.Field("EndPosX", &Param::EndPosX);
    type.Field("EndPosY", &Param::EndPosY);
    type.Field("EndPosZ", &Param::EndPosZ);
    type.Field("EndRotX", &Param::EndRotX);
    type.Field("EndRotY", &Param::EndRotY);
    type.Field("EndRotZ", &Param::EndRotZ);
    type.Field("ResultPosX", &Param::ResultPosX);
    type.Field("ResultPosY", &Param::ResultPosY);
    type.Field("ResultPosZ", &Param::ResultPosZ);
    type.Field("ResultRotX", &Param::ResultRotX);
    type.Field("ResultRotY", &Param::ResultRotY);
    type.Field("ResultRotZ", &Param::ResultRotZ);
}

void CardDataCharNo::Reflect(engine::Type<CardDataCharNo>& type) {
    type.Field("m_List", &CardDataCharNo::m_List);
}
