/*
 * Draws pictures of models by running the engine inside a tool. A Studio connects the asset
 * folders, the log and a camera; its callers spawn nodes from YAML, aim, and shoot either the
 * screen or a cut-out with a clear background. An Actor is a hero's model in such a studio, posed
 * by a motion and altered through its materials before the shot. The log, the screen size and the
 * asset library belong to the whole engine, so a studio changes them for the entire process.
 * Errors the engine only logs become exceptions when a picture is taken.
 */
#include "artwork/studio/Studio.h"

#include <fmt/core.h>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/SimpleAnimation.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instances.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Template.h"
#include "pack/sources/ContentSources.h"

namespace artwork {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// Keeps the folder of the hero's model path and takes the bare model named after the id there.
std::string ModelFile(const Hero& hero) {
    return fs::path(hero.ModelPath()).replace_filename(hero.id + ".glb");
}

// Enemies carry their motions in their own model file; the other heroes share one file for each
// weapon.
std::string MotionFile(const Hero& hero) {
    return hero.IsEnemy() ? ModelFile(hero) : fmt::format("3D/Motion/knight_{}.glb", hero.weapon);
}

/// Templates are left out: a studio uses the bare models.
std::string HashOfModels(const fs::path& folder) {
    std::string hash;
    for (const std::string& file : tools::ListFiles(folder)) {
        // Each round hashes the previous result with the next file, so the order of the list
        // matters as well as the contents. A folder without matching files gives an empty string.
        if (!file.ends_with(".template.yaml")) hash = tools::HashOf({hash, tools::ReadSource(folder / file)});
    }
    return hash;
}

}  // namespace

Studio::Studio(const tools::Generator& generator, Vector2Int size)
    : m_Sources(std::make_shared<tools::ContentSources>(
          std::vector{generator.Assets(), generator.OutputOf("models")})),
      m_Size(size) {
    // Installed before the types and the camera are set up, so that errors from those steps count
    // too. The sink holds `this`, so the studio must stay at its address while it is installed.
    m_PreviousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
        fmt::print(stderr, "{}\n", line);
        if (level == LogLevel::Error) m_Failed = true;
    });
    // The types have to be registered before Spawn, which creates the camera component from its
    // name in the YAML.
    RegisterRenderTypes();
    RegisterAnimationTypes();
    AssetLibrary::Get().AddResources(m_Sources);
    Screen::SetSize(size);
    m_Camera = Spawn("{name: Camera, Camera: {nearPlane: 0.2, farPlane: 100}}")->GetComponent<Camera>();
}

// The previous sink has to return, since the current one would write to a destroyed studio.
Studio::~Studio() {
    Log::SetSink(m_PreviousSink);
}

// The flag is set by the log sink, and none of the methods here clear it: after one error every
// later picture fails too.
void Studio::ThrowIfFailed() const {
    if (m_Failed) throw std::runtime_error("The engine reported an error while drawing");
}

// Covers the whole folder of the hero's model and the file with its motions, which for most heroes
// lies elsewhere. A changed value means that pictures of this hero are out of date.
std::string Studio::Fingerprint(const tools::Generator& generator, const Hero& hero) {
    const fs::path models = generator.OutputOf("models") / "bundled";
    return tools::HashOf({HashOfModels((models / ModelFile(hero)).parent_path()),
                          tools::ReadSource(models / MotionFile(hero))});
}

std::string Studio::StageFingerprint(const tools::Generator& generator) {
    return HashOfModels(generator.OutputOf("models") / "bundled/3D/Stage");
}

Ref<SceneNode> Studio::Spawn(std::string_view yaml, SceneNode* parent) {
    Template written;
    LoadContext context;
    // Instances named in the YAML, such as an actor's model, are looked up in the studio's sources
    // and expanded before the template reads the data.
    written.ReadData(
        ExpandInstances(Data::FromYaml(yaml, "studio"),
                        [this](const std::string& name) { return m_Sources->FindInstance(name); }),
        context);
    return written.Instantiate(parent);
}

void Studio::Aim(Vector3 from, Vector3 at, float fieldOfView, float roll) {
    m_Camera->Node()->SetPosition(from);
    // The roll is multiplied on the right and so turns the camera about its own line of sight; the
    // target stays in the centre. `from` and `at` must differ to give a direction.
    m_Camera->Node()->SetRotation(LookRotation(at - from) * AngleAxis(roll, kForward));
    m_Camera->SetFieldOfView(fieldOfView);
}

