// Which sequence templates a battle plays.

#include "app/GameArchive.h"
#include "battle/state/BattleMgr.h"
#include "battle/state/DrawUntil.h"
#include "engine/base/Log.h"

namespace {

/// The codes in the names of one weapon's sequences.
struct WeaponCodes {
    SYNCHRO_WEAPON_TYPE weapon;
    // One code serves the start, the hit and the rush finisher.
    std::string_view attack;
    // The order here becomes the index that GetRandomRushTimelinePath remembers.
    std::vector<std::string_view> rushes;
};

// Needs one entry for each place in the array: a place left out would be zero-filled and register
// empty codes under the weapon of value 0. Weapons may share codes. SwordM_Atk02 repeats those of
// SwordM, and Punch can also draw the rushes of Kick.
std::array<WeaponCodes, BattleDefine::SYNCHRO_WEAPON_TYPE_Num> AllWeaponCodes() {
    using enum SYNCHRO_WEAPON_TYPE;
    return {{
        {Punch,
         "01_ATK00_01",
         {"01_ATK00_01", "01_ATK00_02", "01_ATK00_03", "02_ATK00_01", "02_ATK00_02", "02_ATK00_03"}},
        {Kick, "02_ATK00_01", {"02_ATK00_01", "02_ATK00_02", "02_ATK00_03"}},
        {SwordM, "04_ATK00_01", {"04_ATK00_01", "04_ATK00_02", "04_ATK00_03"}},
        {SwordL, "05_ATK00_01", {"05_ATK00_01", "05_ATK00_02", "05_ATK00_03"}},
        {SwordW, "06_ATK00_01", {"06_ATK00_01", "06_ATK00_02", "06_ATK00_03"}},
        {Rod, "07_ATK00_01", {"07_ATK00_01", "07_ATK00_02", "07_ATK00_03"}},
        {GunS, "08_ATK00_01", {"08_ATK00_01", "08_ATK00_02", "08_ATK00_03"}},
        {GunL, "09_ATK00_01", {"09_ATK00_01", "09_ATK00_02", "09_ATK00_03"}},
        {Punch_Atk10, "01_ATK10_01", {"01_ATK10_01", "01_ATK10_02"}},
        {Kick_Atk10, "01_ATK10_02", {"01_ATK10_01", "01_ATK10_02"}},
        {SwordM_Atk02, "04_ATK00_01", {"04_ATK00_01", "04_ATK00_02", "04_ATK00_03"}},
        {GunL_Atk01, "09_ATK00_01", {"09_ATK00_01", "09_ATK00_02", "09_ATK00_03"}},
    }};
}

// The name goes in as an argument, so braces inside it aren't read as placeholders. That is how
// the {0} of the enemy's attack survives until GetTimelinePath fills it in.
std::string SequencePath(std::string_view name) {
    return fmt::format("Timeline/Sequence/{}.template", name);
}

// Code 04_ATK00_01 with the half "in" ends in pfb_TL_SynchroAct_04_ATK00_01_1p_in.template.
std::string AttackPath(std::string_view code, std::string_view half) {
    return SequencePath(fmt::format("SynchroAction/pfb_TL_SynchroAct_{}_1p_{}", code, half));
}

// Rush templates have a folder of their own, so this doesn't go through SequencePath.
std::string RushPath(std::string_view code, std::string_view half) {
    return fmt::format("Timeline/Rush/pfb_TL_Rush_{}_1p_{}.template", code, half);
}

// Gives a copy of the entry. A missing key is logged under the caller's name and gives an empty
// value, which callers can test for.
template <class Key, class Value>
Value LookUp(const std::map<Key, Value>& table, Key key, std::string_view caller) {
    if (const auto found = table.find(key); found != table.end()) return found->second;
    engine::Log::Error("BattleMgr.{}：パスが登録されていません。", caller);
    return {};
}

}  // namespace

// Meant to run once, from the constructor. A second run would overwrite the single paths but
// append each rush pair again.
void BattleMgr::BuildTimelinePaths() {
    using enum TIMELINE_NO;
    TIMELINE_PATH = {
        {BATTLE_ENEMY_ENTRY, SequencePath("01_BattleAppear/pfb_TL_BattleAppear_Enemy")},
        {BATTLE_TOLVAN_SELECT, SequencePath("01_BattleAppear/pfb_TL_BattleSelect")},
        {BATTLE_APPEAR, SequencePath("01_BattleAppear/pfb_TL_BattleAppear_1P")},
        {BATTLE_START, SequencePath("02_BattleStart/pfb_TL_BattleStart_VS00")},
        {BATTLE_ATTACK_READY, SequencePath("02_BattleStart/pfb_TL_BattleStart_03_2p_in")},
        {BATTLE_HIT, SequencePath("05_battle_Judge/pfb_TL_battle_Judge_enemy")},
        {BATTLE_ENEMY_ATK, SequencePath("SynchroAction/{0}/pfb_TL_SynchroAct_{0}")},  // The enemy's TolvanId.
        {BATTLE_NORMAL_DAMAGE, SequencePath("05_battle_Judge/pfb_TL_battle_Judge_player")},
        {BATTLE_SP_ATTACK, SequencePath("04_battle_03/pfb_TL_battle_03_start")},
        {BATTLE_ENEMY_DOWN, SequencePath("07_battle_Win/pfb_TL_battle_Win")},
        {BATTLE_WIN, SequencePath("07_battle_Win/pfb_TL_battle_Win_app")},
        {BATTLE_LOSE, SequencePath("06_battle_Lose/pfb_TL_battle_Lose")},
        {RESULT, SequencePath("08_Result/pfb_TL_Result")},
    };
    for (const auto& [weapon, attack, rushes] : AllWeaponCodes()) {
        NORMAL_TIMELINE_START_PATH[weapon] = AttackPath(attack, "in");
        NORMAL_TIMELINE_PATH[weapon] = AttackPath(attack, "hit");
        // The same path as the normal hit, so WeaponTimelinePaths meets it twice.
        RUSH_FINISH_TIMELINE_PATH[weapon] = AttackPath(attack, "hit");
        for (const std::string_view code : rushes) {
            RUSH_TIMELINE_PATH[weapon].push_back({RushPath(code, "in"), RushPath(code, "hit")});
        }
    }
}

