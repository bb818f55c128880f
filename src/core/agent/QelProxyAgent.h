#pragma once

#include <list>

#include "core/agent/QelBaseAgent.h"

namespace QelEngineBase {

/// A component that is stepped by one manager, group by group and within a group in the order of
/// registration. It registers when it wakes, even if it is disabled. An override of one of the four hooks
/// calls the base's first.
class QelProxyAgent : public QelBaseAgent {
public:
    /// In stepping order.
    enum class GROUP { UISET, UISET_CAMERA, UISET_CANVAS, BASE_2D, MODEL_HELPER, DEFAULT, NUM };
    class ProxyManager;

    ~QelProxyAgent() override;

    /// The same for the component's whole life.
    virtual GROUP GetProxyGroup() const = 0;
    virtual void ProxyUpdate() = 0;

    /// Appends the component to its group, unless it is there already.
    void Register();
    void UnRegister();

protected:
    void OnWake() override { Register(); }
    void OnDestroy() override { UnRegister(); }
    void OnEnable() override { Register(); }
    void OnDisable() override { UnRegister(); }

private:
    using Chain = std::list<QelProxyAgent*>;

    engine::Ref<ProxyManager> m_ProxyManager;
    GROUP m_ProxyGroup = GROUP::DEFAULT;
    Chain::iterator m_ProxyNode;
    bool m_ProxyRegister = false;  ///< The node is in its group's chain.
};

/// Made by the first registration, on a persistent node of its own.
class QelProxyAgent::ProxyManager : public QelBaseAgent {
public:
    Chain::iterator Add(GROUP Group, QelProxyAgent* agent);
    void Remove(GROUP Group, Chain::iterator node);

private:
    void OnUpdate() override;

    std::array<Chain, static_cast<size_t>(GROUP::NUM)> m_AgentChain;
    /// During the pass: the chain being walked and its next node, which Add and Remove keep right.
    Chain* m_Walked = nullptr;
    Chain::iterator m_Next;
};

}  // namespace QelEngineBase
