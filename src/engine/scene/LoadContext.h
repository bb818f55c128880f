#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/base/Data.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

class SceneNode;

/// Resolves what a value in a data file refers to. See docs/content.md for how references are written.
class LoadContext {
public:
    using Matcher = bool (*)(Object*);

    /// `node` holds the component being read; null for a file that has no nodes.
    explicit LoadContext(SceneNode* node = nullptr) : m_Node(node) {}

    /// The node that `reference` names, or else its first component, that matches. Throws DataError.
    Object& FindObject(const Data& reference, Matcher matches, const std::type_info& wanted) const;
    /// A path gives that asset; one that is missing is reported and gives null. A map gives a new object of
    /// the class that its "type" names, or else of `fallback`.
    std::shared_ptr<Object> ReadShared(const Data& data, Matcher matches, const TypeInfo& fallback);

private:
    SceneNode& FindNode(const Data& reference, std::string_view path) const;

    SceneNode* m_Node;
};

/// While nodes are cloned: which copy stands for which original.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { m_Copies.emplace(original, copy); }

    template <class T>
    void Remap(Ref<T>& ref) const {
        const auto found = m_Copies.find(dynamic_cast<const Object*>(ref.Get()));
        if (found != m_Copies.end()) ref = dynamic_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> m_Copies;
};

}  // namespace engine
