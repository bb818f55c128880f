/*
 * Manages the models that a sequence shows, each below a holder node of its own, and drives their
 * placement, animation, colours and lights by name. SetObject borrows an actor or clones another
 * object, then CollectAnimations finds the players that Update advances. Destroying a record sends
 * an actor back to its former parent before the holder goes, while a clone goes with the holder.
 * Colour changes are kept apart from the records, in two ColorChanges, and DestroyAllData undoes
 * them before it releases the models.
 */
#include "staging/services/TimelineObject.h"

#include <algorithm>

#include "engine/animation/SimpleAnimation.h"
#include "engine/base/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "presentation/character/ExtraModel.h"
#include "presentation/character/TolvanModel.h"
#include "util/scene/Globals.h"

using engine::Color;
using engine::Inactive;
using engine::Ref;
using engine::SceneNode;
using engine::SimpleAnimation;
using engine::Vector3;

namespace {

// Lists the materials that have the property and whose name contains namePart at any position. A
// material that several renderers share can appear more than once, and a null model gives an empty
// list.
engine::MaterialList MaterialsWith(SceneNode* model, Inactive inactive, std::string_view property,
                                   std::string_view namePart) {
    engine::MaterialList found;
    if (!model) return found;
    for (const auto& renderer : model->GetComponentsInChildren<engine::Renderer>(inactive)) {
        for (const auto& material : renderer->Materials()) {
            if (material && material->HasProperty(property) &&
                material->Name().find(namePart) != std::string::npos) {
                found.push_back(material);
            }
        }
    }
    return found;
}

Ref<SimpleAnimation> RequireAnimation(SceneNode& node) {
    // A player that is already on the node is reused, so an actor keeps its own.
    const Ref<SimpleAnimation> animation = node.GetComponent<SimpleAnimation>();
    return animation ? animation : node.AddComponent<SimpleAnimation>();
}

void RemoveStates(SimpleAnimation* animation, const std::vector<std::string>& names) {
    if (!animation) return;
    for (const std::string& name : names) animation->RemoveState(name);
}

}  // namespace

Ref<SceneNode> TimelineObject::SetObject(const std::string& name, SceneNode* obj, bool isActor) {
    // A null object under a new name also ends here, and Holder then gives null.
    if (m_ObjectDataDictionary.contains(name) || !obj) return Holder(name);

    ObjectData data;
    data.mainObj = CreateHolder(name);
    data.isActor = isActor;
    if (isActor) {
        // An actor that another name holds already sits in that name's holder, which goes with the sequence:
        // it must go back to where it was lent from, whichever name lets it go last.
        const auto lent = std::ranges::find_if(m_ObjectDataDictionary, [obj](const auto& entry) {
            return entry.second.isActor && entry.second.modelObj == obj;
        });
        if (lent != m_ObjectDataDictionary.end()) {
            // Copying the first loan's data keeps the true home: if A borrowed the actor from node
            // S and B now takes it too, B also records S, not A's holder.
            data.actorParentTransform = lent->second.actorParentTransform;
            data.actorLocalPos = lent->second.actorLocalPos;
            data.actorLocalRot = lent->second.actorLocalRot;
        } else {
            data.actorParentTransform = obj->Parent();
            data.actorLocalPos = obj->LocalPosition();
            data.actorLocalRot = obj->LocalEuler();
        }
        // The former parent's world placement stays with the actor, as an offset from the holder.
        obj->SetLocalPosition(Vector3(0.0f));
        obj->SetLocalRotation(engine::kNoRotation);
        // Zeroing comes first because this call keeps the world placement. With a former parent at
        // (10, 0, 0) and the actor at local (2, 0, 0), the actor moves to (10, 0, 0) and stays
        // there below the holder.
        obj->SetParent(data.mainObj);
        data.modelObj = obj;
    } else {
        data.modelObj = obj->Clone(data.mainObj, engine::Keep::World);
        Globals::SetDefaultObjectLightLayer(data.modelObj);
    }
    // Must be set before CollectAnimations, which picks the players by it.
    data.tolvanModel = data.modelObj->GetComponent<TolvanModel>();
    CollectAnimations(data);
    // The local record has been moved from, so the model is read back from the stored one.
    return m_ObjectDataDictionary.emplace(name, std::move(data)).first->second.modelObj;
}

