#pragma once

#include <map>

#include "staging/services/TimelineRegistry.h"
#include "util/collections/OrderedMap.h"

namespace engine {
class SimpleAnimation;
}
class TolvanModel;

/// The objects that a sequence shows, by their groups' names: clones, which it destroys afterwards, and
/// borrowed actors, which it puts back.
class TimelineObject final : public TimelineRegistry {
public:
    using TimelineRegistry::TimelineRegistry;

    /// Borrows an actor, or clones any other `obj`, and gives that model. For a name that is taken it changes
    /// nothing and gives the holder.
    engine::Ref<engine::SceneNode> SetObject(const std::string& name, engine::SceneNode* obj, bool isActor);
    /// The holder.
    engine::Ref<engine::SceneNode> GetObject(const std::string& name) const { return Holder(name); }
    /// Here and below, an empty node name means the holder, and a missing node is reported.
    engine::Ref<engine::SceneNode> GetSceneNode(const std::string& name, const std::string& nodeName) const;
    void DestroyObject(const std::string& name);
    /// Restores the colours too.
    void DestroyAllData();
    /// Advances the objects' animation players.
    void Update(float delta);

    void SetLocalPos(const std::string& name, const std::string& nodeName, engine::Vector3 pos);
    void SetLocalRot(const std::string& name, const std::string& nodeName, engine::Vector3 rot);
    void SetModelScale(const std::string& name, engine::Vector3 scale);
    /// Keeps the local placement. Without both parent names it is DetachParent.
    void AttachParent(const std::string& name, const std::string& parentName,
                      const std::string& parentNodeName);

    // A reset brings back the colours from before the first change.

    void SetColor(const std::string& name, engine::Color color);
    void ResetColor(const std::string& name);
    void SetEyeEmissionColor(const std::string& name, engine::Color color);
    void ResetEyeEmissionColor(const std::string& name);

    void StopAnimation(const std::string& name);
    void EquipWepon(const std::string& name, bool isEquip);
    /// `voiceType` is a TolvanModel::CommonVoiceType.
    void PlayCharacterVoice(const std::string& name, int voiceType);
    /// For a light on the model's own node.
    void SetLightParam(const std::string& name, float intensity, bool changeColor, engine::Color color);

private:
    struct SubNodeAnimation {
        engine::Ref<engine::SimpleAnimation> animation;
        std::vector<std::string> clipNameList;
    };

    struct ObjectData {
        engine::Ref<engine::SceneNode> mainObj;  ///< The holder.
        engine::Ref<engine::SceneNode> modelObj;
        engine::Ref<TolvanModel> tolvanModel;
        std::vector<engine::Ref<engine::SimpleAnimation>> animations;
        std::vector<std::string> clipNameList;  ///< States added to those players, which an actor must lose.
        std::vector<SubNodeAnimation> subNodeAnimations;
        bool isActor = false;
        engine::Ref<engine::SceneNode> actorParentTransform;  ///< These three are from before it was lent.
        engine::Vector3 actorLocalPos{0.0f};
        engine::Vector3 actorLocalRot{0.0f};
    };

    /// One colour property of the models' materials, with the values that it had.
    class ColorChanges {
    public:
        ColorChanges(const char* property, const char* materialName)
            : m_Property(property), m_MaterialName(materialName) {}

        void Set(const std::string& name, const engine::Ref<engine::SceneNode>& model, engine::Color color);
        void Reset(const std::string& name) const;
        void ResetAndForgetAll();

    private:
        struct ChangeColorData {
            engine::Ref<engine::SceneNode> modelObj;
            std::map<std::string, engine::Color> defaultColorDictionary;  ///< By material name.
        };

        const char* m_Property;
        const char* m_MaterialName;  ///< A part of the names of the materials that count.
        OrderedMap<std::string, ChangeColorData> m_Saved;
    };

    engine::Ref<engine::SceneNode> Holder(const std::string& name) const override {
        return Data(name).mainObj;
    }
    /// An empty record for a name that is not registered.
    const ObjectData& Data(const std::string& name) const;
    static void CollectAnimations(ObjectData& data);
    static void ResetActor(const ObjectData& data);
    static void Destroy(const ObjectData& data);

    OrderedMap<std::string, ObjectData> m_ObjectDataDictionary;
    ColorChanges m_ChangeColorDataDictionary{"_BaseColor", ""};
    ColorChanges m_EyeColorDataDictionary{"_EmissionColor", "MAT_EYE"};
};
