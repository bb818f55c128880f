#pragma once

#include "core/agent/QelBaseAgent.h"
#include "engine/base/Random.h"
#include "util/values/Range.h"

namespace engine {
class Material;
}

/// Shows one tile of the face texture, the one named like "x_TEX_01", and blinks ("mepachi"). Faces 0 to 3
/// run down the left column, and 4 to 7 down the right. It must wake after the model's ModelRootNode.
class CharacterFaceController : public QelEngineBase::QelBaseAgent {
public:
    static constexpr int FACE_TILE_NUM_X = 2;
    static constexpr int FACE_TILE_NUM_Y = 4;
    static constexpr int FACE_TILE_NUM = FACE_TILE_NUM_X * FACE_TILE_NUM_Y;

    enum class MEPACHI_STATE { OPEN, OPEN_WAIT, CLOSE, CLOSE_WAIT };

    struct MEPACHI_INFO {
        void Init() { *this = {}; }

        MEPACHI_STATE State = MEPACHI_STATE::OPEN;
        int Count = 0;  ///< Blinks in the current run.
        float WaitTime = 0.0f;
        float ElapsedTime = 0.0f;
    };

    static void Reflect(engine::Type<CharacterFaceController>& type);

    void ChangeFaceNo(int FaceNo, bool StopMepachi);
    void SetMepachiStart(bool isMepachi);
    void SetMepachiFaces(int Open, int Close) { m_MepachiFaces = {Open, Close}; }
    void SetSpeed(float speed);

    bool m_IsAutoMepachi = false;
    std::array<int, 2> m_MepachiFaces{0, 7};  ///< Eyes open, and closed.
    float m_MinMepachiDist = 2.5f;            ///< Seconds, as are the other times.
    float m_MaxMepachiDist = 4.0f;
    float m_EyeCloseTime = 0.05f;
    float m_QuickMepachiRatio = 30.0f;  ///< The percentage of blinks that a quick second one follows.
    float m_MinQuickMepachiDist = 0.08f;
    float m_MaxQuickMepachiDist = 0.24f;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::shared_ptr<engine::Material> FindFaceMaterial() const;
    void ShowFor(int faceNo, float seconds, MEPACHI_STATE wait);
    void EndBlink();

    float m_TextureWidth = 0.0f;
    float m_TextureHeight = 0.0f;
    float m_FaceTileWidth = 0.0f;
    float m_FaceTileHeight = 0.0f;
    bool m_NoMepachi = false;  ///< The model has no face.
    std::shared_ptr<engine::Material> m_Material;
    engine::Vector2 m_FaceOffsetUV{0.0f};  ///< The offset of the face shown last.
    bool m_IsMepachiPlaying = false;
    float m_Speed = 1.0f;
    std::vector<QelEngineBase::RangeFloat> m_TimeList;  ///< The waits, by the number of blinks so far.
    MEPACHI_INFO m_MepachiInfo;
    engine::Random m_Random;
};
