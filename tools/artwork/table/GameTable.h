#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace artwork {

/// An sRGB colour.
struct Rgb {
    uint8_t r = 0, g = 0, b = 0;

    /// "#RRGGBB".
    std::string Hex() const;
    /// `share` 0 gives this colour and 1 gives `other`.
    Rgb Mixed(Rgb other, float share) const;
};

struct JapaneseName {
    std::string kanji;
    std::string reading;
};

/// A knight, or the enemy.
struct Hero {
    struct Colors {
        Rgb armor, trim, cape, glow, hair;
    };

    std::string id;  ///< The TolvanId; in capitals it is the CHAR_NO member.
    int number = 0;  ///< The CHAR_NO value.
    std::string name;
    JapaneseName japanese;
    std::string title;
    std::string type;        ///< A BELT_TYPE member.
    std::string weapon;      ///< A SYNCHRO_WEAPON_TYPE member.
    std::string generation;  ///< A GENERATION member.
    int equipIndex = 1;      ///< The model's armed state.
    Colors colors;
    bool unlocked = false;  ///< Available before any card is scanned.
    bool rental = false;
    bool ownVoice = false;

    bool IsEnemy() const { return type == "ENEMY"; }
    /// Summoned by its own card rather than by a stamp's pair.
    bool IsOneCard() const { return type == "LEGEND" || type == "RAINBOW"; }

    // Asset paths. The enemy has no videos, and only a hero with its own voice has a sound template.
    std::string ModelPath() const;
    std::string HenshinPath() const;
    std::string SpAttackPath() const;
    std::string SoundPath() const;
};

struct BeltColor {
    std::string id;
    int number = 0;  ///< From 0; it is part of the pictures' file names.
    Rgb color;
};

struct Creature {
    std::string id;
    int number = 0;  ///< From 1.
    std::string name;
    std::string latin;
    JapaneseName japanese;
    std::string belt;  ///< A BeltColor's id.
    bool active = true;

    /// "N01".
    std::string NadrelNo() const;
    /// "T01".
    std::string ToyCode() const;
};

struct Stamp {
    std::string code;
    std::string name;
    std::string first, second;  ///< Creature ids.
    Rgb wax;
    std::string hero;   ///< The hero that the pair summons, or empty.
    std::string then;   ///< The stamp that the pair releases once this one is owned, or empty.
    std::string voice;  ///< A StampVoice's code; the stamp's own unless it borrows one.
    int fanfare = 0;    ///< Which of the belt's three sets of sounds plays.
    bool soundButton = true;
};

struct StampVoice {
    std::string code;      ///< The file is Sounds/Voice/Stamp/PLOX_VOICE_<code>.wav.
    std::string listedAs;  ///< The code in the catalogue row's name. It differs from `code` in one row.
    std::string phrase;
};

struct Rarity {
    std::string id;
    std::string name;
    bool sparkles = false;  ///< The binder marks such cards.
};

struct Theme {
    std::string id;
    std::string name;
};

struct Series {
    std::string id;
    int number = 0;  ///< From 1.
    std::string name;
    Rgb color;

    /// The CardReverseTbl value; the back's file name adds the series' number.
    std::string BackName() const { return "CARD_BACK_" + id + "_"; }
    /// The file name of the empty frame.
    std::string BlankName() const { return "CARD_BLANK_" + id; }
};

struct Card {
    enum class View { Whole, Mirrored, Close };

    std::string code;  ///< What its barcode says.
    std::string series;
    int number = 0;  ///< From 1 in each series.
    std::string name;
    std::string creature;  ///< Empty for none.
    std::string hero;      ///< Shown in place of the creature, or empty.
    std::string rarity;
    std::string theme;
    int power = 1;
    std::string scene;  ///< The backdrop: scenes/<scene>.svg.
    View view = View::Whole;
    bool back = true;  ///< The application has a picture of its back.

    /// "OK1_007".
    std::string Id() const;
};

struct Mission {
    std::string name;
    int hp = 0;
    int difficulty = 0;
};

/// The sample game as assets/game/*.yaml describes it. Every generator works from this one table.
struct GameTable {
    static constexpr int kMaxPower = 5;

    std::vector<Hero> heroes;  ///< With the enemy.
    std::vector<BeltColor> beltColors;
    std::vector<Creature> creatures;
    std::vector<Stamp> stamps;
    std::vector<StampVoice> stampVoices;  ///< In the order of the sound catalogue.
    std::vector<Rarity> rarities;
    std::vector<Theme> themes;
    std::vector<Series> series;
    std::vector<Card> cards;
    std::vector<std::string> trialCodes;
    std::vector<std::string> reservedCodes;
    std::vector<Mission> missions;

    /// `assets` is the project's assets/ folder. A mistake or a dangling name throws an engine::DataError.
    static GameTable Load(const std::filesystem::path& assets);

    // These throw std::out_of_range for an unknown id.
    const Hero& HeroOf(std::string_view id) const;
    const BeltColor& BeltColorOf(std::string_view id) const;
    const Creature& CreatureOf(std::string_view id) const;
    const Rarity& RarityOf(std::string_view id) const;
    const Series& SeriesOf(std::string_view id) const;
};

}  // namespace artwork
