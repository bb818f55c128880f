// Generates the models of the knights, the golem and the stage, with their motions, materials and templates.

#include <fmt/core.h>

#include "Documents.h"
#include "common/Generator.h"
#include "figures/Golem.h"
#include "figures/Knight.h"
#include "figures/Stage.h"
#include "motions/Repertoire.h"

namespace models {
namespace {

// The bones are written in the pose that the first motion has at time 0. The repertoire must
// therefore hold at least one motion, and both repertoires push "Idle" first, which makes the idle
// pose the one used here.
void AddSkeleton(ModelFile& file, const Repertoire& repertoire) {
    file.AddSkeleton(repertoire.rig.skeleton, repertoire.motions.front().FrameAt(repertoire.rig, 0));
}

void AddMotions(ModelFile& file, const Repertoire& repertoire) {
    for (const Motion& motion : repertoire.motions) motion.AddTo(file, repertoire.rig);
}

// The materials follow from the finishes that `file` reports, so the meshes must have been added
// before this is called.
void WriteCharacter(tools::Generator& out, const artwork::Hero& hero, const ModelFile& file,
                    const std::string& document) {
    const std::string folder = "bundled/" + FolderOf(hero);
    out.Write(folder + hero.id + ".glb", file.ToBytes());
    out.Write("bundled/" + hero.ModelPath() + ".yaml", document);
    for (const Finish finish : file.Finishes()) {
        out.Write(folder + MaterialName(hero.id, finish) + ".material.yaml", CharacterMaterial(hero, finish));
    }
}

// The knight's own file gets no motions, only a skeleton and meshes. WriteMotions stores the
// motions once for each weapon, and just their names go into the template. Both start from
// KnightRepertoire, so the bones of the two files agree.
void WriteKnight(tools::Generator& out, const artwork::Hero& hero, const Look& look) {
    const Repertoire repertoire = KnightRepertoire(look.weapon);
    const Arms arms = KnightWeapon(look);
    ModelFile file(hero.id);
    AddSkeleton(file, repertoire);
    file.AddSkinned("Body", KnightBody(look).Add(KnightHead(look)));
    file.AddSkinned("Weapon", arms.mesh);
    // Both grips get a tip at the same offset, whatever the weapon and whether or not the left
    // hand holds one.
    file.AddNode("R_tip", static_cast<int>(Bone::Grip), {arms.tip});
    file.AddNode("L_tip", static_cast<int>(OnSide(Bone::Grip, Side::Left)), {arms.tip});
    file.AddNode("star", static_cast<int>(Bone::Chest), {{0, 0.12f, 0.22f}});

    std::vector<std::string> names;
    for (const Motion& motion : repertoire.motions) names.push_back(motion.Name());
    WriteCharacter(out, hero, file, KnightTemplate(hero, look.weapon, names));
    out.Write("bundled/" + FaceTextureOf(hero) + ".svg", FaceAtlas(look));
}

// Unlike a knight, the golem carries its motions in its own file, so it needs no counterpart to
// WriteMotions.
void WriteGolem(tools::Generator& out, const artwork::Hero& hero) {
    const Repertoire repertoire = GolemRepertoire();
    ModelFile file(hero.id);
    AddSkeleton(file, repertoire);
    file.AddSkinned("Body", Golem(Palette(hero.colors)));
    file.AddNode("star", static_cast<int>(Bone::Chest), {{0, 0.33f, 0.62f}});
    AddMotions(file, repertoire);
    WriteCharacter(out, hero, file, GolemTemplate(hero));
    out.Write("bundled/" + FaceTextureOf(hero) + ".svg", GolemEyeAtlas());
}

void WriteMotions(tools::Generator& out, Weapon weapon) {
    const Repertoire repertoire = KnightRepertoire(weapon);
    ModelFile file("knight");
    AddSkeleton(file, repertoire);
    AddMotions(file, repertoire);
    out.Write("bundled/" + MotionsPath(weapon), file.ToBytes());
}

void WriteStage(tools::Generator& out) {
    ModelFile file("orrery");
    BuildStage(file);
    out.Write("bundled/3D/Stage/orrery.glb", file.ToBytes());
    out.WriteCached("bundled/3D/Stage/orrery_nebula.png", "", SkyPicture);
}

void Generate(tools::Generator& out) {
    const auto table = artwork::GameTable::Load(out.Assets());
    const auto looks = engine::Data::FromYamlFile(out.Assets() / "game/looks.yaml");
    // Each hero writes files named after its own id, so the heroes can be handled in parallel. The
    // table and the looks are only read.
    tools::ParallelFor(table.heroes.size(), [&](size_t i) {
        const artwork::Hero& hero = table.heroes[i];
        hero.IsEnemy() ? WriteGolem(out, hero) : WriteKnight(out, hero, Look(hero, looks[hero.id]));
    });
    // The index is cast to the enum, so kWeaponNames must follow the order of Weapon without gaps.
    tools::ParallelFor(std::size(kWeaponNames), [&](size_t i) { WriteMotions(out, static_cast<Weapon>(i)); });
    WriteStage(out);
}

}  // namespace
}  // namespace models

int main(int argc, char** argv) {
    return tools::Generator::Run(argc, argv, models::Generate);
}
