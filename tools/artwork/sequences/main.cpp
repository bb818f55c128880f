// Writes the lead-in and the strike of every weapon's attacks, as instances of the patterns in
// assets/library/Timeline/.
#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

#include "common/Generator.h"

namespace artwork {
namespace {

/// The normal attack, and then the three of a rush.
constexpr std::array<std::string_view, 4> kMotions = {"Attack", "Rush1", "Rush2", "Rush3"};

struct Weapon {
    std::string_view code;    ///< As in the sequences' names.
    std::string_view strike;  ///< Its pattern in Timeline/Strikes/.
    std::string_view limb;    ///< The bone where the light gathers.
    bool shoots = false;
    std::array<int, 4> tilts =
        {};  ///< For each of kMotions, the degrees of the arc's roll or the shot's dip.
    int rushes = 3;
    int firstShot = 1;  ///< The camera of the first rush; the others take the next ones.
};

constexpr Weapon kWeapons[] = {
    {.code = "01_ATK00", .strike = "Punch", .limb = "R_hand"},
    {.code = "01_ATK10", .strike = "Punch", .limb = "R_hand", .rushes = 2},
    // A boxer's rushes draw on these too, so they are seen from other sides than its own.
    {.code = "02_ATK00", .strike = "Kick", .limb = "R_foot", .firstShot = 2},
    {.code = "04_ATK00", .strike = "Sword", .limb = "R_tip", .tilts = {50, -25, 80, 15}},
    {.code = "05_ATK00", .strike = "GreatSword", .limb = "R_tip", .tilts = {45, -20, -140, 20}},
    {.code = "06_ATK00", .strike = "TwinSword", .limb = "R_tip", .tilts = {-42, -25, -60, 15}},
    {.code = "07_ATK00", .strike = "Staff", .limb = "R_tip", .tilts = {40, 80, -145, 15}},
    {.code = "08_ATK00", .strike = "Pistol", .limb = "R_tip", .shoots = true, .tilts = {-5, -14, 8, -5}},
    {.code = "09_ATK00", .strike = "Cannon", .limb = "R_tip", .shoots = true, .tilts = {-5, -14, 8, -5}},
};

constexpr std::string_view kFinisher = R"(  $finisherSound: {at: 0.2, for: 0.1, m_SoundID: SE_sync_critical}
  $finisher:
    EffectPlayWorldPos: {at: 0.2, m_Object: Timeline/Effects/EffectQuake.template, m_WorldPos: [0, 0.1, 2.8], m_Scale: 0.6}
)";

/// `path` is that of both sequences, below Timeline/ and without their endings.
void WritePair(tools::Generator& out, const std::string& path, const Weapon& weapon, int move) {
    const int tilt = weapon.tilts[move];
    const int shot = move == 0 ? 0 : (weapon.firstShot + move - 1) % static_cast<int>(kMotions.size());
    const auto write = [&](std::string_view ending, std::string_view pattern, std::string_view half,
                           std::string_view parameters) {
        out.Write(fmt::format("bundled/Timeline/{}_1p_{}.template.yaml", path, ending),
                  fmt::format("name: {}_1p_{}\ninstance: Timeline/{}\nTimelinePlayable:\n"
                              "  $motion: 3D/Motion/knight_Unarmed.glb#{}_{}\n  $shot: {}{}\n{}",
                              path.substr(path.rfind('/') + 1), ending, pattern, kMotions[move], half,
                              weapon.shoots ? "Far" : "Close", shot, parameters));
    };
    write("in", "LeadIn", "In",
          fmt::format("  $limb: {}\n  $sound: {}\n", weapon.limb,
                      weapon.shoots ? "SE_sync_gun_kaiten" : "SE_sync_ken_furu"));
    write("hit", fmt::format("Strikes/{}Strike", weapon.strike), "Hit",
          fmt::format("  $tilt: [{}, 0, {}]\n{}", weapon.shoots ? tilt : 0, weapon.shoots ? 0 : tilt,
                      move == 0 ? kFinisher : ""));
}

void Generate(tools::Generator& out) {
    constexpr std::string_view kNormal = "Sequence/SynchroAction/pfb_TL_SynchroAct";
    for (const Weapon& weapon : kWeapons) {
        WritePair(out, fmt::format("{}_{}_01", kNormal, weapon.code), weapon, 0);
        for (int rush = 1; rush <= weapon.rushes; ++rush) {
            WritePair(out, fmt::format("Rush/pfb_TL_Rush_{}_{:02}", weapon.code, rush), weapon, rush);
        }
    }
    // Kick_Atk10 has a normal attack of its own, filed among the boxer's.
    WritePair(out, fmt::format("{}_01_ATK10_02", kNormal), {.code = {}, .strike = "Kick", .limb = "R_foot"},
              0);
}

}  // namespace
}  // namespace artwork

int main(int argc, char** argv) {
    return tools::Generator::Run(argc, argv, artwork::Generate);
}