// Fills the list that Update advances. A model without a TolvanModel gets a single player, on the
// main model of its ExtraModel if there is one and otherwise on the model itself; a TolvanModel
// gets one for each of its animation targets that exists.
void TimelineObject::CollectAnimations(ObjectData& data) {
    if (!data.tolvanModel) {
        const Ref<ExtraModel> extra = data.modelObj->GetComponent<ExtraModel>();
        data.animations = {
            RequireAnimation(extra && extra->MainModel() ? *extra->MainModel() : *data.modelObj)};
        return;
    }
    data.tolvanModel->StopNormalMotion();
    for (const Ref<SceneNode>& target : data.tolvanModel->AnimationTargets()) {
        if (target) data.animations.push_back(RequireAnimation(*target));
    }
    // A TolvanModel is shown at unit scale, and ResetActor calls ResetFieldScale when an actor
    // goes back.
    data.modelObj->SetLocalScale(Vector3(1.0f));
}

Ref<SceneNode> TimelineObject::GetSceneNode(const std::string& name, const std::string& nodeName) const {
    return nodeName.empty() ? Holder(name) : FindBelowHolder(name, nodeName);
}

void TimelineObject::DestroyObject(const std::string& name) {
    // Data gives a reference into the dictionary, so the record must be used before it is erased.
    Destroy(Data(name));
    m_ObjectDataDictionary.erase(name);
}

void TimelineObject::DestroyAllData() {
    // Colours go first, while the models are still there to be reset.
    m_ChangeColorDataDictionary.ResetAndForgetAll();
    m_EyeColorDataDictionary.ResetAndForgetAll();
    for (const auto& [name, data] : m_ObjectDataDictionary) Destroy(data);
    m_ObjectDataDictionary.clear();
}

void TimelineObject::Destroy(const ObjectData& data) {
    // The actor has to leave the holder before the holder is destroyed, or it would be destroyed
    // with it.
    if (data.isActor && data.modelObj) ResetActor(data);
    if (data.mainObj) data.mainObj->Destroy();
}

void TimelineObject::ResetActor(const ObjectData& data) {
    // The parent comes first because the saved position and rotation are local to it. An actor
    // held under two names is reset twice, to the same home both times.
    data.modelObj->SetParent(data.actorParentTransform);
    if (data.tolvanModel) data.tolvanModel->ResetFieldScale();
    data.modelObj->SetLocalPosition(data.actorLocalPos);
    data.modelObj->SetLocalEuler(data.actorLocalRot);

    for (const SubNodeAnimation& sub : data.subNodeAnimations) RemoveStates(sub.animation, sub.clipNameList);
    for (const Ref<SimpleAnimation>& animation : data.animations) {
        if (!animation) continue;
        // The sequence's states are removed before Evaluate, so that the pose it applies no longer
        // draws on them.
        RemoveStates(animation, data.clipNameList);
        animation->SetManual(false);
        animation->Evaluate();
    }
}

void TimelineObject::Update(float delta) {
    for (const auto& [name, data] : m_ObjectDataDictionary) {
        for (const Ref<SimpleAnimation>& animation : data.animations) {
            if (animation) animation->Advance(delta);
        }
        for (const SubNodeAnimation& sub : data.subNodeAnimations) {
            if (sub.animation) sub.animation->Advance(delta);
        }
    }
}

void TimelineObject::SetLocalPos(const std::string& name, const std::string& nodeName, Vector3 pos) {
    if (const Ref<SceneNode> node = GetSceneNode(name, nodeName)) node->SetLocalPosition(pos);
}

void TimelineObject::SetLocalRot(const std::string& name, const std::string& nodeName, Vector3 rot) {
    if (const Ref<SceneNode> node = GetSceneNode(name, nodeName)) node->SetLocalEuler(rot);
}

void TimelineObject::SetModelScale(const std::string& name, Vector3 scale) {
    if (SceneNode* const model = Data(name).modelObj) model->SetLocalScale(scale);
}

