/*
 * Turns the meshes and animations of a glTF file into engine assets. Decode does all the parsing
 * and conversion, and the second function of ModelKind only unwraps the finished list. Positions,
 * normals, bind poses and the position and rotation tracks all go through GltfFile's mirroring;
 * they must keep doing so together, or skinned and animated meshes would no longer match their
 * bones. Within a mesh the bind poses are read first, because their presence decides whether
 * vertices get skin weights.
 */
#include "engine/render/ModelImport.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/gltf/GltfFile.h"

namespace engine {
namespace {

/// glTF's colours are linear, and the engine's are as they are shown.
Color ToShown(Vector4 linear) {
    // Colours brighter than white are scaled into 0 to 1 for the conversion and scaled back after
    // it. Linear (2, 1, 0) is divided by 2, becomes about (1, 0.735, 0) and ends as (2, 1.47, 0).
    // Alpha is not converted.
    const float overWhite = std::max({linear.r, linear.g, linear.b, 1.0f});
    return Color::From(Vector4(glm::convertLinearToSRGB(Vector3(linear) / overWhite) * overWhite, linear.a));
}

void AddVertices(Mesh& mesh, const GltfFile& file, const tinygltf::Primitive& primitive) {
    const size_t base = mesh.vertices.size();
    // The positions set the vertex count. Another attribute with fewer values makes values.at
    // throw.
    const size_t count = file.Vectors(primitive.attributes.at("POSITION")).size();
    mesh.vertices.resize(base + count);
    // Keeps skin as long as vertices. A primitive without joints or weights keeps the defaults,
    // which tie it wholly to bone 0.
    if (!mesh.bindPoses.empty()) mesh.skin.resize(base + count);

    const auto read = [&](const char* attribute, auto store) {
        const auto found = primitive.attributes.find(attribute);
        // An absent attribute leaves the defaults of Vertex in place.
        if (found == primitive.attributes.end()) return;
        const std::vector<Vector4> values = file.Vectors(found->second);
        for (size_t i = 0; i < count; ++i) store(base + i, values.at(i));
    };
    std::vector<Vertex>& vertices = mesh.vertices;
    read("POSITION", [&](size_t i, Vector4 v) { vertices[i].position = GltfFile::Mirrored(Vector3(v)); });
    read("NORMAL", [&](size_t i, Vector4 v) { vertices[i].normal = GltfFile::Mirrored(Vector3(v)); });
    // glTF counts v from the top of the image, so 0.25 becomes 0.75. The first set also serves as
    // light map coordinates until TEXCOORD_1, read after it, replaces them.
    read("TEXCOORD_0", [&](size_t i, Vector4 v) {
        vertices[i].uv = vertices[i].lightMapUv = {v.x, 1.0f - v.y};
    });
    read("TEXCOORD_1", [&](size_t i, Vector4 v) { vertices[i].lightMapUv = {v.x, 1.0f - v.y}; });
    read("COLOR_0", [&](size_t i, Vector4 v) { vertices[i].color = ToShown(v); });
    if (mesh.bindPoses.empty()) return;

    // The return above keeps this from subtracting 1 from an unsigned zero.
    const auto lastBone = static_cast<float>(mesh.bindPoses.size() - 1);
    // Clamping keeps each bone number within bindPoses.
    read("JOINTS_0", [&](size_t i, Vector4 v) { mesh.skin[i].bones = glm::clamp(v, 0.0f, lastBone); });
    read("WEIGHTS_0", [&](size_t i, Vector4 v) {
        // Weights are scaled to add up to 1, so (1, 1, 0, 0) becomes (0.5, 0.5, 0, 0). If the sum
        // is zero the default weights stay, which avoids a division by zero.
        if (const float sum = v.x + v.y + v.z + v.w; sum > 0.0f) mesh.skin[i].weights = v / sum;
    });
}

void AddPart(Mesh& mesh, const GltfFile& file, const tinygltf::Primitive& primitive) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
        throw std::runtime_error("only lists of triangles can be read");
    // A primitive's indices count from its own first vertex, so base is taken before its vertices
    // are added and is added to each index below.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    AddVertices(mesh, file, primitive);
    const auto vertexCount = static_cast<float>(mesh.vertices.size() - base);

