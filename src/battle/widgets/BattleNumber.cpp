/*
 * Splits a number into decimal digits and gives each digit's image its sprite. DrawLaidOut also
 * hides leading zeros and shifts the digits' parent from a home position, which has to be read
 * with DefaultPosition before the first shift.
 */
#include "battle/widgets/BattleNumber.h"

#include "engine/ui/Image.h"

namespace BattleNumber {

void Draw(int number, const DigitImages& images, const SpriteList& sprites) {
    int rest = std::abs(number);
    for (const engine::Ref<engine::Image>& image : images) {
        // On four images 305 is written as 5, 0, 3, 0. Digits beyond the last image are dropped,
        // so 12345 shows as 2345.
        image->SetSprite(sprites.at(rest % 10));
        rest /= 10;
    }
}

engine::Vector3 DefaultPosition(const DigitImages& images) {
    return images.empty() ? engine::Vector3(0.0f) : images.front()->Node()->Parent()->LocalPosition();
}

void DrawLaidOut(int number, const DigitImages& images, const SpriteList& sprites, LayoutType layoutType,
                 int fontSize, engine::Vector3 home, bool fillZero) {
    if (images.empty()) return;
    Draw(number, images, sprites);

    // The node is switched, not the image, which the widget's In would enable again.
    int hidden = 0;
    int rest = std::abs(number);
    for (const engine::Ref<engine::Image>& image : images) {
        // The units image stays on, so that 0 still shows one digit.
        const bool isShown = fillZero || rest > 0 || image == images.front();
        image->Node()->SetActive(isShown);
        if (!isShown) ++hidden;
        rest /= 10;
    }

    const int shift = layoutType == LayoutType::_LEFT     ? fontSize
                      : layoutType == LayoutType::_CENTER ? fontSize / 2
                                                          : 0;
    // For 42 on four images with a font size of 98, two are hidden: _CENTER moves the parent left
    // by 49 * 2 = 98, _LEFT by 196, and _RIGHT not at all. Counting from home keeps repeated calls
    // from adding up.
    home.x -= static_cast<float>(shift * hidden);
    images.front()->Node()->Parent()->SetLocalPosition(home);
}

int Hundredths(float seconds) {
    // The cast cuts off the rest: 1.239 seconds give 123.
    return static_cast<int>(std::max(seconds, 0.0f) * 100.0f);
}

}  // namespace BattleNumber
