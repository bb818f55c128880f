#pragma once

#include "cards/CardEnums.h"
#include "engine/assets/Asset.h"
#include "engine/scene/TypeInfo.h"

/// The master rows of the characters.
class CardDataCharNo : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        CHAR_NO DevCode = CHAR_NO::NONE;
        std::string Name;
        GENERATION Generation = GENERATION::NONE;
        std::string TolvanId;  ///< Names its model and its pictures.
        SYNCHRO_WEAPON_TYPE WeaponType = SYNCHRO_WEAPON_TYPE::Punch;
        int EquipIndex = 0;        ///< The armed equipment state.
        std::string HenshinPath;   ///< The transformation video.
        std::string SpAttackPath;  ///< The special-attack video.
        std::string SoundPath;     ///< The template with its own voices, or empty.
        // Where it stands at the battle's end and on the result screen. Rotations are degrees.
        float EndPosX = 0, EndPosY = 0, EndPosZ = 0, EndRotX = 0, EndRotY = 0, EndRotZ = 0;
        float ResultPosX = 0, ResultPosY = 0, ResultPosZ = 0, ResultRotX = 0, ResultRotY = 0, ResultRotZ = 0;
    };

    static void Reflect(engine::Type<CardDataCharNo>& type);

    const std::vector<Param>& List() const { return m_List; }

private:
    std::vector<Param> m_List;
};
