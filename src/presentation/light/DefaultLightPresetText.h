#pragma once

#include "presentation/light/DefaultLightSetReciever.h"

/// The texts that hold the default lights, one for each group. See docs/effects.md.
namespace DefaultLightPresetText {

/// In the resource folder. `groupNo` counts from 0.
std::string PathOf(int groupNo);
/// At most SET_MAX sets. Of a malformed text it gives those that are complete before the fault.
std::vector<DefaultLightSetReciever::LIGHT_SET> Read(std::string_view text);

}  // namespace DefaultLightPresetText
