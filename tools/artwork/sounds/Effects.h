#pragma once

#include <string>

#include "artwork/synth/Sound.h"

namespace artwork {

/// The recipe of that name, or null. Its sound is not yet trimmed or levelled.
using EffectRecipe = Sound (*)();
EffectRecipe FindEffect(const std::string& name);

/// A creature's call, different for each seed.
Sound CreatureCry(uint64_t seed);

}  // namespace artwork
