/*
 * Serves nodes by slot number from a list filled through reflection, logging bad slots instead of
 * throwing.
 */
#include "core/flow/ObjectBinder.h"

#include "engine/base/Log.h"

using namespace engine;

void ObjectBinder::Reflect(Type<ObjectBinder>& type) {
    type.Field("m_Binder", &ObjectBinder::m_Binder);
}

void ObjectBinder::Initialize(int Num) {
    m_BinderNum = Num;
    if (Num != std::ssize(m_Binder)) Log::Error("{} オブジェクトの数とENUMの数が一致しません", TypeName());
}

Ref<SceneNode> ObjectBinder::Get(int No) const {
    // The declared count and the list can differ: with 3 slots but 2 nodes, slot 2 passes the
    // first limit and fails the second.
    if (No >= 0 && No < m_BinderNum && No < std::ssize(m_Binder)) return m_Binder[No];
    Log::Error("{} 範囲外のオブジェクトが指定されました{}/{}", TypeName(), No, m_BinderNum);
    return nullptr;
}

Ref<SceneNode> ObjectBinder::GetOrReport(int No) const {
    Ref<SceneNode> node = Get(No);
    if (!node) Log::Error("{} オブジェクトがNullです{}/{}", TypeName(), No, m_BinderNum);
    return node;
}
