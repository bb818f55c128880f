#pragma once

#include "app/master/CardDataCharNo.h"
#include "presentation/character/PlayerNull.h"
#include "presentation/character/TolvanModel.h"
#include "presentation/model/ModelLoader.h"

/// One character on show or in battle. Its owner calls Init, then Load, then Update in every frame until
/// IsLoadEnd, and at last Delete: the model's root survives scene changes until then.
class Player {
public:
    struct STATUS {
        /// It has at least one hit point.
        STATUS(int hp, int attack) { Init(std::max(hp, 1), attack); }

        void Init(int hp, int attack) {
            MaxHp = Hp = hp;
            Attack = attack;
        }

        int MaxHp;
        int Hp;
        int Attack;
    };

    Player(int playSide, CHAR_NO charNo, bool isHenshin);
    ~Player();

    void Init() { Delete(); }
    /// A load that is still waited for goes on, with the fallback character's model.
    void Delete();
    /// Starts loading the model and voices of CharNo. False when there is a model already.
    bool Load();
    void Update();
    void Reset() {}

    bool IsLoadEnd() const { return m_Jobno != JOBNO::MODEL_LOAD; }
    bool IsModelLoaded() const { return ModelObject() != nullptr; }
    const engine::Ref<engine::SceneNode>& ModelObject() const { return m_ModelLoader.ModelObject(); }
    const engine::Ref<ModelController>& Controller() const { return m_ModelLoader.Controller(); }
    /// These describe the character that was asked for, also when the fallback model stands in for it.
    SYNCHRO_WEAPON_TYPE WeaponType() const { return m_CharData.WeaponType; }
    CardDataCharNo::Param GetCharParam() const { return m_CharData; }

    bool IsUniqueVoice = false;  ///< It has lines of its own.
    engine::Ref<TolvanModel> Tolvan;
    engine::Ref<::PlayerNull> PlayerNull;
    int PlaySide;     ///< 0 for the hero, 1 for the enemy.
    int CorpsNo = 0;  ///< Numbers the root.
    CHAR_NO CharNo;
    bool IsHenshin;  ///< Transformed.
    STATUS Status{1, 1000};

private:
    enum class JOBNO { IDLE, MODEL_LOAD };
    enum class Fallback { Untried, Loading, Failed };

    void LoadModelOf(const CardDataCharNo::Param& row);
    void ReleaseSound();
    void WaitForLoads();
    void LoadDummy();
    void BuildRoot();
    void AttachSound();

    JOBNO m_Jobno = JOBNO::IDLE;
    ModelLoader m_ModelLoader;
    std::shared_ptr<QelEngineBase::QelTemplateInstance> m_SoundLoader;
    CardDataCharNo::Param m_CharData;
    Fallback m_Fallback = Fallback::Untried;
};
