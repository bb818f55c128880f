/*
 * Loads the light sets of a group and puts the chosen one on the scene's lights and ambient
 * colour. ChangeLight just records the wanted numbers; OnUpdate compares them with the applied
 * ones, loads the group's text if needed and then applies the set. Apply goes the other way and
 * captures the live lights into the current slot. The ambient colour is remembered, because it has
 * to be set again whenever the active scene changes.
 */
#include "presentation/light/DefaultLightSetReciever.h"

#include "app/GameArchive.h"
#include "content/QelLoadAssets.h"
#include "engine/base/Log.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneManager.h"
#include "presentation/light/DefaultLightPresetText.h"

using namespace engine;

namespace {

using LIGHT_DATA = DefaultLightSetReciever::LIGHT_DATA;

constexpr float kMarkerDistance = 3.0f;
constexpr float kMarkerCeiling = 3.0f;

void SetLight(Light& light, SceneNode& node, const LIGHT_DATA& data) {
    const Vector4 diffuse = data.DiffuseColor;
    // The brightest channel becomes the intensity and the colour is scaled to match: (2, 1, 0)
    // gives intensity 2 and colour (1, 0.5, 0). Black would divide by zero, hence the separate
    // case.
    const float intensity = std::max({0.0f, diffuse.r, diffuse.g, diffuse.b});
    light.SetColor(intensity > 0.0f ? Color::From(Vector4(Vector3(diffuse), 1.0f) / intensity)
                                    : Color::Black());
    light.SetIntensity(intensity);

    if (data.Direction.w != 0.0f) {
        light.SetLightType(LightType::Point);
        light.SetRange(diffuse.w);
        node.SetPosition(data.Direction);
        node.SetLocalRotation(kNoRotation);
    } else {
        light.SetLightType(LightType::Directional);
        node.SetLocalPosition(Vector3(0.0f));
        // The node looks at a point one direction vector away from itself, so its forward axis
        // takes the light's direction.
        node.LookAt(node.Position() + Vector3(data.Direction));
    }
}

void PlaceMarker(SceneNode& marker, float intensity) {
    marker.SetLocalScale(Vector3(intensity));
    const Ref<SceneNode> cube = marker.Find("Cube");
    if (!cube) return;
    // The marker's scale also stretches this offset, so it is divided by the intensity: at 2 the
    // cube sits at -1.5, which scales back to -3. The lower bound avoids a division by zero for a
    // dark light.
    cube->SetLocalPosition({0.0f, 0.0f, -kMarkerDistance / std::max(intensity, 0.001f)});
    const Vector3 place = cube->Position();
    // Keeps the cube between the ground and the ceiling in world space, whatever the light's
    // angle.
    const float height = std::clamp(place.y, 0.0f, kMarkerCeiling);
    if (height != place.y) cube->SetPosition({place.x, height, place.z});
}

}  // namespace

void DefaultLightSetReciever::Reflect(Type<DefaultLightSetReciever>& type) {
    type.Field("m_Transform", &DefaultLightSetReciever::m_Transform);
    type.Field("m_Light", &DefaultLightSetReciever::m_Light);
    type.Field("m_LightDebug", &DefaultLightSetReciever::m_LightDebug);
    type.Field("m_DebugMode", &DefaultLightSetReciever::m_DebugMode);
    type.Field("m_GroupNo", &DefaultLightSetReciever::m_GroupNo);
    type.Field("m_SetNo", &DefaultLightSetReciever::m_SetNo);
    type.Method("ChangeLight", &DefaultLightSetReciever::ChangeLight);
}

void DefaultLightSetReciever::ChangeLight(int GroupNo, int SetNo) {
    if (GroupNo == m_GroupNo && SetNo == m_SetNo) return;
    Log::Info("[DefaultLightSetReciever] ChangeLight({}, {})", GroupNo, SetNo);
    m_GroupNo = GroupNo;
    m_SetNo = SetNo;
}

