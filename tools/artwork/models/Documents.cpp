/*
 * Puts together the text of the characters' materials and templates, and a small SVG for the
 * golem's eyes. Both templates begin with Character, which sets in the states that State writes,
 * and then append components of their own. Folder and texture paths are derived from the hero's
 * model path, so that the documents agree on them. The pieces are joined as plain strings:
 * indentation and final line breaks are part of the YAML's structure.
 */
#include "Documents.h"

#include <fmt/core.h>

namespace models {
namespace {

// As many as KnightTemplate lists by hand.
constexpr int kCommonVoices = 15;

// Writes one entry of m_States. Idle stands alone, while each of the other motions is paired with
// a clip of the same name ending in _Loop. An empty `shown` gives an empty list.
std::string State(std::string_view name, std::string_view shown, const std::string& motions) {
    std::string state = fmt::format(R"(    - m_StateName: {}
      m_ActiveModels: [{}]
      m_NormalMotions:
        - {{m_AnimationClip: "{}#Idle"}}
)",
                                    name, shown, motions);
    for (const char* action : {"App", "Vok", "Win"}) {
        state +=
            fmt::format("        - {{m_AnimationClip: \"{0}#{1}\", m_LoopAnimationClip: \"{0}#{1}_Loop\"}}\n",
                        motions, action);
    }
    return state;
}

std::string Character(const artwork::Hero& hero, const std::string& states, float shadowSize) {
    // The states must end with a line break, because "children:" follows them directly. Doubled
    // braces come out as single ones.
    return fmt::format(R"(name: pfb_cha_{0}_000
layer: 9
ModelRootNode: {{}}
EquipmentSetting:
  m_AnimationModels: [Model]
  m_States:
{2}children:
  - name: Model
    instance: {1}{0}.glb
    children:
      - {{name: Shadow, instance: 3D/Character/BlobShadow, scale: {3}}}
)",
                       hero.id, FolderOf(hero), states, shadowSize);
}

}  // namespace

std::string MotionsPath(Weapon weapon) {
    // Indexed by the enum's value, so the names must keep the order of Weapon.
    return fmt::format("3D/Motion/knight_{}.glb", kWeaponNames[static_cast<int>(weapon)]);
}

std::string FolderOf(const artwork::Hero& hero) {
    const std::string path = hero.ModelPath();
    // Keeps the slash: "3D/a/b.glb" gives "3D/a/". Without any slash, npos + 1 wraps to 0 and the
    // result is empty.
    return path.substr(0, path.rfind('/') + 1);
}

std::string FaceTextureOf(const artwork::Hero& hero) {
    return FolderOf(hero) + hero.id + "_TEX_01";
}

std::string CharacterMaterial(const artwork::Hero& hero, Finish finish) {
    std::string properties =
        fmt::format("  _BaseColor: \"#FFFFFF\"\n  _RimColor: \"{}\"\n  _RimPower: {}\n",
                    hero.colors.glow.Mixed({150, 150, 220}, hero.IsEnemy() ? 0.1f : 0.4f).Hex(),
                    hero.IsEnemy() ? 4.5f : 2.8f);
    const Vector3 glow = Palette(hero.colors).glow.color * 0.35f;
    switch (finish) {
        case Finish::Matte: properties += "  _Gloss: 0\n"; break;
        case Finish::Metal: properties += "  _Gloss: 0.6\n"; break;
        case Finish::Face:
            properties += fmt::format("  _Gloss: 0\n  _ShadeColor: [0.7, 0.52, 0.5]\n  _MainTex: {}.png\n",
                                      FaceTextureOf(hero));
            break;
        case Finish::Glow:
        case Finish::Eye:
            // "keywords" and "disabledPasses" stand at the outer level and so end the list of
            // properties. Nothing that belongs in it can be appended after them.
            properties += fmt::format(
                "  _ShadeColor: \"#FFFFFF\"\n  _EmissionColor: [{:.2f}, {:.2f}, {:.2f}]\n"
                "keywords: [_EMISSION]\ndisabledPasses: [Outline]\n",
                glow.r, glow.g, glow.b);
            break;
    }
    // These two are properties, so they go in at the front, before the outer keys that the switch
    // has just added. The texture is the one that GolemEyeAtlas describes, which darkens the eyes
    // for a blink.
    if (finish == Finish::Eye && hero.IsEnemy()) {
        properties.insert(
            0, fmt::format("  _MainTex: {0}\n  _EmissionMap: {0}\n", FaceTextureOf(hero) + ".png"));
    }
    return "shader: Shaders/Toon.shader\nproperties:\n" + properties;
}

std::string KnightTemplate(const artwork::Hero& hero, Weapon weapon,
                           const std::vector<std::string>& motions) {
    // Unarmed takes the motions shared by all weapons and shows nothing extra; Armed takes the
    // weapon's own file and shows the weapon.
    const std::string states = State("Unarmed", "", MotionsPath(Weapon::Unarmed)) +
                               State("Armed", "Model/Weapon", MotionsPath(weapon));
    // The text ends with an open "m_Targets:", which the loop below fills, so nothing may come
    // between them.
    std::string text = Character(hero, states, 1.2f) +
                       R"(CharacterFaceController: {m_IsAutoMepachi: true, m_IsMepachiPlaying: true}
TolvanModel:
  m_CommonVoices: [PLOX_VOICE_0074, PLOX_VOICE_0071, PLOX_VOICE_0076, PLOX_VOICE_0073, PLOX_VOICE_0057,
                   PLOX_VOICE_0057, PLOX_VOICE_0056, PLOX_VOICE_0055, PLOX_VOICE_0072, PLOX_VOICE_0078,
                   PLOX_VOICE_0052, PLOX_VOICE_0052, PLOX_VOICE_0052, PLOX_VOICE_0052, PLOX_VOICE_0079]
SpringBoneManager: {bones: [$plume1], maxAngle: 30}
AliasAnimation:
  m_Targets:
)";
    for (const std::string& motion : motions) {
        // Ties each motion's plain name to the clip of that name in this weapon's file.
        text += fmt::format("    - {{m_TargetAnimName: {0}, m_ChangeAnimationClip: \"{1}#{0}\"}}\n", motion,
                            MotionsPath(weapon));
    }
    return text;
}

std::string GolemTemplate(const artwork::Hero& hero) {
    // The golem's clips are in its model file, and its two states differ only in name.
    const std::string model = FolderOf(hero) + hero.id + ".glb";
    std::string text =
        Character(hero, State("Unarmed", "", model) + State("Armed", "", model), 3.0f) +
        R"(CharacterFaceController: {m_IsAutoMepachi: true, m_EyeCloseTime: 0.1, m_QuickMepachiRatio: 0}
TolvanModel:
  m_CommonVoices:
)";
    // It has no words, only its roar.
    for (int voice = 0; voice < kCommonVoices; ++voice) text += "    - PLOX_SE_0025\n";
    return text;
}

// The eyes have no texture coordinates, so each face shows the one point at its tile's top left corner.
std::string GolemEyeAtlas() {
    // Two columns of four tiles, each 4 by 4. Of the tiles' corners only (4, 12) lies inside the
    // dark square, which spans 2 to 6 and 10 to 14. That is the right column's last tile, face 7,
    // the one with closed eyes in the knights' atlas. The other faces read white.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="16" data-meta="{wrap: Repeat}">
<rect width="8" height="16" fill="#FFF"/><rect x="2" y="10" width="4" height="4" fill="#301010"/></svg>
)";
}

}  // namespace models
