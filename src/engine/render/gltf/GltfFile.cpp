/*
 * Parses a binary glTF model from memory and gives out its numbers and node paths in checked form.
 * The constructor settles all names: meshes first, then NameNodes walks down from the scene's
 * roots and fills m_Paths by node index. Numbers checks and decodes one accessor, and Vectors
 * spreads its result over four components. Failures leave as exceptions, so a constructed object
 * has a proper tree below its roots.
 */
#include "engine/render/gltf/GltfFile.h"

#include <cstring>

#include "engine/base/Text.h"

namespace engine {
namespace {

// Bounds the recursion of NameNodes. The roots are at depth 0.
constexpr int kDeepestNode = 256;

// Replaces characters such as '/', which divides node paths, and '#', which sets a mesh name apart
// from its file. Empty names and those made only of dots become "Unnamed", since ".." means the
// parent in a path. Three siblings called "Arm" become "Arm", "Arm_2" and "Arm_3".
std::string UniqueName(std::string name, std::set<std::string>& taken) {
    std::ranges::replace_if(
        name, [](char c) { return c == '/' || c == ':' || c == '$' || c == '#'; }, '_');
    if (name.find_first_not_of('.') == name.npos) name = "Unnamed";
    std::string unique = name;
    for (int n = 2; !taken.insert(unique).second; ++n) unique = fmt::format("{}_{}", name, n);
    return unique;
}

template <class T>
float ReadComponent(const unsigned char* at, bool normalized) {
    T value;
    // Copied bytewise, because the data need not be aligned for T.
    std::memcpy(&value, at, sizeof value);
    if (!normalized || std::is_floating_point_v<T>) return static_cast<float>(value);
    // Signed types reach one further down than up: -128 / 127 is about -1.008, which is raised to
    // -1.
    return std::max(static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max()), -1.0f);
}

auto ReaderFor(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadComponent<int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadComponent<uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadComponent<int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadComponent<uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadComponent<uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadComponent<float>;
        default: throw std::runtime_error("an accessor has an unknown kind of number");
    }
}

}  // namespace

GltfFile::GltfFile(std::string_view glb) {
    tinygltf::TinyGLTF loader;
    // Pictures come with the materials, and a model may not name other files.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    loader.SetFsCallbacks({});
    std::string error, warning;
    if (!loader.LoadBinaryFromMemory(&m_Model, &error, &warning,
                                     reinterpret_cast<const unsigned char*>(glb.data()),
                                     static_cast<unsigned>(glb.size()))) {
        throw std::runtime_error(fmt::format("it is no glTF model: {}", Trim(error)));
    }

    std::set<std::string> taken;
    for (tinygltf::Mesh& mesh : m_Model.meshes) mesh.name = UniqueName(mesh.name, taken);
    // The default scene is -1 when the file names none; the first one is taken then.
    if (!m_Model.scenes.empty()) m_Roots = m_Model.scenes.at(std::max(m_Model.defaultScene, 0)).nodes;
    m_Paths.resize(m_Model.nodes.size());
    NameNodes(m_Roots, "", 0);
}

void GltfFile::NameNodes(const std::vector<int>& siblings, const std::string& prefix, int depth) {
    std::set<std::string> taken;
    for (const int index : siblings) {
        // A filled path means that the node was reached before, through a second parent or a
        // cycle. This also checks the index for the lines below.
        if (!m_Paths.at(index).empty() || depth > kDeepestNode)
            throw std::runtime_error("its nodes are no tree");
        tinygltf::Node& node = m_Model.nodes[index];
        node.name = UniqueName(node.name, taken);
        m_Paths[index] = prefix + node.name;
        NameNodes(node.children, m_Paths[index] + '/', depth + 1);
    }
}

std::vector<float> GltfFile::Numbers(int index, int width) const {
    const tinygltf::Accessor& accessor = m_Model.accessors.at(index);
    if (accessor.sparse.isSparse) throw std::runtime_error("sparse accessors cannot be read");
    if (tinygltf::GetNumComponentsInType(accessor.type) != width) {
        throw std::runtime_error("an accessor has elements of the wrong size");
    }
    const auto read = ReaderFor(accessor.componentType);
    const tinygltf::BufferView& view = m_Model.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = m_Model.buffers.at(view.buffer).data;
    const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // A stride of 0 means tightly packed: three floats take 12 bytes.
    const size_t stride = view.byteStride != 0 ? view.byteStride : size * width;
    const size_t start = view.byteOffset + accessor.byteOffset;
    // Must come before the check below, where count - 1 would wrap around.
    if (accessor.count == 0) return {};
    // Each number is compared alone first, so that a huge offset cannot wrap the sum. The last
    // element needs its own size but no full stride: two of 12 bytes at stride 16 need 28.
    if (std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > bytes.size() ||
        start + (accessor.count - 1) * stride + size * width > bytes.size()) {
        throw std::runtime_error("an accessor reaches past its buffer");
    }

    std::vector<float> numbers;
    numbers.reserve(accessor.count * width);
    for (size_t element = 0; element < accessor.count; ++element) {
        for (int i = 0; i < width; ++i) {
            numbers.push_back(read(&bytes[start + element * stride + i * size], accessor.normalized));
        }
    }
    return numbers;
}

std::vector<Vector4> GltfFile::Vectors(int accessor) const {
    // A 4x4 matrix has 16 components, clamped to 4 here, so Numbers refuses it for the mismatch.
    const int width = std::clamp(tinygltf::GetNumComponentsInType(m_Model.accessors.at(accessor).type), 1, 4);
    const std::vector<float> numbers = Numbers(accessor, width);
    std::vector<Vector4> vectors(numbers.size() / width, Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    for (size_t i = 0; i < numbers.size(); ++i) vectors[i / width][static_cast<int>(i % width)] = numbers[i];
    return vectors;
}

// Mirrors on both sides: into glTF's axes, through the matrix, and back. A translation of (2, 3,
// 4) becomes (-2, 3, 4).
Matrix4 GltfFile::Mirrored(const Matrix4& matrix) {
    Matrix4 mirror(1.0f);
    mirror[0][0] = -1.0f;
    return mirror * matrix * mirror;
}

}  // namespace engine
