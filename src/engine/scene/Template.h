#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

/// A tree of nodes to make copies of (".template"). Its own nodes never wake, but can be read.
class Template : public Asset {
public:
    Template();
    ~Template() override;

    void ReadData(const Data& data, LoadContext& context);

    Ref<SceneNode> Root() const;
    /// See SceneNode::Clone.
    Ref<SceneNode> Instantiate(SceneNode* parent = nullptr, Keep keep = Keep::Local) const;

protected:
    void Build(std::span<const Data> roots);
    const SceneNode& Holder() const { return *m_Holder; }

private:
    std::unique_ptr<SceneNode> m_Holder;
};

/// The stored form of a scene (".engine"): a template with any number of roots.
class SceneAsset : public Template {
public:
    void ReadData(const Data& data, LoadContext& context);

private:
    friend class SceneManager;
};

}  // namespace engine
