#pragma once

#include "cards/database/CardRecords.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class Cmn2DScript;

/// The card detail, which turns a card between its front, its back and its creature.
class CardInfoAllScript : public engine::Component {
public:
    enum class CHANGE_TYPE { FRONT, BACK, NADREL };

    static void Reflect(engine::Type<CardInfoAllScript>& type);

    void In2D();
    void Out2D();
    bool IsProd() const;
    /// The face stays, unless it is the creature and this card shows none.
    void ChangeTexture(const ST_CARD_INFO& card);
    void OnClick_Reverse();

private:
    void OnStart() override { ChangeActive(); }

    void ShowFace(CHANGE_TYPE face);
    void ChangeActive();

    engine::Ref<Cmn2DScript> m_CardDetall;
    engine::Ref<engine::SceneNode> m_CardDetall_Front;
    engine::Ref<engine::SceneNode> m_CardDetall_Back;
    engine::Ref<engine::SceneNode> m_CardDetall_Nadrel;
    engine::Ref<engine::Image> m_TextImg;  ///< The face's caption.
    std::shared_ptr<engine::Sprite> m_TextImg_Front;
    std::shared_ptr<engine::Sprite> m_TextImg_Back;
    std::shared_ptr<engine::Sprite> m_TextImg_Nadrel;
    engine::Ref<engine::Image> m_BGImage;

    CHANGE_TYPE m_ChangeType = CHANGE_TYPE::FRONT;
    ST_CARD_INFO m_DispData;
};
