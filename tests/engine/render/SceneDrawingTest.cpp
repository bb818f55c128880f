/*
 * Builds small scenes from YAML fragments, draws them and compares single pixels with colours that
 * follow from the scene by simple arithmetic. A change made through the engine's calls shows at
 * the next Pixel, without a Step in between. With the flat camera ten pixels make one unit and x =
 * 0 lies at pixel 100, so x = -6 is pixel 40. Errors in assets do not stop the drawing; they are
 * counted in m_Log by a piece of their text. FlagModel assembles a binary glTF file in memory for
 * the import tests.
 */
#include "engine/animation/SimpleAnimation.h"
#include "engine/render/Device.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTest.h"
#include "engine/render/Renderer.h"
#include "engine/render/gltf/ModelDocument.h"
#include "engine/scene/Template.h"

using namespace engine;
using namespace test;

namespace {

using SceneDrawing = RenderTest;

// GetMaterial gives the renderer a copy of its own at the first call, so changes through this
// reference leave the shared asset alone. The renderer keeps that copy, which is why the reference
// outlives the pointer returned here. The node needs a Renderer with a material.
Material& MaterialOf(SceneNode* node) {
    return *node->GetComponent<Renderer>()->GetMaterial();
}

TEST_F(SceneDrawing, NearThingsHideFarOnesAndTransparentOnesBlendBackToFront) {
    const auto camera = AddFlatCamera("cullingMask: [0, UI]");
    // Red is nearer than green but spawned first, so drawing in the order of spawning would blend
    // them the wrong way round.
    AddShape("Quad", "Transparent", "properties: {_BaseColor: '#FF000080'}", "position: [3, 0, -2]");
    AddShape("Quad", "Transparent", "properties: {_BaseColor: '#00FF0080'}", "position: [4, 0, -1]");
    // The negative scale reverses the winding, yet the quad must still count as seen from its
    // front.
    AddShape("Quad", "Unlit", "properties: {_BaseColor: '#0000FF'}", "scale: [-1, 1, 1]");
    AddShape("Quad", "Additive", "", "position: [-1, 0, 1]");
    AddShape("Quad", "Unlit", "", "position: [-8, 0, 0], rotation: [0, 180, 0]");
    const auto masked = AddShape("Quad", "Unlit", "", "position: [8, 0, 0], layer: 9");

    EXPECT_THAT(Pixel(100), IsColor(kBlue));
    EXPECT_THAT(Pixel(75), IsColor(kWhite));
    EXPECT_THAT(Pixel(115), IsColor({128, 0, 127}));
    // Half of green over black gives 128, and half of red over that leaves 64 of it. The other
    // order would give {64, 128, 0}.
    EXPECT_THAT(Pixel(130), IsColor({128, 64, 0}));
    EXPECT_THAT(Pixel(20), IsColor(kBlack)) << "a back face";
    EXPECT_THAT(Pixel(180), IsColor(kBlack)) << "another layer";

    // An overlay starts with fresh depth.
    camera->Stack() = {AddFlatCamera("type: Overlay, cullingMask: [9]")};
    // At z = 5 it lies behind the blue quad, so it can show only if the overlay ignores the depth
    // that the base camera left.
    masked->SetPosition({0.0f, 0.0f, 5.0f});
    EXPECT_THAT(Pixel(100), IsColor(kWhite));
    camera->Stack()[0]->SetClearMode(ClearMode::Nothing);
    EXPECT_THAT(Pixel(100), IsColor(kBlue));
    // The base camera now draws none of the quads but must still clear its depth, or the blue quad
    // of the frame before would go on hiding the white one.
    camera->SetCullingMask(0);
    EXPECT_THAT(Pixel(100), IsColor(kWhite)) << "the last frame's depth must not count";
}

TEST_F(SceneDrawing, ProjectionAgreesWithWhatIsDrawn) {
    const auto camera = AddCamera("fieldOfView: 40");
    camera->Node()->SetEuler({5.0f, -10.0f, 20.0f});
    const auto dot = AddShape("Sphere", "Unlit", "", "position: [1, -2, 3], scale: 0.1");

    const Vector3 point = camera->WorldToScreen(dot->Position());
    EXPECT_THAT(Pixel(point.x, point.y), IsColor(kWhite));
    EXPECT_LT(glm::distance(camera->ScreenToWorld(point), dot->Position()), 1e-4f);
}

TEST_F(SceneDrawing, OverscanKeepsTheWholeSensorInViewInAnyWindow) {
    // At 90 degrees half the view's height equals the distance, so the point (16, 9), seen from 9
    // units away, is the upper right corner of the sensor.
    const auto camera = AddCamera("fieldOfView: 90, physical: true, sensorSize: [16, 9], gateFit: Overscan");
    // The first window has the sensor's shape. At 160 by 200 the width sets the scale: 160 pixels
    // for 32 units are 5 each, and the corner is at y = 100 + 9 * 5 = 145. At 400 by 90 the height
    // sets it, and x = 200 + 16 * 5 = 280.
    const std::pair<Vector2Int, Vector2> cases[] = {
        {{160, 90}, {160, 90}}, {{160, 200}, {160, 145}}, {{400, 90}, {280, 90}}};
    for (const auto& [screen, corner] : cases) {
        Screen::SetSize(screen);
        EXPECT_LT(glm::distance(Vector2(camera->WorldToScreen({16.0f, 9.0f, -1.0f})), corner), 0.01f);
    }
}

TEST_F(SceneDrawing, LightsObeyDirectionRangeAndBothMasks) {
    AddFlatCamera();
    AddShape("Quad", "Lit", "", "layer: 9");
    Environment::Current().ambientColor = {0.0f, 0.0f, 0.2f};
    // Ambient light puts 0.2 * 255 = 51 of blue into each row. Red of 0.5 gives 128 head on and
    // half of that, 64, at 60 degrees, by the cosine. The quad is on layer 9, which the mask [0]
    // leaves out. The green point light stands at half its range and has faded to 72; the last one
    // is 3 units away and reaches 2.
    const std::pair<const char*, Color32> cases[] = {
        {"Light: {color: [0.5, 0, 0]}", {128, 0, 51}},
        {"rotation: [0, 60, 0], Light: {color: [0.5, 0, 0]}", {64, 0, 51}},
        {"rotation: [0, 180, 0], Light: {}", {0, 0, 51}},
        {"Light: {cullingMask: [0]}", {0, 0, 51}},
        {"Light: {renderingLayerMask: 2}", {0, 0, 51}},
        {"position: [0, 0, -1], Light: {type: Point, color: [0, 1, 0], range: 2}", {0, 72, 51}},
        {"position: [0, 0, -3], Light: {type: Point, range: 2}", {0, 0, 51}}};
    for (const auto& [light, color] : cases) {
        const auto node = Spawn(fmt::format("{{name: Light, {}}}", light));
        EXPECT_THAT(Pixel(), IsColor(color)) << light;
        // A light left over would add to the next row, so it goes at once and not at the end of a
        // frame, as with Destroy.
        node->DestroyNow();
    }
}

TEST_F(SceneDrawing, TheActiveSceneSuppliesSkyFogLightMapsAndReflection) {
    AddFile("Green.png", Bitmap(2, 2, {0, 100, 0}).ToPng());
    AddFile("Red.png", Bitmap(2, 2, {100, 0, 0}).ToPng());
    AddDocument("Hall.engine", R"(
        - name: Surroundings
          SceneEnvironment:
            ambientColor: "#000000"
            sky: {shader: Shaders/Sky.shader, properties: {_MainTex: Red.png}}
            lightMaps: [{color: Green.png}]
            fogColor: "#0000FF"
            fogEnd: 20
          ReflectionProbe: {texture: Red.png})");
    AddFlatCamera();
    const auto floor = AddShape("Quad", "Lit", "keywords: [_REFLECTION], properties: {_Reflection: 1}");
    floor->GetComponent<Renderer>()->SetLightMapIndex(0);
    SceneManager::Get().Load("Hall", SceneMode::Additive);
    // SetActiveScene refuses a scene that is not loaded yet, so the load gets its frame first.
    Step();
    EXPECT_THAT(Pixel(10), IsColor(kBlack));

    SceneManager::Get().SetActiveScene(SceneManager::Get().FindScene("Hall"));
    EXPECT_THAT(Pixel(10), IsColor({100, 0, 0}));
    // With black ambient light, the green comes from the light map and the red from the
    // reflection, although the floor itself belongs to the other scene.
    EXPECT_THAT(Pixel(), IsColor({100, 100, 0}));
    Environment::Current().sky->SetColor("_Tint", Color::White() * 0.5f);
    Environment::Current().fog = true;
    EXPECT_THAT(Pixel(10), IsColor({50, 0, 0}));
    // Fog takes the floor halfway to blue, from {100, 100, 0} to {50, 50, 128}. The sky has no fog
    // in it; its 50 comes from the tint.
    EXPECT_THAT(Pixel(), IsColor({50, 50, 128}));
}

TEST_F(SceneDrawing, TheToonShaderShowsEachOfItsProperties) {
    AddFlatCamera("backgroundColor: '#0000FF'");
    Environment::Current().ambientColor = Color::White();
    Material& material = MaterialOf(AddShape("Sphere", "Toon",
                                             "properties: {_BaseColor: '#640000', _RimPower: 0, "
                                             "_OutlineSize: 400, _OutlineColor: '#FFFFFF'}"));
    // Keeps the starting state, to which the material returns before each row, so that one row's
    // colours do not reach the next.
    const auto plain = material.Clone();
    const auto ramp = std::make_shared<Texture>(Bitmap(128, 1, {0, 100, 0}));
    EXPECT_THAT(Pixel(120), IsColor(kWhite)) << "the outline";

    struct Case {
        std::function<void()> change;
        int x;
        Color32 expected;
    };
    // Pixel 100 is the middle of the sphere, 119 lies just inside its edge and 120 just outside,
    // where the outline or else the blue background shows. The base red of 100 comes out as 90
    // here. Emission and gradient need their keyword as well; the colour or texture alone changes
    // nothing. At a power of 30 the rim light is gone in the middle and strong at the edge.
    const Case cases[] = {
        {[] {}, 100, {90, 0, 0}},
        {[&] { material.SetPassEnabled("Outline", false); }, 120, kBlue},
        {[&] { material.SetFloat("_OutlineSize", 0.0f); }, 120, kBlue},
        {[&] {
             material.SetColor("_EmissionColor", {0, 1, 0});
         },
         100,
         {90, 0, 0}},
        {[&] {
             material.SetColor("_EmissionColor", {0, 1, 0}), material.SetKeyword("_EMISSION", true);
         },
         100,
         {90, 255, 0}},
        {[&] {
             material.SetColor("_RimColor", {0, 1, 0}), material.SetFloat("_RimPower", 30.0f);
         },
         100,
         {90, 0, 0}},
        {[&] {
             material.SetColor("_RimColor", {0, 9, 0}), material.SetFloat("_RimPower", 30.0f);
         },
         119,
         {90, 255, 0}},
        {[&] {
             material.SetColor("_IncColor", {0, 1, 0, 1});
         },
         119,
         {90, 255, 0}},
        {[&] { material.SetTexture("_GradientTex", ramp); }, 100, {90, 0, 0}},
        {[&] {
             material.SetTexture("_GradientTex", ramp), material.SetKeyword("USE_GRADIENT_MAP_HDTV", true);
         },
         100,
         {0, 90, 0}}};
    for (const Case& row : cases) {
        material.CopyPropertiesFrom(*plain);
        row.change();
        EXPECT_THAT(Pixel(row.x), IsColor(row.expected)) << "row " << &row - cases;
    }
}

TEST_F(SceneDrawing, WhatMayChangeInPlayIsCompiledAtTheFirstDrawing) {
    AddFlatCamera();
    // HAS_Extra is not set by hand: it is defined while _Extra holds a texture. Where both names
    // are defined, the order of the #if lets GREEN win.
    const auto shader = Shader::FromYaml(R"(
name: Switching
include: Shaders/Surface.shader
properties: {_Extra: {texture: ~}}
switched: [GREEN, HAS_Extra]
passes:
  - vertex: |
      void main() { PlaceVertex(); }
    fragment: |
      void main() {
      #if defined(GREEN)
          Finish(vec4(0.0, 1.0, 0.0, 1.0));
      #elif defined(HAS_Extra)
          Finish(texture(_Extra, vec2(0.5)));
      #else
          Finish(vec4(1.0, 0.0, 0.0, 1.0));
      #endif
      }
)");
    const auto node = AddShape("Quad", "Unlit");
    const auto material = std::make_shared<Material>(shader);
    material->SetTexture("_Extra", std::make_shared<Texture>(Bitmap(1, 1, {0, 0, 255})));
    node->GetComponent<Renderer>()->SetMaterial(material);
    EXPECT_THAT(Pixel(), IsColor(kBlue));

    // Each change in play takes a program that the first drawing compiled: the keyword comes, the texture
    // goes.
    const size_t compiled = Device::Get().ProgramCount();
    material->SetKeyword("GREEN", true);
    EXPECT_THAT(Pixel(), IsColor(kGreen));
    material->SetKeyword("GREEN", false);
    material->SetTexture("_Extra", nullptr);
    EXPECT_THAT(Pixel(), IsColor(kRed));
    EXPECT_EQ(Device::Get().ProgramCount(), compiled);
}

TEST_F(SceneDrawing, ATextureOffsetPicksAnotherTile) {
    Bitmap atlas(2, 1, kRed);
    atlas.At(1, 0) = kGreen;
    AddFile("Atlas.png", atlas.ToPng(), "{filter: Point, wrap: Repeat}");
    AddFlatCamera();
    const auto face =
        AddShape("Quad", "Unlit", "properties: {_MainTex: Atlas.png, _MainTex_ST: [0.5, 1, 0, 0]}");
    EXPECT_THAT(Pixel(115), IsColor(kRed));
    // The scale of 0.5 shows one half of the atlas at a time. Of the offset of 1.5, Repeat wraps
    // the whole tile away, and the remaining half leads from red to green.
    MaterialOf(face).SetTextureOffset("_MainTex", {1.5f, 1.0f});
    EXPECT_THAT(Pixel(115), IsColor(kGreen));
}

TEST_F(SceneDrawing, OwnMaterialsAreCopiedOnceAndLeaveOtherRenderersAlone) {
    const auto node = AddShape("Quad", "Toon", "name: MAT_EYE");
    const auto renderer = node->GetComponent<Renderer>();
    // Has to be fetched before GetMaterial, which puts the copy in the shared material's place.
    const auto shared = renderer->SharedMaterial();
    const auto own = renderer->GetMaterial();
    own->SetFloat("_RimPower", 9.0f);
    // The shader has no such property, and setting it must not create one.
    own->SetFloat("_Unknown", 1.0f);

    EXPECT_EQ(renderer->Materials().at(0), own);
    EXPECT_EQ(own->Name(), "MAT_EYE");
    EXPECT_NE(shared->GetFloat("_RimPower"), 9.0f);
    EXPECT_TRUE(own->HasFloat("_RimPower") && !own->HasColor("_RimPower") && !own->HasProperty("_Unknown"));
    EXPECT_NE(node->Clone()->GetComponent<Renderer>()->GetMaterial(), own);

    // A material handed over by code is used as it is, so GetMaterial makes no copy this time.
    renderer->SetMaterials({shared});
    EXPECT_EQ(renderer->GetMaterial(), shared);
}

TEST_F(SceneDrawing, WhatIsMissingOrDamagedIsReportedAndDrawnAsAPlaceholder) {
    AddDocument("Shaders/Broken.shader", "{passes: [{vertex: 'void main() {', fragment: nonsense}]}");
    // The magic word is right and the rest is not, so the damage lies behind the first four bytes.
    AddFile("Cut.glb", "glTF and no more");
    AddFlatCamera();
    AddShape("Quad", "Broken", "", "position: [-6, 0, 0]");
    AddShape("Quad", "Absent", "properties: {_Any: 1}");
    Spawn("{name: Model, position: [6, 0, 0], MeshRenderer: {mesh: 'Cut.glb#Body'}}");

    for (const int x : {40, 100, 160}) EXPECT_THAT(Pixel(x), IsColor(kMagenta)) << x;
    EXPECT_EQ(m_Log.Take("Broken"), 1);
    EXPECT_EQ(m_Log.Take("Absent"), 1);
    EXPECT_GE(m_Log.Take("Cut.glb"), 1);
}

TEST_F(SceneDrawing, EveryPostEffectCompilesAndShadersAreFoundByName) {
    RenderPipeline::Get().WarmUp();
    EXPECT_EQ(m_Log.Take("shader"), 0);
    // Compares pointers: the search by name and the load by path must lead to the same object.
    EXPECT_EQ(Shader::Find("Toon"), AssetLibrary::Get().Load<Shader>("Shaders/Toon.shader"));
}

/// One triangle from x = 1 to 5 that faces +z, bound to a bone at x = 1 which "Raise" turns upright.
Bytes FlagModel(int vertexCount = 3) {
    // clang-format off
    const float numbers[] = {1, -1, 0, 5, 0, 0, 1, 1, 0,                           // Positions.
                             1, 0,  0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1,     // The bind pose.
                             0, 1,                                                 // Times.
                             0, 0,  0, 1, 0, 0, 0.70710678f, 0.70710678f};         // Rotations.
    // clang-format on
    std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"name": "Cloth", "mesh": 0, "skin": 0}, {"name": "Pole", "children": [2]},
                  {"name": "Hinge", "translation": [1, 0, 0]}],
        "meshes": [{"name": "Cloth", "primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
        "materials": [{"name": "Silk"}], "skins": [{"joints": [2], "inverseBindMatrices": 1}],
        "animations": [{"name": "Raise", "extras": {"loop": true}, "samplers": [{"input": 2, "output": 3}],
                        "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}]}],
        "buffers": [{"byteLength": 140}], "bufferViews": [{"buffer": 0, "byteLength": 140}], "accessors": [)";
    // The offsets follow the array above: positions take 36 bytes, the matrix 64, the times 8 and
    // the rotations 32, which makes 140. vertexCount changes the count that is declared for the
    // positions but not the data, so a larger one claims bytes that do not exist.
    std::string accessors;
    for (const auto& [offset, count, type] :
         {std::tuple{0, vertexCount, "VEC3"}, {36, 1, "MAT4"}, {100, 2, "SCALAR"}, {108, 2, "VEC4"}}) {
        accessors += fmt::format(
            R"({}{{"bufferView": 0, "componentType": 5126, "byteOffset": {}, "count": {}, "type": "{}"}})",
            accessors.empty() ? "" : ",", offset, count, type);
    }
    json += accessors + "]}";
    // Chunks in a binary glTF file end on a multiple of four bytes, and JSON is filled up with
    // spaces: 1001 bytes become 1004. The 140 bytes of numbers need no filling.
    json.resize((json.size() + 3) / 4 * 4, ' ');

    const auto word = [](size_t value) { return Bytes(reinterpret_cast<const char*>(&value), 4); };
    // BIN needs its length spelled out, because its fourth byte is a zero, at which a plain
    // literal would end.
    const Bytes chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) + Bytes("BIN\0", 4) +
                         Bytes(reinterpret_cast<const char*>(numbers), sizeof numbers);
    // The total includes the 12 bytes of this header.
    return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
}

TEST_F(SceneDrawing, AModelIsMirroredOnImportAndPosedByItsMotion) {
    AddFile("Models/Flag.glb", FlagModel());
    // The model names its material Silk and gives it no colour; the red comes from this file
    // beside it.
    AddDocument("Models/Silk.material",
                "{shader: Shaders/Unlit.shader, properties: {_BaseColor: '#FF0000'}}");
    AddFile("Flag.template", ModelDocument("Models/Flag.glb", FlagModel()).ToBinary());
    const auto flag = AssetLibrary::Get().Load<Template>("Flag.template")->Instantiate();
    const auto camera = AddFlatCamera();
    // The import mirrors x and leaves the front facing +z, so the camera goes to that side and
    // looks back. From there -x lies to the right.
    camera->Node()->SetPosition({0.0f, 0.0f, 10.0f});
    camera->Node()->SetEuler({0.0f, 180.0f, 0.0f});

    // Seen from its front, it looks as it does in any glTF viewer.
    EXPECT_EQ(flag->Find("Pole/Hinge")->Position(), Vector3(-1, 0, 0));
    // Pixel 135 is 3.5 units right of the middle, within the flag's 1 to 5. The point (110, 75) is
    // 1 to the right and 2.5 up, right above the hinge, where the flag stands once it is raised.
    EXPECT_THAT(Pixel(135, 50), IsColor(kRed));
    EXPECT_THAT(Pixel(110, 75), IsColor(kBlack));

    const auto motion = AssetLibrary::Get().Load<AnimationClip>("Models/Flag.glb#Raise");
    EXPECT_TRUE(motion->IsLooping());
    const auto animation = flag->AddComponent<SimpleAnimation>();
    animation->AddState("Raise", motion);
    animation->Play("Raise");
    // The motion lasts one second and loops, so a full second could lead back to its start; at
    // 0.99 the flag is almost upright.
    animation->Advance(0.99f);
    EXPECT_THAT(Pixel(135, 50), IsColor(kBlack));
    EXPECT_THAT(Pixel(110, 75), IsColor(kRed));
}

TEST_F(SceneDrawing, AModelThatReachesPastItsDataIsRefused) {
    // 3000 positions of 12 bytes need 36000 bytes, and the buffer holds 140.
    AddFile("Long.glb", FlagModel(3000));
    EXPECT_TRUE(AssetLibrary::Get().LoadAll("Long.glb").empty());
    EXPECT_EQ(m_Log.Take("Long.glb"), 1);
    // The cut falls inside the JSON. Used directly, ModelDocument throws, whereas the library logs
    // the error and returns nothing.
    EXPECT_THROW(ModelDocument("Cut.glb", FlagModel().substr(0, 200)), DataError);
}

}  // namespace
