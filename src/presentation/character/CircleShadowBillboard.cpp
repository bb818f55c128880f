#include "presentation/character/CircleShadowBillboard.h"

void CircleShadowBillboard::Reflect(engine::Type<CircleShadowBillboard>& type) {
    type.Field("m_CircleShadowPos", &CircleShadowBillboard::m_CircleShadowPos);
    type.Field("KeyTransform", &CircleShadowBillboard::KeyTransform);
}

void CircleShadowBillboard::OnLateUpdate() {
    const auto parent = Node()->Parent();
    auto key = parent ? parent->Find(KeyTransform) : nullptr;
    if (parent && !key) key = parent->Find("root/CENTER/" + KeyTransform);
    if (!key) return Node()->SetActive(false);

    const engine::Vector3 heading = engine::Normalized(parent->Forward() * engine::Vector3(1.0f, 0.0f, 1.0f));
    if (heading == engine::Vector3(0.0f)) return;
    Node()->SetRotation(engine::LookRotation(heading));
    Node()->SetPosition({key->Position().x, m_CircleShadowPos.y, key->Position().z});
}
