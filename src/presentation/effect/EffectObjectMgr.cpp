/*
 * Keeps a fixed table of effect instances, cloned from loaded templates or given nodes, and lets
 * callers control them through shared keys that hold a table index. Loading fills a slot with a
 * template handle, adding clones it into a free entry, and playing activates the clone and puts
 * its key on the play list. Each update takes ended effects off that list and deactivates them,
 * but their entries stay until they are removed. Most other calls look up the key and pass the
 * work to the effect or its node.
 */
#include "presentation/effect/EffectObjectMgr.h"

#include "content/QelPackageLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"

using namespace engine;
using QelEngineBase::QelPackageLoader;
using QelEngineBase::QelTemplateInstance;
using KeyPtr = EffectObjectMgr::KeyPtr;

namespace {

void ReportMissingKey() {
    Log::Warning("キーがnull! 生成してない or 削除済み?");
}

void ReportUnknownKey(int key) {
    Log::Warning("登録リストに キーがなかった・・・ キー:{}", key);
}

// Falls back to the parent itself when the name is unknown or its node is inactive, so a caller
// gets a usable node in any case, with a warning as the only sign.
SceneNode& TargetOf(SceneNode& parent, std::string_view node) {
    if (node.empty()) return parent;
    if (const Ref<SceneNode> found = parent.Search(node, Inactive::Skip)) return *found;
    Log::Warning("nodeが見つかりませんでした。 [{}]", node);
    return parent;
}

// An inactive node ends the descent, so active children below it keep their old layer as well.
void SetLayerOfActive(SceneNode& node, int layer) {
    if (!node.ActiveSelf()) return;
    node.SetLayer(layer);
    for (int i = 0; i < node.ChildCount(); ++i) SetLayerOfActive(*node.Child(i), layer);
}

}  // namespace

// Either reference may be null already, as the node can be destroyed from outside. The materials
// go first, while the renderers can still be reached through the node.
void EffectObjectMgr::Template::Destory() {
    if (EffectObject) EffectObject->DestoryMaterials();
    if (SceneNode) SceneNode->Destroy();
}

EffectObjectMgr::EffectObjectMgr() {
    m_EffectObjectPlayList.reserve(EFFECT_PLAY_MAX_NUM);
    m_PlayEffectRemoveList.reserve(EFFECT_PLAY_MAX_NUM);
}

EffectObjectMgr::~EffectObjectMgr() = default;

void EffectObjectMgr::OnDestroy() {
    for (const auto& handle : m_QelTemplateInstance) handle->Dispose();
}

// Loading

int EffectObjectMgr::Load(const ASSET_PATH& path, bool /*IsScene*/) {
    // A slot whose handle has been disposed is used again before the list grows: with ids 0 to 2
    // and 1 disposed, the next load gets id 1. An id is therefore good only until its template is
    // released.
    auto slot = std::ranges::find_if(m_QelTemplateInstance, &QelTemplateInstance::DisposedValue);
    auto handle = QelPackageLoader::I()->LoadTemplateAsync(path);
    // Returning before the list is touched means that a failed load leaves no empty slot behind.
    if (!handle) return ERROR_KEY;
    if (slot == m_QelTemplateInstance.end()) slot = m_QelTemplateInstance.emplace(slot);
    *slot = std::move(handle);
    return static_cast<int>(slot - m_QelTemplateInstance.begin());
}

// Gives null for an id out of range, which includes ERROR_KEY from a failed load.
QelTemplateInstance* EffectObjectMgr::Slot(int LoadEffId) const {
    const bool exists = LoadEffId >= 0 && LoadEffId < std::ssize(m_QelTemplateInstance);
    return exists ? m_QelTemplateInstance[LoadEffId].get() : nullptr;
}

bool EffectObjectMgr::IsLoadEnd(int LoadEffId) const {
    if (const QelTemplateInstance* handle = Slot(LoadEffId)) return handle->IsLoadEnd();
    Log::Warning("存在しないEffectIDです[{}]", LoadEffId);
    return false;
}