void TimelineObject::AttachParent(const std::string& name, const std::string& parentName,
                                  const std::string& parentNodeName) {
    const Ref<SceneNode> holder = Holder(name);
    if (!holder) return;
    if (parentName.empty() && parentNodeName.empty()) return DetachParent(name);

    // The search starts at the other object's holder, so a node can be found anywhere below it,
    // and the parent must be registered even when a node name is given.
    Ref<SceneNode> parent = Holder(parentName);
    if (!parent) return engine::Log::Error("親オブジェクト「{}」は登録されていません", parentName);
    if (!parentNodeName.empty()) parent = parent->Search(parentNodeName);
    if (!parent) return engine::Log::Error("親ノード「{}」が「{}」にありません", parentNodeName, parentName);
    // Local values are kept and now count from the new parent: a holder at local (0, 1, 0) ends up
    // one unit along the parent's y axis, wherever it was before.
    holder->SetParent(parent, engine::Keep::Local);
}

void TimelineObject::SetColor(const std::string& name, Color color) {
    // An unregistered name passes a null model, which Set ignores.
    m_ChangeColorDataDictionary.Set(name, Data(name).modelObj, color);
}

void TimelineObject::ResetColor(const std::string& name) {
    m_ChangeColorDataDictionary.Reset(name);
}

void TimelineObject::SetEyeEmissionColor(const std::string& name, Color color) {
    m_EyeColorDataDictionary.Set(name, Data(name).modelObj, color);
}

void TimelineObject::ResetEyeEmissionColor(const std::string& name) {
    m_EyeColorDataDictionary.Reset(name);
}

void TimelineObject::StopAnimation(const std::string& name) {
    for (const Ref<SimpleAnimation>& animation : Data(name).animations) {
        if (animation) animation->Stop();
    }
}

void TimelineObject::EquipWepon(const std::string& name, bool isEquip) {
    if (TolvanModel* const model = Data(name).tolvanModel) model->EquipWepon(isEquip, false);
}

void TimelineObject::PlayCharacterVoice(const std::string& name, int voiceType) {
    if (TolvanModel* const model = Data(name).tolvanModel) model->PlayUniqueVoice(voiceType);
}

void TimelineObject::SetLightParam(const std::string& name, float intensity, bool changeColor, Color color) {
    // Only the model's own node is asked for a light; one further down is not found.
    const SceneNode* const model = Data(name).modelObj;
    const Ref<engine::Light> light = model ? model->GetComponent<engine::Light>() : nullptr;
    if (!light) return;
    light->SetIntensity(intensity);
    if (changeColor) light->SetColor(color);
}

const TimelineObject::ObjectData& TimelineObject::Data(const std::string& name) const {
    static const ObjectData none;
    const auto found = m_ObjectDataDictionary.find(name);
    return found != m_ObjectDataDictionary.end() ? found->second : none;
}

void TimelineObject::ColorChanges::Set(const std::string& name, const Ref<SceneNode>& model, Color color) {
    if (!model) return;
    ChangeColorData before{model, {}};
    // Only materials on active nodes are changed and recorded.
    for (const auto& material : MaterialsWith(model, Inactive::Skip, m_Property, m_MaterialName)) {
        // emplace keeps the first colour under a name, so a material that comes up a second time,
        // already recoloured, doesn't overwrite its saved value.
        before.defaultColorDictionary.emplace(material->Name(), material->GetColor(m_Property));
        material->SetColor(m_Property, color);
    }
    // An existing record stays as it is. If a white model is set to red and then to blue, the
    // second call would save red, but the record still says white and Reset brings that back.
    m_Saved.emplace(name, std::move(before));
}

// Leaves the record in place, so a reset can be repeated and ResetAndForgetAll can call this while
// it walks the same dictionary.
void TimelineObject::ColorChanges::Reset(const std::string& name) const {
    const auto saved = m_Saved.find(name);
    if (saved == m_Saved.end()) return;
    const auto& [model, colors] = saved->second;
    // An actor is hidden by the time its sequence is cleared, and must not keep the colour for that.
    for (const auto& material : MaterialsWith(model, Inactive::Include, m_Property, m_MaterialName)) {
        const auto color = colors.find(material->Name());
        // Materials that Set did not record, such as those inactive at the time, are left alone.
        if (color != colors.end()) material->SetColor(m_Property, color->second);
    }
}

void TimelineObject::ColorChanges::ResetAndForgetAll() {
    for (const auto& [name, saved] : m_Saved) Reset(name);
    // Forgetting the records lets the next Set under a name save fresh colours.
    m_Saved.clear();
}
