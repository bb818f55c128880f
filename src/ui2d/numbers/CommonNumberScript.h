#pragma once

#include <climits>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// A number, with a minus or percent sign, in a row of images whose parent is moved to align it.
class CommonNumberScript : public engine::Component {
public:
    enum class LayoutType { _CENTER, _RIGHT, _LEFT };

    static void Reflect(engine::Type<CommonNumberScript>& type);

    void SetNumber(int _Num, LayoutType layoutType = LayoutType::_CENTER, bool _bFillZero = false,
                   bool _bParcent = false);

private:
    void Show(int position, const std::shared_ptr<engine::Sprite>& sprite);
    void Align(int unusedPositions, LayoutType layoutType);

    std::vector<engine::Ref<engine::Image>> m_Num;  ///< From the right.
    int m_FontSize = 46;                            ///< The width of one position.
    std::array<std::shared_ptr<engine::Sprite>, 10> m_NumImages;
    std::shared_ptr<engine::Sprite> m_MinusImage;
    std::shared_ptr<engine::Sprite> m_ParcentImage;
    std::optional<engine::Vector3> m_Default;  ///< Where the parent stands while all positions are used.
};

/// A number without its sign, in a row of images.
class UIImageNumber : public engine::Component {
public:
    static void Reflect(engine::Type<UIImageNumber>& type);

    /// See CommonUtil::SetNumberSprites. A position that a shorter number switched off is switched on again
    /// when a longer one needs it.
    void Set(int num, bool fillZero = false, bool alwaysActivate = false);
    int Get() const { return m_Number; }

private:
    std::vector<engine::Ref<engine::Image>> m_DigitImages;  ///< From the right.
    std::vector<std::shared_ptr<engine::Sprite>> m_NumberSprites;
    int m_Number = 0;
    int m_UsedPositions = INT_MAX;  ///< Those beyond were switched off by the last number.
};
