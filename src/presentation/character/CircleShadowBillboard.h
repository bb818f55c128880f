#pragma once

#include "core/agent/QelBaseAgent.h"

/// A blob shadow that stays flat on the ground under one bone of its parent, and faces the way that faces.
class CircleShadowBillboard : public QelEngineBase::QelBaseAgent {
public:
    static void Reflect(engine::Type<CircleShadowBillboard>& type);

    /// A path from the parent, or from its "root/CENTER". Without that node the shadow hides itself.
    std::string KeyTransform = "KOSHI";

private:
    void OnLateUpdate() override;

    engine::Vector3 m_CircleShadowPos{0.0f, 0.002f, 0.0f};  ///< Only y counts: the height in the world.
};
