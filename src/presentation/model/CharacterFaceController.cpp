/*
 * Shows a face by shifting the main texture of the face material, and makes the character blink.
 * OnWake finds the material, measures the tiles and fills the list of waiting times; without a
 * face material the blinking stays off. OnUpdate then steps through open, open wait, close and
 * close wait, with ShowFor changing the face and starting each wait. EndBlink decides whether a
 * quick second blink follows.
 */
#include "presentation/model/CharacterFaceController.h"

#include "core/QelMath.h"
#include "core/time/QelTimer.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace QelEngineBase;
using engine::Material;

namespace {

bool IsFace(const Material& material) {
    const auto texture = material.GetTexture(Material::kMainTexture);
    const size_t at = texture ? texture->Name().find("_TEX_01") : std::string::npos;
    // The marker has to follow some other text: "body_TEX_01" counts, while a name that begins
    // with "_TEX_01" doesn't.
    return at != 0 && at != std::string::npos;
}

}  // namespace

void CharacterFaceController::Reflect(engine::Type<CharacterFaceController>& type) {
    using Self = CharacterFaceController;
    type.Field("m_IsAutoMepachi", &Self::m_IsAutoMepachi);
    type.Field("m_MepachiFaces", &Self::m_MepachiFaces);
    type.Field("m_MinMepachiDist", &Self::m_MinMepachiDist);
    type.Field("m_MaxMepachiDist", &Self::m_MaxMepachiDist);
    type.Field("m_EyeCloseTime", &Self::m_EyeCloseTime);
    type.Field("m_QuickMepachiRatio", &Self::m_QuickMepachiRatio);
    type.Field("m_MinQuickMepachiDist", &Self::m_MinQuickMepachiDist);
    type.Field("m_MaxQuickMepachiDist", &Self::m_MaxQuickMepachiDist);
    type.Field("m_IsMepachiPlaying", &Self::m_IsMepachiPlaying);
    type.Method("ChangeFaceNo", &Self::ChangeFaceNo);
    type.Method("SetMepachiStart", &Self::SetMepachiStart);
    type.Method("SetMepachiFaces", &Self::SetMepachiFaces);
}

void CharacterFaceController::OnWake() {
    m_Material = FindFaceMaterial();
    m_NoMepachi = !m_Material;
    if (m_NoMepachi) return;

    const engine::Vector2Int size = m_Material->GetTexture(Material::kMainTexture)->Size();
    m_TextureWidth = static_cast<float>(size.x);
    m_TextureHeight = static_cast<float>(size.y);
    // Whole pixels a tile.
    const engine::Vector2Int tile(size.x / FACE_TILE_NUM_X, size.y / FACE_TILE_NUM_Y);
    m_FaceTileWidth = static_cast<float>(tile.x);
    m_FaceTileHeight = static_cast<float>(tile.y);
    // The order matters, as the blink count is the index: 0 is the normal wait, 1 the shorter list
    // entry for a quick blink.
    m_TimeList.emplace_back(m_MinMepachiDist, m_MaxMepachiDist);
    m_TimeList.emplace_back(m_MinQuickMepachiDist, m_MaxQuickMepachiDist);
    // No two characters blink in step.
    m_Random.Seed(engine::Ref(this).Id());
}

std::shared_ptr<Material> CharacterFaceController::FindFaceMaterial() const {
    for (const auto& renderer : Node()->GetComponentsInChildren<engine::Renderer>()) {
        const engine::MaterialList& materials = renderer->SharedMaterials();
        for (size_t i = 0; i < materials.size(); ++i) {
            // The test reads the shared materials, but the result comes from Materials() at the
            // same index, and this is the one whose offset gets changed.
            if (materials[i] && IsFace(*materials[i])) return renderer->Materials()[i];
        }
    }
    return nullptr;
}

// Every model is hidden once while it loads, so showing it must bring the blinking back.
void CharacterFaceController::OnEnable() {
    // Takes the wish from m_IsAutoMepachi, which OnDisable leaves alone. Blinking that was stopped
    // through SetMepachiStart therefore stays stopped after hiding and showing.
    m_IsMepachiPlaying = m_IsAutoMepachi;
}

void CharacterFaceController::OnDisable() {
    m_IsMepachiPlaying = false;
}

void CharacterFaceController::ChangeFaceNo(int FaceNo, bool StopMepachi) {
    if (!m_Material) return;
    if (StopMepachi) SetMepachiStart(false);
    const int face = QelMath::AssertClampOhs(FaceNo, 0, FACE_TILE_NUM);
    // Faces are numbered down the columns: on a sheet with 4 rows, face 5 is in column 1, row 1.
    const int wholeColumn = face / FACE_TILE_NUM_Y;
    const auto column = static_cast<float>(wholeColumn);
    const auto row = static_cast<float>(face % FACE_TILE_NUM_Y);
    m_FaceOffsetUV = {m_FaceTileWidth * column / m_TextureWidth,
                      1.0f - m_FaceTileHeight * row / m_TextureHeight};
    m_Material->SetTextureOffset(Material::kMainTexture, m_FaceOffsetUV);
}

void CharacterFaceController::SetMepachiStart(bool isMepachi) {
    if (!m_NoMepachi) m_IsAutoMepachi = m_IsMepachiPlaying = isMepachi;
}

void CharacterFaceController::SetSpeed(float speed) {
    // Zero is accepted and freezes the blink's clock; a negative speed is logged and the old one
    // kept.
    if (speed < 0.0f) return engine::Log::Error("speed:{0}", speed);
    m_Speed = speed;
}

void CharacterFaceController::OnUpdate() {
    if (m_NoMepachi || !m_IsAutoMepachi || !m_IsMepachiPlaying) return;
    using enum MEPACHI_STATE;
    // Measured before this update's time is added, so a wait ends in the update after its time has
    // run out.
    const bool waited = m_MepachiInfo.ElapsedTime >= m_MepachiInfo.WaitTime;
    switch (m_MepachiInfo.State) {
        case OPEN: {
            const RangeFloat& wait = m_TimeList[m_MepachiInfo.Count];
            ShowFor(m_MepachiFaces[0], m_Random.Range(wait.Min(), wait.Max()), OPEN_WAIT);
            break;
        }
        case OPEN_WAIT:
            if (waited) m_MepachiInfo.State = CLOSE;
            // Just the state changes here; the closed eyes are shown in the next update.
            break;
        case CLOSE: ShowFor(m_MepachiFaces[1], m_EyeCloseTime, CLOSE_WAIT); break;
        case CLOSE_WAIT:
            if (waited) EndBlink();
            break;
    }
    // Runs after the switch, so a wait that began in this update already counts this update's
    // time.
    m_MepachiInfo.ElapsedTime += m_Speed * QelTimer::GetDeltaTime();
}

void CharacterFaceController::ShowFor(int faceNo, float seconds, MEPACHI_STATE wait) {
    ChangeFaceNo(faceNo, false);
    m_MepachiInfo.WaitTime = seconds;
    m_MepachiInfo.ElapsedTime = 0.0f;
    m_MepachiInfo.State = wait;
}

void CharacterFaceController::EndBlink() {
    ++m_MepachiInfo.Count;
    // The ratio is a percentage: at 30, about 30 in 100 first blinks lead to a quick one. The
    // count test ends the series after the second blink, since a count of 2 would index past the
    // two waits.
    if (m_QuickMepachiRatio < m_Random.Range(0.0f, 100.0f) || m_MepachiInfo.Count >= std::ssize(m_TimeList)) {
        m_MepachiInfo.Init();
    }
    m_MepachiInfo.State = MEPACHI_STATE::OPEN;
}
