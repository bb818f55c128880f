#pragma once

#include "engine/scene/SceneNode.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

using DigitImages = std::vector<engine::Ref<engine::Image>>;
using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

/// Which side of its room a number keeps to.
enum class LayoutType { _CENTER, _RIGHT, _LEFT };

/// Numbers drawn with one image for each digit, units first, and ten sprites. There is no sign.
namespace BattleNumber {

/// With leading zeros.
void Draw(int number, const DigitImages& images, const SpriteList& sprites);
/// Where the digits' parent stands while all of them show.
engine::Vector3 DefaultPosition(const DigitImages& images);
/// Deactivates leading zeros, and moves the digits' parent from `home` to suit the layout.
void DrawLaidOut(int number, const DigitImages& images, const SpriteList& sprites, LayoutType layoutType,
                 int fontSize, engine::Vector3 home, bool fillZero = false);
/// Seconds as the timers show them: whole hundredths, and never below 0.
int Hundredths(float seconds);

}  // namespace BattleNumber