bool EffectObjectMgr::IsExists(std::string_view path) const {
    return QelPackageLoader::I()->IsExistsAssetBundle(std::string(path) + ".template");
}

// The id must come from an entry that was added through a load. Its slot then exists, because the
// list never shrinks, and the result of Slot can be used unchecked.
void EffectObjectMgr::ReleaseSlotIfUnused(int LoadEffId) {
    const auto uses = [&](const std::optional<Template>& entry) {
        return entry && entry->LoadEffId == LoadEffId;
    };
    if (std::ranges::none_of(m_EffectObjectList, uses)) Slot(LoadEffId)->Dispose();
}

// Entries

KeyPtr EffectObjectMgr::Add(int LoadEffId, KeyPtr objKey) {
    // An id out of range and a template that isn't available yet both end up as a null source and
    // are refused alike.
    const QelTemplateInstance* handle = Slot(LoadEffId);
    const std::shared_ptr<engine::Template> source = handle ? handle->GetSubstance() : nullptr;
    if (!source) {
        Log::Warning("templateがNULL失敗! str:{}", objKey ? std::to_string(objKey->Key()) : "");
        return objKey;
    }
    KeyPtr key = Add(source->Root().Get(), objKey);
    // The key differs from the one passed in only when an entry was really made. A refused call
    // gives back the same key, and a failed one gives null for null, so neither writes to the
    // table.
    if (key != objKey) m_EffectObjectList[key->Key()]->LoadEffId = LoadEffId;
    return key;
}

KeyPtr EffectObjectMgr::Add(const SceneNode* obj, KeyPtr objKey) {
    const std::string name = obj ? obj->Name() : "";
    // Refusing a set key keeps the caller from overwriting it and losing its hold on the instance.
    if (objKey) {
        Log::Warning("キーがnullじゃない! 既に生成済みでは? Template:{}", name);
        return objKey;
    }
    // The first empty entry is taken, and its index becomes the key's number, from 0 to 49.
    const auto free = std::ranges::find_if(m_EffectObjectList, [](const auto& entry) { return !entry; });
    if (free == m_EffectObjectList.end()) {
        Log::Warning("未使用キーが発見できなかった。使用数が上限を超えている? 上限:{} 使用数:{} Template:{}",
                     EFFECT_MAX_NUM, GetEffectObjectNum(), name);
        return nullptr;
    }
    const Ref<SceneNode> instance = obj ? obj->Clone() : nullptr;
    if (!instance) {
        Log::Warning("オブジェクト生成失敗! Template:{}", name);
        return nullptr;
    }
    const Ref<EffectObject> effect = instance->GetComponent<EffectObject>();
    if (!effect) {
        Log::Warning("EffectObjectコンポーネントが見つからなかった。Template:{}", name);
        // The clone exists by now but has no entry that would ever destroy it, so it must go here.
        instance->Destroy();
        return nullptr;
    }

    *free = Template{instance, effect, std::nullopt};
    instance->SetActive(false);
    KeyPtr key = std::make_shared<EffectObjKeySetter>(static_cast<int>(free - m_EffectObjectList.begin()));
    // Needs the entry to be in place, since SetParent finds the node through the key.
    SetParent(key, Node());
    return key;
}

// Gives null on success, while an unknown key comes back unchanged.
KeyPtr EffectObjectMgr::Remove(KeyPtr objKey) {
    if (!objKey) {
        ReportMissingKey();
        return nullptr;
    }
    if (!Find(objKey)) {
        ReportUnknownKey(objKey->Key());
        return objKey;
    }
    // The entry is emptied before the slot is checked. Otherwise the effect being removed would
    // count as a user of its own template, which would then never be released.
    Template entry = *std::exchange(m_EffectObjectList[objKey->Key()], std::nullopt);
    // Entries cloned from a plain node have no load id and release nothing.
    if (entry.LoadEffId) ReleaseSlotIfUnused(*entry.LoadEffId);
    entry.Destory();
    // Takes the key off the play list at once, without waiting for the next update.
    std::erase(m_EffectObjectPlayList, objKey);
    return nullptr;
}