    const std::vector<float> listed =
        primitive.indices >= 0 ? file.Numbers(primitive.indices, 1) : std::vector<float>();
    // An incomplete last triangle is dropped: 8 indices count as 6.
    const auto count = static_cast<uint32_t>(primitive.indices >= 0 ? listed.size() : vertexCount) / 3 * 3;
    mesh.parts.push_back({static_cast<uint32_t>(mesh.indices.size()), count});
    for (uint32_t i = 0; i < count; ++i) {
        // Each triangle is read backwards, to wind clockwise.
        const uint32_t place = i - i % 3 + (2 - i % 3);
        // For i of 3, 4 and 5, place is 5, 4 and 3. Without an index list the vertices are taken
        // in their stored order, so place is itself the index.
        const float index = listed.empty() ? static_cast<float>(place) : listed[place];
        // Written as a negated range test so that NaN is refused as well.
        if (!(index >= 0.0f && index < vertexCount)) throw std::runtime_error("an index names no vertex");
        mesh.indices.push_back(base + static_cast<uint32_t>(index));
    }
}

// The skin belongs to a node in glTF, not to the mesh, so it is taken from the first node that
// pairs this mesh with a skin. An empty result marks the mesh as not skinned.
std::vector<Matrix4> BindPoses(const GltfFile& file, int meshIndex) {
    const tinygltf::Model& model = file.Model();
    const auto user = std::ranges::find_if(
        model.nodes, [=](auto& node) { return node.mesh == meshIndex && node.skin >= 0; });
    if (user == model.nodes.end()) return {};

    const tinygltf::Skin& skin = model.skins.at(user->skin);
    std::vector<Matrix4> poses(skin.joints.size(), Matrix4(1.0f));
    // glTF lets a skin leave out these matrices, which then count as identity.
    if (skin.inverseBindMatrices < 0) return poses;
    const std::vector<float> numbers = file.Numbers(skin.inverseBindMatrices, 16);
    for (size_t i = 0; i < poses.size(); ++i)
        poses[i] = GltfFile::Mirrored(glm::make_mat4(&numbers.at(i * 16)));
    return poses;
}

std::shared_ptr<Mesh> ReadMesh(const GltfFile& file, int index) {
    const tinygltf::Mesh& source = file.Model().meshes[index];
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(source.name);
    mesh->bindPoses = BindPoses(file, index);
    for (const tinygltf::Primitive& primitive : source.primitives) AddPart(*mesh, file, primitive);
    mesh->UpdateBounds();
    return mesh;
}

/// A spline's keys are joined by straight lines.
template <class Convert>
auto ReadKeys(const GltfFile& file, const tinygltf::AnimationSampler& sampler, Convert convert) {
    const std::vector<float> times = file.Numbers(sampler.input, 1);
    const std::vector<Vector4> values = file.Vectors(sampler.output);
    // A cubic spline stores three values for each key: in-tangent, value and out-tangent. The
    // middle one is taken, so key 2 reads value 7.
    const bool spline = sampler.interpolation == "CUBICSPLINE";
    const Ease ease = sampler.interpolation == "STEP" ? Ease::Step : Ease::Linear;
    std::vector<Keyframe<decltype(convert(Vector4()))>> keys;
    for (size_t i = 0; i < times.size(); ++i)
        keys.push_back({times[i], convert(values.at(spline ? i * 3 + 1 : i)), ease});
    return keys;
}

std::shared_ptr<AnimationClip> ReadMotion(const GltfFile& file, const tinygltf::Animation& animation) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(animation.name);
    // glTF animations have no looping flag of their own, so it is read from "loop" in the extras;
    // without it the clip does not loop.
    clip->SetLooping(animation.extras.Has("loop") && animation.extras.Get("loop").Get<bool>());
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const std::string& node = file.PathOf(channel.target_node);
        const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
        // Tracks are addressed by node path, so a channel whose path is empty is skipped.
        if (node.empty()) continue;
        // Channels with other targets, such as morph weights, match no branch and are dropped.
        if (channel.target_path == "translation") {
            clip->AddPositionTrack(node,
                                   ReadKeys(file, sampler, [](Vector3 v) { return GltfFile::Mirrored(v); }));
        } else if (channel.target_path == "rotation") {
            clip->AddRotationTrack(node, ReadKeys(file, sampler, GltfFile::MirroredRotation));
        } else if (channel.target_path == "scale") {
            clip->AddScaleTrack(node, ReadKeys(file, sampler, [](Vector3 v) { return v; }));
        }
    }
    return clip;
}

std::any Decode(AssetFile& source) {
    const GltfFile file(source.bytes);
    AssetList assets;
    for (int i = 0; i < std::ssize(file.Model().meshes); ++i) assets.push_back(ReadMesh(file, i));
    for (const tinygltf::Animation& animation : file.Model().animations)
        assets.push_back(ReadMotion(file, animation));
    return assets;
}

}  // namespace

// The list travels between the two steps as std::any, so the type cast to here must stay the one
// that Decode returns.
AssetKind ModelKind() {
    return {Decode,
            [](AssetFile&, std::any& decoded) { return std::any_cast<AssetList>(std::move(decoded)); }};
}

}  // namespace engine
