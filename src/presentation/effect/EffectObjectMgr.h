#pragma once

#include "core/agent/QelSingletonAgent.h"
#include "presentation/effect/EffectObject.h"

struct ASSET_PATH;

namespace QelEngineBase {
class QelTemplateInstance;
}

/// A pool of effects: Load a template, Add instances of it, and Play them by their keys. An effect that has
/// played once to its end is deactivated, and can be played again.
///
/// A missing or unknown key is refused with false, zero or null.
class EffectObjectMgr : public QelEngineBase::QelSingletonAgent<EffectObjectMgr> {
public:
    static constexpr int ERROR_KEY = -1;
    static constexpr int EFFECT_MAX_NUM = 50;
    static constexpr int EFFECT_PLAY_MAX_NUM = 50;

    class EffectObjKey {
    public:
        int Key() const { return m_Key; }

    protected:
        int m_Key = ERROR_KEY;
    };
    using KeyPtr = std::shared_ptr<EffectObjKey>;
    using Vector3 = engine::Vector3;

    static void OnBeforeSceneLoadRuntimeMethod() {
        InitializeOnBeforeSceneLoad("Templates/Effect/EffectObjectMgr");
    }

    EffectObjectMgr();
    ~EffectObjectMgr() override;

    /// Gives a load id. Load ids and keys are separate numbers.
    int Load(const ASSET_PATH& path, bool IsScene = true);
    bool IsLoadEnd(int LoadEffId) const;
    bool IsExists(std::string_view path) const;
    using QelSingletonAgent::IsExists;

    /// Makes an inactive instance and gives its key: `key = Add(id, key)`. A key that is set already is
    /// refused and given back. The load must have ended.
    KeyPtr Add(int LoadEffId, KeyPtr objKey = nullptr);
    KeyPtr Add(const engine::SceneNode* obj, KeyPtr objKey = nullptr);
    /// `key = Remove(key)`. The template is released with the last of its instances.
    KeyPtr Remove(KeyPtr objKey);
    /// The templates stay loaded.
    void RemoveAll();

    bool Play(const KeyPtr& objKey, bool isLoop);
    bool Stop(const KeyPtr& objKey, bool isChilidStop = true,
              engine::ParticleStop stopBehavior = engine::ParticleStop::StopEmitting);
    bool IsPlaying(const KeyPtr& objKey) const;
    float GetPlayTime(const KeyPtr& objKey, std::string_view name) const;

    engine::Ref<EffectObject> GetEffectObject(const KeyPtr& objKey) const;
    bool IsExistInEffectList(const KeyPtr& objKey) const { return Find(objKey) != nullptr; }
    int GetEffectObjectNum() const;
    int GetEffectObjectPlayNum() const { return static_cast<int>(m_EffectObjectPlayList.size()); }

    // `node` names an active node below `parent` to use in its place.

    /// The effect ends up at its new parent's origin.
    bool SetParent(const KeyPtr& objKey, engine::SceneNode* parent, std::string_view node = {},
                   bool isWorldPositionStays = true);
    bool SetPosAndRot(const KeyPtr& objKey, engine::SceneNode* parent, std::string_view node = {},
                      bool isWorldPositionStays = true);
    bool SetPos(const KeyPtr& objKey, engine::SceneNode* parent, std::string_view node = {},
                bool isWorldPositionStays = true);
    /// Back under the pool. With `ParentMode` it stays where it is in the world.
    bool ClearParent(const KeyPtr& objKey, bool ParentMode = false);
    void SetActive(const KeyPtr& objKey, bool bActive);
    /// Of the active nodes only.
    void SetLayer(const KeyPtr& objKey, int LayerNo);

    // These go to the key's EffectObject.

    bool SetSpeed(const KeyPtr& objKey, float speed);
    bool ChangeParticleCount(const KeyPtr& objKey, int Count);
    bool ChangeParticleRange(const KeyPtr& objKey, float _rate);
    void ChangeTexture(const KeyPtr& objKey, std::string_view name, std::shared_ptr<engine::Texture> tex);
    bool SetPos(const KeyPtr& objKey, Vector3 pos);
    bool SetLocalPos(const KeyPtr& objKey, Vector3 pos);
    bool AddPos(const KeyPtr& objKey, Vector3 pos);
    Vector3 GetPos(const KeyPtr& objKey) const;
    Vector3 GetLocalPos(const KeyPtr& objKey) const;
    bool Move(const KeyPtr& objKey, Vector3 Target, float Time, float MoveRate = 1.0f);
    bool SetScale(const KeyPtr& objKey, Vector3 scale);
    bool SetScaleModeHierarchy(const KeyPtr& objKey, Vector3 scale);
    bool SetScaleByRate(const KeyPtr& objKey, float _rate);
    bool SetScaleByRateModeHierarchy(const KeyPtr& objKey, Vector3 _rate);
    bool SetRot(const KeyPtr& objKey, Vector3 rot);
    bool SetLocalRot(const KeyPtr& objKey, Vector3 rot);
    Vector3 GetRot(const KeyPtr& objKey) const;
    Vector3 GetLocalRot(const KeyPtr& objKey) const;

private:
    class EffectObjKeySetter : public EffectObjKey {
    public:
        explicit EffectObjKeySetter(int key) { m_Key = key; }
    };

    /// An entry. Its node may have been destroyed with a parent that it was lent to.
    struct Template {
        void Destory();

        engine::Ref<engine::SceneNode> SceneNode;
        engine::Ref<::EffectObject> EffectObject;
        std::optional<int> LoadEffId;
    };

    void OnUpdate() override;
    void OnDestroy() override;

    QelEngineBase::QelTemplateInstance* Slot(int LoadEffId) const;
    void ReleaseSlotIfUnused(int LoadEffId);
    const Template* Find(const KeyPtr& objKey) const;
    /// Logs a key that is not in the pool.
    EffectObject* FindOrReport(const KeyPtr& objKey) const;
    engine::SceneNode* NodeOf(const KeyPtr& objKey) const;
    bool HasEnded(const KeyPtr& objKey) const;
    template <class Operation, class... Arguments>
    bool Forward(const KeyPtr& objKey, Operation operation, Arguments... arguments);
    Vector3 Read(const KeyPtr& objKey, Vector3 (EffectObject::*getter)() const) const;

    std::array<std::optional<Template>, EFFECT_MAX_NUM> m_EffectObjectList;  ///< By key.
    std::vector<KeyPtr> m_EffectObjectPlayList;
    std::vector<KeyPtr> m_PlayEffectRemoveList;
    std::vector<std::shared_ptr<QelEngineBase::QelTemplateInstance>> m_QelTemplateInstance;  ///< By load id.
};
