#pragma once

#include "engine/render/Renderer.h"
#include "staging/framework/ClipFamily.h"
#include "staging/framework/ClipProgress.h"

// What the material and colour families share.
namespace qel {

using RendererList = std::vector<engine::Ref<engine::Renderer>>;

class IObjectChangeMaterialClip {
public:
    virtual ~IObjectChangeMaterialClip() = default;
    /// Those whose materials the clip swaps. Known while a graph is built from it.
    virtual RendererList GetTargetRenderers() const = 0;
};

/// The change of one shader property.
struct ValueParamBase : ClipProgress {
    static void Reflect(engine::Type<ValueParamBase>& type);

    explicit ValueParamBase(std::string tag = {}, bool isChange = false)
        : m_Tag(std::move(tag)), m_IsChange(isChange) {}
    virtual ~ValueParamBase() = default;

    /// True also when the property is not to be changed.
    virtual bool HasProperty(const engine::Material& /*material*/) const { return false; }

    std::string m_Tag;  ///< The property's name.
    bool m_IsChange;
};

struct ColorParamBase : ValueParamBase {
    using ValueParamBase::ValueParamBase;
    bool HasProperty(const engine::Material& material) const override {
        return !m_IsChange || material.HasColor(m_Tag);
    }
};

struct FloatParamBase : ValueParamBase {
    using ValueParamBase::ValueParamBase;
    bool HasProperty(const engine::Material& material) const override {
        return !m_IsChange || material.HasFloat(m_Tag);
    }
};

/// One animated material, with the values that it had when they were added. It does not keep the material
/// alive, and does nothing once that is gone.
class MaterialTarget {
public:
    explicit MaterialTarget(const std::shared_ptr<engine::Material>& material) : m_Material(material) {}

    /// Without a start the change sets out from the material's own value. The first change of a tag counts.
    void AddColor(const std::string& tag, engine::Color end, std::optional<engine::Color> start = {});
    void AddValue(const std::string& tag, float end, std::optional<float> start = {});

    /// A tag that was not added is ignored. Rates start at 1.
    void SetRate(std::string_view tag, float rate);
    void Update() const;
    void Reset() const;

private:
    /// A number is kept in the red channel.
    struct Entry {
        std::string tag;
        bool isColor;
        engine::Color initial, start, end;
        float rate = 1.0f;
    };

    void Add(Entry entry);
    void Write(const Entry& entry, engine::Color value) const;

    std::weak_ptr<engine::Material> m_Material;
    std::vector<Entry> m_Entries;
};

using MaterialTargets = std::vector<MaterialTarget>;

/// Gives the parameter's progress to its tag in all the targets.
void SetRates(MaterialTargets& targets, const ValueParamBase& param, const engine::ClipInstance& instance);

/// On and below the node, active or not, and only those that have a material. Null has none.
RendererList RenderersBelow(const engine::SceneNode* node);

/// "in Group[Enemy01][golem] in pfb_TL_Hit", for the end of a message.
std::string InGroup(const std::string& group, const engine::SceneNode& owner,
                    const engine::ClipInstance& instance);

}  // namespace qel
