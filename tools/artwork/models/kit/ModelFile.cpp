/*
 * Collects meshes, a skeleton and motions in a glTF model held in memory and writes it out as one
 * binary file. Bulk data goes through AddAccessor, which appends it to a single buffer and returns
 * the index by which the rest of the model refers to it. A mesh becomes one primitive for each
 * finish, while paint colours go into the vertices, so a few materials are enough. The parts find
 * each other by index, so the skeleton has to be added before other nodes: skinned meshes use skin
 * 0, and motions take a bone's number for the index of its node.
 */
#include "kit/ModelFile.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <sstream>

namespace models {
namespace {

using engine::Vector4;

constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;

// Positions and normals both change the sign of x, which swaps the handedness of the axes.
Vector3 Mirrored(Vector3 v) {
    return {-v.x, v.y, v.z};
}

// Mirroring x keeps turns about x and reverses those about y and z. A quarter turn about y, (0,
// 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71). The result has w last, as glTF stores it.
Vector4 Mirrored(Quaternion q) {
    return {q.x, -q.y, -q.z, q.w};
}

/// The vertex streams of the faces that share one material.
struct Streams {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<Vector4> colors, weights;
    std::vector<glm::u8vec4> joints;
    std::vector<uint16_t> indices;
    // Finds the index already given to a mesh vertex in a certain colour. A vertex between a red
    // and a blue face is stored twice, because the colour is part of the stored vertex.
    std::map<std::tuple<uint32_t, float, float, float>, uint16_t> known;

