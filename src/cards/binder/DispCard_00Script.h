#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Font;
}

/// The marks on one cell of the card list.
class DispCard_00Script : public engine::Component {
public:
    static void Reflect(engine::Type<DispCard_00Script>& type);

    /// A card that the player does not have is covered, and loses its rare mark.
    void SetDisp(bool have);
    void SetRare(bool isRare) { m_Rare->SetActive(isRare); }

private:
    engine::Ref<engine::SceneNode> m_Card;
    engine::Ref<engine::SceneNode> m_Card_Noget;
    engine::Ref<engine::SceneNode> m_Rare;
    std::shared_ptr<engine::Font> m_DebugFont;
};