// The check comes after the step and the capture, so an error in either one discards the picture.
Bitmap Studio::Shoot() {
    m_Engine.Step();
    Bitmap picture = Screen::Capture();
    ThrowIfFailed();
    return picture;
}

// Renders at twice the size and reduces by 2, which smooths the edges. The transparent background
// leaves only what was drawn.
Bitmap Studio::ShootCutOut() {
    const auto target = std::make_shared<RenderTexture>(2 * m_Size.x, 2 * m_Size.y, 24);
    m_Camera->SetClearMode(ClearMode::SolidColor);
    m_Camera->SetBackgroundColor(Color::Clear());
    m_Camera->SetTargetTexture(target);
    m_Engine.Step();
    RenderPipeline::Get().Render(*m_Camera);
    // Detached before the check, so that an exception does not leave the camera drawing into this
    // texture.
    m_Camera->SetTargetTexture(nullptr);
    ThrowIfFailed();
    return target->ReadPixels().Reduced(2);
}

Actor::Actor(Studio& studio, const Hero& hero)
    : m_Node(studio.Spawn(fmt::format("{{name: Actor, instance: {}}}", ModelFile(hero)))),
      m_MotionFile(MotionFile(hero)),
      m_Motions(AssetLibrary::Get().LoadAll(m_MotionFile)) {
    // Time moves only through Advance in Pose, so stepping the engine for a shot does not shift
    // the pose.
    m_Node->AddComponent<SimpleAnimation>()->SetManual(true);
    for (const Ref<Renderer>& renderer : m_Node->GetComponentsInChildren<Renderer>()) {
        // Pairs the material this actor changes with the shared one it came from. The shared list
        // is fetched first, and the originals serve as the unchanged reference for SetRadiance.
        const MaterialList shared = renderer->SharedMaterials();
        for (size_t i = 0; i < shared.size(); ++i)
            m_Materials.push_back({renderer->Materials()[i], shared[i]});
    }
}

void Actor::Pose(const std::string& motion, float seconds) {
    const Ref<SimpleAnimation> animation = m_Node->GetComponent<SimpleAnimation>();
    // A motion is added as a state when it is first asked for and reused afterwards.
    if (!animation->FindState(motion))
        animation->AddState(motion, FindAsset<AnimationClip>(m_Motions, motion));
    if (!animation->Play(motion))
        throw std::runtime_error(fmt::format("{} has no motion {}", m_MotionFile, motion));
    animation->Advance(seconds);
}

void Actor::SetFace(Face face) {
    const int number = static_cast<int>(face);
    // The texture holds two columns of four faces, counted down each column. Face 6 is in column
    // 1, row 2, which gives the offset (0.5, -0.5).
    const int column = number / 4;
    for (const auto& [material, original] : m_Materials) {
        if (!original->Name().ends_with("MAT_FACE")) continue;
        material->SetTextureOffset(Material::kMainTexture, {0.5f * static_cast<float>(column),
                                                            -0.25f * static_cast<float>(number % 4)});
    }
}

// The model must have a child named "Weapon".
void Actor::SetArmed(bool armed) {
    m_Node->Find("Weapon")->SetActive(armed);
}

void Actor::SetOutline(float size) {
    for (const auto& [material, original] : m_Materials) material->SetFloat("_OutlineSize", size);
}

// Blends from the original colours and not from the current ones, so repeated calls do not add up
// and an amount of 0 brings the original colours back.
void Actor::SetRadiance(Color light, float amount) {
    for (const auto& [material, original] : m_Materials) {
        // Without the keyword the original does not glow, whatever emission colour it stores, so
        // the blend starts from black.
        const Color own =
            original->IsKeywordEnabled("_EMISSION") ? original->GetColor("_EmissionColor") : Color::Black();
        material->SetKeyword("_EMISSION", true);
        material->SetColor("_EmissionColor", Lerp(own, light, amount));
        // The base colour goes towards dark grey as the light grows, so that the glow sets the
        // colour.
        material->SetColor("_BaseColor",
                           Lerp(original->GetColor("_BaseColor"), Color{0.2f, 0.2f, 0.2f}, amount));
    }
}

Color ToColor(Rgb rgb) {
    return Color::From(Color32{rgb.r, rgb.g, rgb.b});
}

}  // namespace artwork