// Leaves the load slots alone, so new instances can be added with the same load ids afterwards.
void EffectObjectMgr::RemoveAll() {
    for (std::optional<Template>& entry : m_EffectObjectList) {
        if (entry && entry->SceneNode) entry->SceneNode->Destroy();
        entry.reset();
    }
    m_EffectObjectPlayList.clear();
}

// Quiet lookup: null, ERROR_KEY and an empty entry all give null. Other numbers index the table
// unchecked, which relies on keys being made by Add alone.
const EffectObjectMgr::Template* EffectObjectMgr::Find(const KeyPtr& objKey) const {
    if (!objKey || objKey->Key() == ERROR_KEY) return nullptr;
    const std::optional<Template>& entry = m_EffectObjectList[objKey->Key()];
    return entry ? &*entry : nullptr;
}

// A null key is not logged, and neither is an entry whose effect has been destroyed. Both just
// give null.
EffectObject* EffectObjectMgr::FindOrReport(const KeyPtr& objKey) const {
    if (const Template* entry = Find(objKey)) return entry->EffectObject;
    if (objKey) ReportUnknownKey(objKey->Key());
    return nullptr;
}

SceneNode* EffectObjectMgr::NodeOf(const KeyPtr& objKey) const {
    const Template* entry = Find(objKey);
    return entry ? entry->SceneNode.Get() : nullptr;
}

// Here it is the null key that is logged, while an unknown one gives null quietly.
Ref<EffectObject> EffectObjectMgr::GetEffectObject(const KeyPtr& objKey) const {
    if (!objKey) ReportMissingKey();
    const Template* entry = Find(objKey);
    return entry ? entry->EffectObject.Get() : nullptr;
}

int EffectObjectMgr::GetEffectObjectNum() const {
    return static_cast<int>(std::ranges::count_if(m_EffectObjectList, &std::optional<Template>::has_value));
}

// Playing

bool EffectObjectMgr::Play(const KeyPtr& objKey, bool isLoop) {
    EffectObject* effect = FindOrReport(objKey);
    if (!effect) return false;
    // Compares numbers, not pointers, so playing an effect again while it is listed restarts it
    // without a second entry.
    if (std::ranges::count(m_EffectObjectPlayList, objKey->Key(), &EffectObjKey::Key) == 0) {
        m_EffectObjectPlayList.push_back(objKey);
    }
    // The node is activated first. Should that set off the effect's auto play, the call below
    // still has the last word on looping.
    effect->Node()->SetActive(true);
    effect->Play(isLoop, true);
    return true;
}

bool EffectObjectMgr::IsPlaying(const KeyPtr& objKey) const {
    const Ref<EffectObject> effect = GetEffectObject(objKey);
    return effect && effect->IsPlaying();
}

float EffectObjectMgr::GetPlayTime(const KeyPtr& objKey, std::string_view name) const {
    const EffectObject* effect = FindOrReport(objKey);
    return effect ? effect->GetPlayTime(name) : 0.0f;
}

// A removed or destroyed effect counts as ended, which clears its key from the play list. A
// looping one never does until Stop or Clear drops its flag, even while its node is inactive. Any
// other has ended when it is hidden or has run out.
bool EffectObjectMgr::HasEnded(const KeyPtr& objKey) const {
    const Template* entry = Find(objKey);
    if (!entry || !entry->EffectObject) return true;
    const EffectObject& effect = *entry->EffectObject;
    return !effect.IsLoop() && (!effect.Node()->ActiveInHierarchy() || !effect.IsPlaying());
}