    void AddCorner(const Mesh& mesh, uint32_t corner, Vector3 color) {
        // Indices are 16 bits wide, so a vertex whose index would not fit must not be added. The
        // limit holds for each finish of a mesh separately.
        if (positions.size() > UINT16_MAX) throw std::runtime_error("A mesh has too many vertices");
        const auto [entry, isNew] = known.try_emplace({corner, color.r, color.g, color.b}, positions.size());
        indices.push_back(entry->second);
        if (!isNew) return;
        const Vertex& vertex = mesh.vertices[corner];
        positions.push_back(Mirrored(vertex.position));
        normals.push_back(Mirrored(vertex.normal));
        uvs.push_back(vertex.uv);
        // The tint works on the sRGB colour and may push it past 1: 0.8 times 1.5 gives 1.2, which
        // is cut to 1. Only then is it converted, since glTF expects linear vertex colours.
        colors.emplace_back(glm::convertSRGBToLinear(glm::clamp(color * vertex.tint, 0.0f, 1.0f)), 1.0f);
        joints.emplace_back();
        weights.emplace_back();
        for (int i = 0; i < 4; ++i) {
            const Weight& weight = vertex.weights[i];
            // Unused weights point at joint 0, as glTF asks, whatever bone the mesh names there.
            joints.back()[i] = weight.share > 0 ? static_cast<uint8_t>(weight.bone) : 0;
            weights.back()[i] = weight.share;
        }
    }
};

}  // namespace

std::string MaterialName(std::string_view model, Finish finish) {
    // The order has to match Finish, whose value is the index.
    constexpr const char* kNames[] = {"BODY", "METAL", "GLOW", "EYE", "FACE"};
    return fmt::format("{}_MAT_{}", model, kNames[static_cast<int>(finish)]);
}

ModelFile::ModelFile(std::string name)
    : m_Name(std::move(name)), m_Model(std::make_unique<tinygltf::Model>()) {
    m_Model->asset.version = "2.0";
    // AddAccessor writes to buffer 0 and AddNode to scene 0, so both have to exist from the start.
    m_Model->buffers.emplace_back();
    m_Model->scenes.emplace_back();
    m_Model->defaultScene = 0;
}

// Stands here because the header only declares tinygltf::Model, and unique_ptr needs the whole
// type to delete it.
ModelFile::~ModelFile() = default;

// Copies `values` byte for byte, so T must be laid out exactly as `type` and `componentType` say.
// Each call makes one view and one accessor.
template <class T>
int ModelFile::AddAccessor(const std::vector<T>& values, int type, int componentType) {
    std::vector<unsigned char>& data = m_Model->buffers[0].data;
    // Starts each view at a multiple of four, which glTF demands for floats. After three 16-bit
    // indices the buffer holds 6 bytes and grows to 8.
    data.resize((data.size() + 3) / 4 * 4);
    tinygltf::BufferView& view = m_Model->bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = m_Model->accessors.emplace_back();
    accessor.bufferView = static_cast<int>(m_Model->bufferViews.size()) - 1;
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.count = values.size();
    if constexpr (std::is_same_v<T, float>) {
        // Takes the first and last value as the bounds, so floats have to come in ascending order,
        // as the key times of a motion do.
        accessor.minValues = {values.front()};
        accessor.maxValues = {values.back()};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        // glTF requires bounds for positions. Other vectors get them too, and the list must not be
        // empty.
        Vector3 low = values[0], high = values[0];
        for (const Vector3 value : values) {
            low = glm::min(low, value);
            high = glm::max(high, value);
        }
        accessor.minValues = {low.x, low.y, low.z};
        accessor.maxValues = {high.x, high.y, high.z};
    }
    return static_cast<int>(m_Model->accessors.size()) - 1;
}

// The parent must have been added already, because the new index is entered in its list of
// children. Top-level nodes are listed in the scene instead.
int ModelFile::AddNode(const std::string& name, int parent, const Placement& placement) {
    const int index = static_cast<int>(m_Model->nodes.size());
    tinygltf::Node& node = m_Model->nodes.emplace_back();
    const Vector3 position = Mirrored(placement.position);
    const Vector4 rotation = Mirrored(placement.rotation);
    node.name = name;
    node.translation = {position.x, position.y, position.z};
    node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    (parent == kTopLevel ? m_Model->scenes[0].nodes : m_Model->nodes[parent].children).push_back(index);
    return index;
}

int ModelFile::AddRigid(const std::string& name, const Mesh& mesh, int parent, const Placement& placement) {
    const int node = AddNode(name, parent, placement);
    m_Model->nodes[node].mesh = AddMesh(name, mesh, false);
    return node;
}

// Adds the bones in the order of their numbers, so that bone and node indices agree if no node
// came before. A parent therefore needs a lower number than its children.
void ModelFile::AddSkeleton(const Skeleton& skeleton, const Frame& rest) {
    tinygltf::Skin skin;
    std::vector<engine::Matrix4> inverseBinds;
    for (int i = 0; i < kBoneCount; ++i) {
        const auto bone = static_cast<Bone>(i);
        const int parent = bone == Bone::Root ? kTopLevel : static_cast<int>(ParentOf(bone));
        skin.joints.push_back(AddNode(NameOf(bone), parent, rest[bone]));
        // Undoes a joint's place in the skeleton, not in `rest`. A shift is enough because the
        // joints have no rotation while the skin is bound.
        inverseBinds.push_back(glm::translate(engine::Matrix4(1.0f), -Mirrored(skeleton.joints[bone])));
    }
    skin.skeleton = 0;
    skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4, kFloat);
    m_Model->skins.push_back(skin);
}

// The node stays at the top level, since the joints and not the node's parents move a skinned
// mesh. AddSkeleton must have made skin 0.
void ModelFile::AddSkinned(const std::string& name, const Mesh& mesh) {
    const int node = AddNode(name);
    m_Model->nodes[node].mesh = AddMesh(name, mesh, true);
    m_Model->nodes[node].skin = 0;
}

// Finishes and materials grow together, so a finish has the same index in both lists. A material
// is made when a mesh first needs it, and later meshes share it.
int ModelFile::MaterialOf(Finish finish) {
    if (std::ranges::count(m_Finishes, finish) == 0) {
        m_Finishes.push_back(finish);
        m_Model->materials.emplace_back().name = MaterialName(m_Name, finish);
    }
    return static_cast<int>(std::ranges::find(m_Finishes, finish) - m_Finishes.begin());
}