std::string BattleMgr::GetTimelinePath(TIMELINE_NO timelineNo) const {
    std::string path = LookUp(TIMELINE_PATH, timelineNo, "GetTimelinePath");
    // Only the enemy's attack holds a placeholder. Its path is known only at run time, hence
    // fmt::runtime, and {0} is filled in at both places: an id of 7 gives
    // SynchroAction/7/pfb_TL_SynchroAct_7. The id is that of kDefaultEnemy, whoever holds the
    // enemy side.
    if (timelineNo != TIMELINE_NO::BATTLE_ENEMY_ATK) return path;
    return fmt::format(fmt::runtime(path),
                       GameArchive::I()->MasterDataMgr().GetCardDataCharNo(kDefaultEnemy).TolvanId);
}

std::string BattleMgr::GetNormalStartTimelinePath(SYNCHRO_WEAPON_TYPE weaponType) const {
    return LookUp(NORMAL_TIMELINE_START_PATH, weaponType, "GetNormalStartTimelinePath");
}

std::string BattleMgr::GetNormalTimelinePath(SYNCHRO_WEAPON_TYPE weaponType) const {
    return LookUp(NORMAL_TIMELINE_PATH, weaponType, "GetNormalTimelinePath");
}

std::string BattleMgr::GetRushFinishTimelinePath(SYNCHRO_WEAPON_TYPE weaponType) const {
    return LookUp(RUSH_FINISH_TIMELINE_PATH, weaponType, "GetRushFinishTimelinePath");
}

std::vector<BattleMgr::RushPair> BattleMgr::GetRushTimelinePath(SYNCHRO_WEAPON_TYPE weaponType) const {
    return LookUp(RUSH_TIMELINE_PATH, weaponType, "GetRushTimelinePath");
}

BattleMgr::RushPair BattleMgr::GetRandomRushTimelinePath(SYNCHRO_WEAPON_TYPE weaponType) {
    const std::vector<RushPair> pairs = LookUp(RUSH_TIMELINE_PATH, weaponType, "GetRandomRushTimelinePath");
    // Drawing from an empty list would leave no valid index, so an unregistered weapon ends here
    // with two empty paths.
    if (pairs.empty()) return {};
    // Init sets the remembered index to -1, so any pair may come first. The index is shared by all
    // weapons: after a change of weapon, the pair at the same position is still avoided.
    const auto isFresh = [this](int index) { return index != m_RushTimelinePlayIdx; };
    // Whether the draw was forced is ignored here, so after 99 refused draws the last pair can
    // come again.
    m_RushTimelinePlayIdx = DrawUntil(0, static_cast<int>(pairs.size()), isFresh).value;
    return pairs[m_RushTimelinePlayIdx];
}

std::vector<std::string> BattleMgr::FixedTimelinePaths() const {
    std::vector<std::string> paths;
    // Goes through GetTimelinePath instead of taking the stored text, so that the enemy's attack
    // is listed with its id filled in.
    for (const auto& entry : TIMELINE_PATH) paths.push_back(GetTimelinePath(entry.first));
    return paths;
}

std::vector<std::string> BattleMgr::WeaponTimelinePaths(SYNCHRO_WEAPON_TYPE weaponType) const {
    std::vector<std::string> paths;
    const auto add = [&](const std::string& path) {
        // Skips the empty paths of an unregistered weapon and whatever is already listed, and
        // keeps the order of first use.
        if (!path.empty() && std::ranges::find(paths, path) == paths.end()) paths.push_back(path);
    };
    add(GetNormalStartTimelinePath(weaponType));
    add(GetNormalTimelinePath(weaponType));
    for (const RushPair& pair : GetRushTimelinePath(weaponType)) {
        add(pair.leadIn);
        add(pair.strike);
    }
    // Already listed as the normal hit for each registered weapon, so it adds nothing there. Punch
    // ends with 14 paths: start, hit and six rush pairs.
    add(GetRushFinishTimelinePath(weaponType));
    return paths;
}