void EffectObjectMgr::OnUpdate() {
    // Ended keys are gathered first and erased afterwards, because erasing inside the first loop
    // would invalidate its iterators.
    m_PlayEffectRemoveList.clear();
    for (const KeyPtr& key : m_EffectObjectPlayList) {
        if (HasEnded(key)) m_PlayEffectRemoveList.push_back(key);
    }
    for (const KeyPtr& key : m_PlayEffectRemoveList) {
        if (SceneNode* node = NodeOf(key)) node->SetActive(false);
        std::erase(m_EffectObjectPlayList, key);
    }
}

// Placing

bool EffectObjectMgr::SetParent(const KeyPtr& objKey, SceneNode* parent, std::string_view node,
                                bool isWorldPositionStays) {
    SceneNode* instance = NodeOf(objKey);
    if (!instance || !parent) return false;
    instance->SetParent(&TargetOf(*parent, node), isWorldPositionStays ? Keep::World : Keep::Local);
    // Comes after the change of parent, so Keep::World has no say in the final position, only in
    // what else the node keeps.
    instance->SetLocalPosition(Vector3(0.0f));
    return true;
}

bool EffectObjectMgr::SetPosAndRot(const KeyPtr& objKey, SceneNode* parent, std::string_view node,
                                   bool /*isWorldPositionStays*/) {
    SceneNode* instance = NodeOf(objKey);
    if (!instance || !parent) return false;
    const SceneNode& target = TargetOf(*parent, node);
    // Copies the target's place in the world once. The effect stays under its present parent and
    // doesn't follow the target later.
    instance->SetPosition(target.Position());
    instance->SetRotation(target.Rotation());
    return true;
}

bool EffectObjectMgr::SetPos(const KeyPtr& objKey, SceneNode* parent, std::string_view node,
                             bool /*isWorldPositionStays*/) {
    SceneNode* instance = NodeOf(objKey);
    if (!instance || !parent) return false;
    instance->SetPosition(TargetOf(*parent, node).Position());
    return true;
}

// Without ParentMode it goes through SetParent and lands on the pool's origin. With it, the node
// is moved directly and its position isn't zeroed.
bool EffectObjectMgr::ClearParent(const KeyPtr& objKey, bool ParentMode) {
    if (!ParentMode) return SetParent(objKey, Node());
    SceneNode* instance = NodeOf(objKey);
    if (instance) instance->SetParent(Node());
    return instance != nullptr;
}

void EffectObjectMgr::SetActive(const KeyPtr& objKey, bool bActive) {
    if (const EffectObject* effect = FindOrReport(objKey)) effect->Node()->SetActive(bActive);
}

void EffectObjectMgr::SetLayer(const KeyPtr& objKey, int LayerNo) {
    // The effect's own node must be active, or nothing changes.
    if (const EffectObject* effect = FindOrReport(objKey)) SetLayerOfActive(*effect->Node(), LayerNo);
}

// Forwarding

template <class Operation, class... Arguments>
bool EffectObjectMgr::Forward(const KeyPtr& objKey, Operation operation, Arguments... arguments) {
    // The result says only that the effect was found, not that it accepted the value. Default
    // arguments don't survive a call through a member pointer, so callers have to pass every one.
    EffectObject* effect = FindOrReport(objKey);
    if (effect) (effect->*operation)(arguments...);
    return effect != nullptr;
}

// A zero vector may mean a missing effect as well as a real zero.
Vector3 EffectObjectMgr::Read(const KeyPtr& objKey, Vector3 (EffectObject::*getter)() const) const {
    const EffectObject* effect = FindOrReport(objKey);
    return effect ? (effect->*getter)() : Vector3(0.0f);
}

void EffectObjectMgr::ChangeTexture(const KeyPtr& objKey, std::string_view name,
                                    std::shared_ptr<Texture> tex) {
    // Uses the quiet lookup, so an unknown key isn't logged here.
    const Template* entry = Find(objKey);
    if (entry && entry->EffectObject) entry->EffectObject->ChangeTexture(name, std::move(tex));
}

