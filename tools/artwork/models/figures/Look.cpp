/*
 * Turns a hero's table entry and its row of settings into the paints and choices that the
 * modelling code reads. Palette converts the colours first; Look then maps names to enum values
 * and reads the remaining numbers and paints, reporting unknown names through the data value they
 * came from.
 */
#include "figures/Look.h"

namespace models {
namespace {

Paint FromRgb(artwork::Rgb rgb, Finish finish) {
    return {Vector3(rgb.r, rgb.g, rgb.b) / 255.0f, finish};
}

Paint ReadPaint(const engine::Data& value) {
    const std::string& text = value.Text();
    if (text.size() != 7 || text[0] != '#') value.Fail("expected a colour such as \"#4FD8FF\"");
    return Paint::Hex(std::stoul(text.substr(1), nullptr, 16));
}

template <class Enum, size_t N>
Enum Choose(const std::string& text, const char* const (&names)[N], const engine::Data& place) {
    // The position in the list becomes the enum value, so each list must keep the order of its
    // enum: "Witch" at index 3 gives Crest::Witch.
    for (size_t i = 0; i < N; ++i) {
        if (text == names[i]) return static_cast<Enum>(i);
    }
    place.Fail("nothing is modelled for " + text);
}

template <class Enum, size_t N>
Enum Choose(const engine::Data& value, const char* const (&names)[N]) {
    return Choose<Enum>(value.Text(), names, value);
}

}  // namespace

// The suit mixes in cloth, so cloth has to stay declared before it in the struct.
Palette::Palette(const artwork::Hero::Colors& colors)
    : armor(FromRgb(colors.armor, Finish::Metal)),
      trim(FromRgb(colors.trim, Finish::Metal)),
      cloth(FromRgb(colors.cape, Finish::Matte)),
      glow(FromRgb(colors.glow, Finish::Glow)),
      hair(FromRgb(colors.hair, Finish::Matte)),
      suit(Paint::Hex(0x2A2C50).Mixed(cloth, 0.16f)),
      steel(Paint::Hex(0xE4ECF8, Finish::Metal)) {}

// A row may leave out lashes, which then counts as false.
Look::Look(const artwork::Hero& hero, const engine::Data& row)
    : Palette(hero.colors),
      weapon(Choose<Weapon>(hero.weapon, kWeaponNames, row)),
      crest(Choose<Crest>(row["crest"], {"Wings", "Cavalier", "Antlers", "Witch", "Wolf", "Swan", "Scorpion",
                                         "Ram", "TwinTails", "Crown"})),
      pauldrons(Choose<Pauldrons>(row["pauldrons"], {"Layered", "Small", "Tower", "Puffed", "Fur", "Feather",
                                                     "Spiked", "Shell", "Crescent"})),
      cape(Choose<Cape>(row["cape"], {"Long", "Forked", "Scallop", "Scarf", "Ragged", "Short", "Rainbow"})),
      hairStyle(Choose<Hair>(row["hair"], {"Parted", "Swept", "Spiky", "Long"})),
      skirt(Choose<Skirt>(row["skirt"], {"Tassets", "Coat", "Gown", "Petals"})),
      back(Choose<Back>(row["back"], {"None", "Tail", "Wings", "Halo"})),
      build(row["build"].Float()),
      skin(ReadPaint(row["skin"])),
      eyes(ReadPaint(row["eyes"])),
      lashes(row.Find("lashes") && row["lashes"].Bool()) {
    // A key that is read above must be listed here too.
    row.AllowOnly({"crest", "pauldrons", "cape", "hair", "skirt", "back", "build", "skin", "eyes", "lashes"});
}

}  // namespace models
