/*
 * Steps the registered agents once a frame through one manager, which is made on demand and held
 * in an engine service slot. Register and UnRegister link an agent into and out of its group's
 * chain, and OnUpdate walks the chains in group order while Add and Remove correct its position.
 */
#include "core/agent/QelProxyAgent.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace QelEngineBase {
namespace {

struct ManagerSlot {
    Ref<QelProxyAgent::ProxyManager> manager;
};

Ref<QelProxyAgent::ProxyManager> RequireManager() {
    Ref<QelProxyAgent::ProxyManager>& manager = Engine::Service<ManagerSlot>().manager;
    if (!manager) {
        const Ref<SceneNode> node = SceneNode::Create("QelProxyAgentManager");
        node->MakePersistent();
        manager = node->AddComponent<QelProxyAgent::ProxyManager>();
    }
    return manager;
}

}  // namespace

QelProxyAgent::~QelProxyAgent() {
    UnRegister();
}

void QelProxyAgent::Register() {
    if (m_ProxyRegister && m_ProxyManager) return;
    m_ProxyManager = RequireManager();
    m_ProxyGroup = GetProxyGroup();
    m_ProxyNode = m_ProxyManager->Add(m_ProxyGroup, this);
    m_ProxyRegister = true;
}

void QelProxyAgent::UnRegister() {
    // OnDisable, OnDestroy and the destructor can all come here for one registration; the flag
    // lets the first through and no other.
    if (!std::exchange(m_ProxyRegister, false)) return;
    // At the end the manager may go first, and its chains with it.
    if (m_ProxyManager) m_ProxyManager->Remove(m_ProxyGroup, m_ProxyNode);
    m_ProxyManager = nullptr;
}

QelProxyAgent::Chain::iterator QelProxyAgent::ProxyManager::Add(GROUP Group, QelProxyAgent* agent) {
    Chain& chain = m_AgentChain.at(static_cast<size_t>(Group));
    const Chain::iterator node = chain.insert(chain.end(), agent);
    // While the last agent runs, m_Next is already the end, so without this an agent added now
    // would wait for the next frame.
    if (m_Walked == &chain && m_Next == chain.end()) m_Next = node;
    return node;
}

void QelProxyAgent::ProxyManager::Remove(GROUP Group, Chain::iterator node) {
    Chain& chain = m_AgentChain.at(static_cast<size_t>(Group));
    // Erasing the node that m_Next points to would leave the walk with an invalid iterator.
    if (m_Walked == &chain && m_Next == node) ++m_Next;
    chain.erase(node);
}

void QelProxyAgent::ProxyManager::OnUpdate() {
    for (Chain& chain : m_AgentChain) {
        m_Walked = &chain;
        for (m_Next = chain.begin(); m_Next != chain.end();) {
            // Stepping on before the call lets an agent unregister itself in ProxyUpdate.
            QelProxyAgent* const agent = *m_Next++;
            Guarded(agent->Name(), [agent] { agent->ProxyUpdate(); });
        }
    }
    m_Walked = nullptr;
}

}  // namespace QelEngineBase