bool EffectObjectMgr::Stop(const KeyPtr& objKey, bool isChilidStop, ParticleStop stopBehavior) {
    return Forward(objKey, &EffectObject::Stop, isChilidStop, stopBehavior);
}

bool EffectObjectMgr::Move(const KeyPtr& objKey, Vector3 Target, float Time, float MoveRate) {
    return Forward(objKey, &EffectObject::Move, Target, Time, MoveRate);
}

bool EffectObjectMgr::SetScaleByRateModeHierarchy(const KeyPtr& objKey, Vector3 _rate) {
    // The typed pointer picks the Vector3 overload, since the bare name would be ambiguous with
    // the float one.
    void (EffectObject::*const byVector)(Vector3) = &EffectObject::SetScaleByRateAndHierarchy;
    return Forward(objKey, byVector, _rate);
}

// Gives true for a negative speed too, although the effect refuses it and keeps its old one.
bool EffectObjectMgr::SetSpeed(const KeyPtr& objKey, float speed) {
    return Forward(objKey, &EffectObject::SetSpeed, speed);
}

bool EffectObjectMgr::ChangeParticleCount(const KeyPtr& objKey, int Count) {
    return Forward(objKey, &EffectObject::ChangeParticleCount, Count);
}

bool EffectObjectMgr::ChangeParticleRange(const KeyPtr& objKey, float _rate) {
    return Forward(objKey, &EffectObject::ChangeParticleRange, _rate);
}

bool EffectObjectMgr::SetPos(const KeyPtr& objKey, Vector3 pos) {
    return Forward(objKey, &EffectObject::SetPos, pos);
}

// Relative to the parent that SetParent gave last, or to the pool's node.
bool EffectObjectMgr::SetLocalPos(const KeyPtr& objKey, Vector3 pos) {
    return Forward(objKey, &EffectObject::SetLocalPos, pos);
}

// Adds to the local position, so the step is measured in the parent's space.
bool EffectObjectMgr::AddPos(const KeyPtr& objKey, Vector3 pos) {
    return Forward(objKey, &EffectObject::AddPos, pos);
}

// SetScale is virtual, and the call through the member pointer still reaches an override in a
// derived effect.
bool EffectObjectMgr::SetScale(const KeyPtr& objKey, Vector3 scale) {
    return Forward(objKey, &EffectObject::SetScale, scale);
}

// Switches the particle systems to hierarchy scaling as well, and they stay in that mode
// afterwards.
bool EffectObjectMgr::SetScaleModeHierarchy(const KeyPtr& objKey, Vector3 scale) {
    return Forward(objKey, &EffectObject::SetScaleAndHierarchy, scale);
}

// Builds on the current scale, so repeated calls multiply.
bool EffectObjectMgr::SetScaleByRate(const KeyPtr& objKey, float _rate) {
    return Forward(objKey, &EffectObject::SetScaleByRate, _rate);
}

bool EffectObjectMgr::SetRot(const KeyPtr& objKey, Vector3 rot) {
    return Forward(objKey, &EffectObject::SetRot, rot);
}

bool EffectObjectMgr::SetLocalRot(const KeyPtr& objKey, Vector3 rot) {
    return Forward(objKey, &EffectObject::SetLocalRot, rot);
}

Vector3 EffectObjectMgr::GetPos(const KeyPtr& objKey) const {
    return Read(objKey, &EffectObject::GetPos);
}

Vector3 EffectObjectMgr::GetLocalPos(const KeyPtr& objKey) const {
    return Read(objKey, &EffectObject::GetLocalPos);
}

Vector3 EffectObjectMgr::GetRot(const KeyPtr& objKey) const {
    return Read(objKey, &EffectObject::GetRot);
}

Vector3 EffectObjectMgr::GetLocalRot(const KeyPtr& objKey) const {
    return Read(objKey, &EffectObject::GetLocalRot);
}
