#pragma once

#include "figures/Look.h"

// The YAML that goes with the models.
namespace models {

/// The asset path of the file with a weapon's motions.
std::string MotionsPath(Weapon weapon);
/// The asset path of a character's folder, with the closing slash.
std::string FolderOf(const artwork::Hero& hero);
/// The asset path of the texture with its eight faces, without the extension.
std::string FaceTextureOf(const artwork::Hero& hero);

std::string CharacterMaterial(const artwork::Hero& hero, Finish finish);
/// `motions` are the names that every knight's motion file has.
std::string KnightTemplate(const artwork::Hero& hero, Weapon weapon, const std::vector<std::string>& motions);
std::string GolemTemplate(const artwork::Hero& hero);
/// An SVG that puts the golem's eyes out for the blinking face.
std::string GolemEyeAtlas();

}  // namespace models
