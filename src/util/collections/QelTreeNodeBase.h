#pragma once

#include <list>
#include <optional>
#include <stdexcept>

namespace QelEngineBase {

/// The base of objects that form an ordered tree. Nodes do not own each other; one that dies unlinks itself.
template <class T>
class QelTreeNodeBase {
public:
    using List = std::list<T*>;
    using Entry = typename List::iterator;

    QelTreeNodeBase() = default;
    QelTreeNodeBase(const QelTreeNodeBase&) = delete;
    virtual ~QelTreeNodeBase() {
        Unlink();
        while (!m_Children.empty()) Base(m_Children.front()).Unlink();
    }

    T* Parent() const { return static_cast<T*>(m_Parent); }
    const List& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// With this node; but a root has none, and a SiblingCount of 1.
    const List& Siblings() const { return m_Parent ? m_Parent->m_Children : Zero; }
    int SiblingCount() const { return m_Parent ? m_Parent->ChildCount() : 1; }

    /// These throw for a node that has a parent.
    void AddChildrenFirst(T* n) { Link(m_Children.begin(), n); }
    void AddChildrenLast(T* n) { Link(m_Children.end(), n); }

    /// Takes the subtree apart, calling each node's OnDestroy before its children's.
    void Remove() {
        OnDestroy();
        while (!m_Children.empty()) Base(m_Children.front()).Remove();
        Unlink();
    }

    /// Moves the cursor to the next child; false when there is none.
    virtual bool MoveNext() {
        if (m_MoveCurrent && ++*m_MoveCurrent == m_Children.end()) m_MoveCurrent.reset();
        return m_MoveCurrent.has_value();
    }
    virtual std::optional<Entry> Current() const { return m_MoveCurrent; }
    /// Puts the cursor on the first child, not before it.
    virtual void Reset() {
        m_MoveCurrent = m_Children.empty() ? std::nullopt : std::optional(m_Children.begin());
    }

protected:
    virtual void OnDestroy() {}

private:
    static QelTreeNodeBase& Base(T* node) { return *node; }

    void Link(Entry place, T* node) {
        if (Base(node).m_Parent) throw std::logic_error("the node already has a parent");
        Base(node).m_MyNode = m_Children.insert(place, node);
        Base(node).m_Parent = this;
    }

    void Unlink() {
        if (!m_Parent) return;
        if (m_Parent->m_MoveCurrent == m_MyNode) m_Parent->m_MoveCurrent.reset();
        m_Parent->m_Children.erase(m_MyNode);
        m_Parent = nullptr;
    }

    static inline const List Zero;

    QelTreeNodeBase* m_Parent = nullptr;
    Entry m_MyNode;  ///< In the parent's list.
    List m_Children;
    std::optional<Entry> m_MoveCurrent;
};

}  // namespace QelEngineBase
