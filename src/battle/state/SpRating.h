#pragma once

// How well the special attack has been charged: the colour of counter and aura, and the word at the end.
enum class SP_RATING_COLOR { ORANGE, GOLD, RAINBOW, NUM };
enum class SP_RATING_MOJI { NONE, SUCCESS, GREAT, SUPER, NUM };
