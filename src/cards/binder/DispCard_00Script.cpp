/*
 * Sets the marks of one card cell. An owned card's rare mark is left as it was, so SetRare has to
 * follow SetDisp, which clears it for a missing card.
 */
#include "cards/binder/DispCard_00Script.h"

#include "engine/ui/Font.h"

void DispCard_00Script::Reflect(engine::Type<DispCard_00Script>& type) {
    type.Field("m_Card", &DispCard_00Script::m_Card);
    type.Field("m_Card_Noget", &DispCard_00Script::m_Card_Noget);
    type.Field("m_Rare", &DispCard_00Script::m_Rare);
    type.Field("m_DebugFont", &DispCard_00Script::m_DebugFont);
}

void DispCard_00Script::SetDisp(bool have) {
    m_Card_Noget->SetActive(!have);
    if (!have) SetRare(false);
}