int ModelFile::AddMesh(const std::string& name, const Mesh& mesh, bool skinned) {
    // The map sorts by finish, so the order of the primitives does not depend on the order of the
    // triangles.
    std::map<Finish, Streams> byFinish;
    for (const Triangle& triangle : mesh.triangles) {
        // Mirroring turns a triangle over, so its corners go in backwards.
        for (int i = 2; i >= 0; --i) {
            byFinish[triangle.paint.finish].AddCorner(mesh, triangle.corners[i], triangle.paint.color);
        }
    }
    tinygltf::Mesh result;
    result.name = name;
    for (const auto& [finish, streams] : byFinish) {
        tinygltf::Primitive& primitive = result.primitives.emplace_back();
        auto& attributes = primitive.attributes;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = MaterialOf(finish);
        primitive.indices =
            AddAccessor(streams.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        attributes["POSITION"] = AddAccessor(streams.positions, TINYGLTF_TYPE_VEC3, kFloat);
        attributes["NORMAL"] = AddAccessor(streams.normals, TINYGLTF_TYPE_VEC3, kFloat);
        attributes["TEXCOORD_0"] = AddAccessor(streams.uvs, TINYGLTF_TYPE_VEC2, kFloat);
        attributes["COLOR_0"] = AddAccessor(streams.colors, TINYGLTF_TYPE_VEC4, kFloat);
        if (!skinned) continue;
        attributes["JOINTS_0"] =
            AddAccessor(streams.joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        attributes["WEIGHTS_0"] = AddAccessor(streams.weights, TINYGLTF_TYPE_VEC4, kFloat);
    }
    m_Model->meshes.push_back(result);
    return static_cast<int>(m_Model->meshes.size()) - 1;
}

void ModelFile::AddMotion(const std::string& name, float seconds, bool loops, std::span<const Frame> frames) {
    tinygltf::Animation animation;
    animation.name = name;
    animation.extras = tinygltf::Value(tinygltf::Value::Object{{"loop", tinygltf::Value(loops)}});
    std::vector<float> times;
    // The last quotient is exactly 1, so the motion ends exactly at `seconds`. Five frames over 2
    // seconds give 0, 0.5, 1, 1.5 and 2. At least two frames are needed, as the divisor is one
    // less than their count.
    for (size_t i = 0; i < frames.size(); ++i) times.push_back(seconds * (float(i) / (frames.size() - 1)));
    const int input = AddAccessor(times, TINYGLTF_TYPE_SCALAR, kFloat);
    // Each channel gets its own sampler, but they share one list of times.
    const auto addChannel = [&](Bone bone, const char* path, int output) {
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = static_cast<int>(animation.samplers.size());
        channel.target_node = static_cast<int>(bone);
        channel.target_path = path;
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = input;
        sampler.output = output;
    };

    std::vector<Vector3> positions;
    // Only Center is moved. The other bones keep their offsets from the rest pose and just turn.
    for (const Frame& frame : frames) positions.push_back(Mirrored(frame[Bone::Center].position));
    addChannel(Bone::Center, "translation", AddAccessor(positions, TINYGLTF_TYPE_VEC3, kFloat));
    for (int i = static_cast<int>(Bone::Center); i < kBoneCount; ++i) {
        const auto bone = static_cast<Bone>(i);
        if (bone >= Bone::Plume1 && bone <= Bone::Plume3) continue;  // Springs swing these.
        std::vector<Vector4> rotations;
        for (const Frame& frame : frames) {
            const Vector4 rotation = Mirrored(frame[bone].rotation);
            // A quaternion and its negative mean the same rotation, but blending between opposite
            // signs goes the long way round. Each key is therefore compared with the one just
            // stored, after any flip of its own.
            const bool longWay = !rotations.empty() && glm::dot(rotation, rotations.back()) < 0;
            rotations.push_back(longWay ? -rotation : rotation);
        }
        addChannel(bone, "rotation", AddAccessor(rotations, TINYGLTF_TYPE_VEC4, kFloat));
    }
    m_Model->animations.push_back(animation);
}

// The last two arguments turn off pretty printing and choose the binary format.
engine::Bytes ModelFile::ToBytes() const {
    std::ostringstream stream;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(m_Model.get(), stream, false, true)) {
        throw std::runtime_error("Cannot write the model " + m_Name);
    }
    return std::move(stream).str();
}

}  // namespace models