void DefaultLightSetReciever::Apply() {
    if (!IsSetNoValid()) return;
    // Starts from an empty set, so a light without a reference or transform is stored as zeros and
    // not with its former values.
    auto& set = (m_LightSetData[m_SetNo] = LIGHT_SET{})->Set;
    for (int i = 0; i < LIGHT_NUM; ++i) {
        set[i].AmbientColor = Color::Black().ToVector();
        if (!m_Light[i] || !m_Transform[i]) continue;
        const Light& light = *m_Light[i];
        const bool directional = light.GetLightType() == LightType::Directional;
        // The reverse of SetLight: colour times intensity in xyz, and a point light's range in w.
        // SetLight ignores w for a directional light.
        set[i].DiffuseColor = {Vector3(light.GetColor().ToVector()) * light.Intensity(),
                               directional ? 1.0f : light.Range()};
        set[i].Direction = directional ? Vector4(m_Transform[i]->Forward(), 0.0f)
                                       : Vector4(m_Transform[i]->Position(), 1.0f);
    }
    m_AmbientColor = Environment::Current().ambientColor.WithAlpha(1.0f);
    set[0].AmbientColor = m_AmbientColor.ToVector();
}

void DefaultLightSetReciever::OnEnable() {
    // Ambient colour is part of the current environment, so it is written again when another scene
    // becomes active.
    m_SceneListener = SceneManager::Get().activeSceneChanged.Add([this](Scene&) { ApplyAmbient(); });
    if (GameArchive::IsExists()) GameArchive::I()->DefaultLightMgr().SetReciver(this);
    m_DebugMode = false;
}

void DefaultLightSetReciever::OnDisable() {
    SceneManager::Get().activeSceneChanged.Remove(m_SceneListener);
    if (GameArchive::IsExists()) GameArchive::I()->DefaultLightMgr().SetReciver(nullptr);
}

void DefaultLightSetReciever::OnUpdate() {
    UpdateDebugDisplay();
    if (m_AppliedGroupNo != m_GroupNo) {
        // Recorded before loading, so a group without a text is tried once and not in every
        // update.
        m_AppliedGroupNo = m_GroupNo;
        // After a load, -1 forces the set to be applied even if its number is unchanged. After a
        // failed load the wanted set counts as applied, so the lights stay as they are.
        m_AppliedSetNo = LoadGroup() ? -1 : m_SetNo;
    }
    if (m_AppliedSetNo != m_SetNo) {
        m_AppliedSetNo = m_SetNo;
        if (IsSetNoValid() && m_LightSetData[m_SetNo]) ApplySet(*m_LightSetData[m_SetNo]);
    }
}

void DefaultLightSetReciever::UpdateDebugDisplay() {
    // The exchange stores the new mode and returns the old one, so the markers are switched only
    // in the update where the mode flips.
    const bool changed = std::exchange(_DebugMode, m_DebugMode) != m_DebugMode;
    for (int i = 0; i < LIGHT_NUM; ++i) {
        if (!m_LightDebug[i]) continue;
        if (changed) m_LightDebug[i]->SetActive(m_DebugMode);
        if (m_DebugMode && m_Light[i]) PlaceMarker(*m_LightDebug[i], m_Light[i]->Intensity());
    }
}

bool DefaultLightSetReciever::LoadGroup() {
    const auto asset =
        QelEngineBase::QelLoadAssets::LoadAt<TextAsset>(DefaultLightPresetText::PathOf(m_GroupNo));
    if (!asset) return false;
    // Read returns at most SET_MAX sets, which is the size of this array, so the copy can't run
    // past its end.
    std::ranges::copy(DefaultLightPresetText::Read(asset->text), m_LightSetData.begin());
    return true;
}

void DefaultLightSetReciever::ApplySet(const LIGHT_SET& set) {
    Vector3 ambient(0.0f);
    for (int i = 0; i < LIGHT_NUM; ++i) {
        // Sums over the four lights, although both Read and Apply put the whole ambient colour in
        // the first.
        ambient += Vector3(set.Set[i].AmbientColor);
        if (m_Light[i] && m_Transform[i]) SetLight(*m_Light[i], *m_Transform[i], set.Set[i]);
    }
    m_AmbientColor = Color::From(Vector4(ambient, 1.0f));
    ApplyAmbient();
}

void DefaultLightSetReciever::ApplyAmbient() const {
    Environment::Current().ambientColor = m_AmbientColor;
}
