#pragma once

#include "ui2d/display/Cmn2DScript.h"

/// One of the four choices, or one hero of a list.
class CmnBattleScanSelButtonScript : public Cmn2DScript {
public:
    static void Reflect(engine::Type<CmnBattleScanSelButtonScript>& type) {
        type.Base<Cmn2DScript>();
        type.Field("m_BlindObj", &CmnBattleScanSelButtonScript::m_BlindObj);
    }

    void SetBlind(bool isBlind) {
        if (m_BlindObj) m_BlindObj->SetActive(isBlind);
    }

private:
    engine::Ref<engine::SceneNode> m_BlindObj;  ///< Lies over the button, and takes its touches.
};
