/*
 * Describes a character's voice lines in two forms: the rows of a stored asset, and the objects
 * that playing code works with. CharacterVoiceList hands its rows out read-only, and GetList picks
 * those of one category and returns them as CharacterVoice objects. They come back by value, so
 * the caller owns the vector it gets.
 */
#pragma once

#include <string>
#include <vector>

#include "content/ASSET_PATH.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Reflect.h"
#include "util/values/EnumString.h"

/// One of a character's own lines.
class CharacterVoice final {
public:
    enum class CATEGORY {
        vc_none,
        vc_resolve,
        vc_appearance,
        vc_win,
        vc_damage_s,
        vc_damage_m,
        vc_damage_l,
        vc_damage_ll,
        vc_attack_s,
        vc_attack_m,
        vc_attack_l,
        vc_attack_ll,
        vc_strong_attack,
        vc_jump,
        vc_charge,
        vc_advantage,
        vc_chance,
        vc_migawari_active,
        vc_migawari_passive,
        vc_guts1,
        vc_guts2,
        vc_round_start1,
        vc_round_start2,
        vc_round_final,
        vc_excite,
        vc_appeal,
        vc_positive,
        vc_shout,
        vc_chase,
        vc_spirits,
        vc_hensin,
        vc_double1,
        vc_double2,
        // Stays last so that it equals the number of entries above it: vc_none is 0, vc_double2 is
        // 32 and num is 33.
        num
    };
    using ESCategoryVoiceType = qel::EnumString<CATEGORY>;

    CharacterVoice(std::string toneName, CATEGORY category, const std::string& soundFile, float volume);

    // A reference into the object, so it must not outlive a temporary CharacterVoice.
    const std::string& ToneName() const { return m_ToneName; }
    CATEGORY Category() const { return m_Category; }
    const ASSET_PATH& SoundFile() const { return m_SoundFile; }
    float Volume() const { return m_Volume; }

private:
    std::string m_ToneName;
    CATEGORY m_Category;
    ASSET_PATH m_SoundFile;
    float m_Volume;
};

/// A character's lines as they are stored.
class CharacterVoiceList : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        // The order differs from CharacterVoice's constructor, which takes the category before the
        // file.
        std::string ToneName;
        std::string SoundFile;
        CharacterVoice::CATEGORY Category = CharacterVoice::CATEGORY::vc_none;
        float Volume = 0;
    };

    static void Reflect(engine::Type<CharacterVoiceList>& type);

    const std::vector<Param>& List() const { return m_List; }

private:
    std::vector<Param> m_List;
};

namespace CharacterVoiceList_Extension {

/// The lines of one category, in row order.
std::vector<CharacterVoice> GetList(const CharacterVoiceList& dataList, CharacterVoice::CATEGORY category);

}  // namespace CharacterVoiceList_Extension
