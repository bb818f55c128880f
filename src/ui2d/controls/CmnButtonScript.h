#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class RubyLabel;
class Sprite;
}  // namespace engine

/// A button's picture for a filter that is on or off, and the button sounds that need no download.
class CmnButtonScript : public engine::Component {
public:
    enum class FILTER_STATE { OFF, ON, NUM };

    struct ST_FILTER_INFO {
        static void Reflect(engine::Type<ST_FILTER_INFO>& type);

        FILTER_STATE state = FILTER_STATE::OFF;
        std::shared_ptr<engine::Sprite> sprite;
    };

    static void Reflect(engine::Type<CmnButtonScript>& type);

    void SetFilter(FILTER_STATE isEnable);
    void OnClick_PlaySE_SelectButton();
    void OnClick_PlaySE_PopupButton();

private:
    engine::Ref<engine::Image> m_Image;
    std::vector<ST_FILTER_INFO> m_InfoList;
};

/// Shows which way a list is sorted.
class CmnSortButtonScript : public engine::Component {
public:
    static void Reflect(engine::Type<CmnSortButtonScript>& type);

    void ChangeSort(bool _asc);
    void OnClick_PlaySE_SelectButton();

private:
    engine::Ref<engine::Image> m_Icon;
    std::shared_ptr<engine::Sprite> m_IconTex_asc;
    std::shared_ptr<engine::Sprite> m_IconTex_desc;
    engine::Ref<engine::RubyLabel> m_Text;
};
