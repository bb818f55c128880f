#pragma once

#include "cards/ScreenSteps.h"
#include "engine/scene/Component.h"

class Cmn2DScript;
class StampSetScript;

enum class BeltSetJob { IDLE, INIT_FIRST, INIT, UPDATE, END, END_WAIT };

/// The belt tab, which shows either its select panel or the stamp list.
class BeltSetScript : public engine::Component, public ScreenSteps<BeltSetJob> {
public:
    static void Reflect(engine::Type<BeltSetScript>& type);

    void In2D();
    void Out2D();
    void InStampSelect();
    void InStampList();

private:
    void OnUpdate() override;

    engine::Ref<Cmn2DScript> m_Cmn2D_BeltSelectSet;
    engine::Ref<StampSetScript> m_StampSet;
    bool m_IsFirst = true;
};
