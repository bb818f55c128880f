/*
 * Writes the node tree of a glTF model as nested Data: name, pose, a renderer where the node has a
 * mesh, then the children. GltfFile has to parse and check the file first, because AddChildren
 * recurses without checks of its own and relies on finding a tree with unique names. Meshes,
 * materials and bones are written as references, not as contents.
 */
#include "engine/render/gltf/ModelDocument.h"

#include "engine/assets/Asset.h"
#include "engine/render/gltf/GltfFile.h"

namespace engine {
namespace {

Data ToData(Vector3 vector) {
    const auto number = [](float value) { return Data::Scalar(fmt::format("{}", value)); };
    return Data::List({number(vector.x), number(vector.y), number(vector.z)});
}

template <class V>
V ToVector(const std::vector<double>& numbers, V fallback) {
    // A property that the node leaves out is an empty list here, and so yields the fallback.
    if (std::ssize(numbers) != V::length()) return fallback;
    for (int i = 0; i < V::length(); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

void AddPose(Data& node, const tinygltf::Node& source) {
    Vector3 position = GltfFile::Mirrored(ToVector(source.translation, Vector3(0.0f)));
    Quaternion rotation =
        GltfFile::MirroredRotation(ToVector(source.rotation, Vector4(0.0f, 0.0f, 0.0f, 1.0f)));
    Vector3 scale = ToVector(source.scale, Vector3(1.0f));
    // A matrix replaces the three separate values. It is stored column by column, so number 13
    // goes to matrix[3][1], the y of the position.
    if (source.matrix.size() == 16) {
        Matrix4 matrix;
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(source.matrix[i]);
        matrix = GltfFile::Mirrored(matrix);
        position = matrix[3];
        for (int axis = 0; axis < 3; ++axis) scale[axis] = glm::length(Vector3(matrix[axis]));
        // Lengths are never negative, so a mirroring matrix shows only in its determinant. The
        // sign goes to x, the one axis that the rotation below does not read.
        if (glm::determinant(matrix) < 0.0f) scale.x = -scale.x;
        rotation = LookRotation(matrix[2], matrix[1]);
    }
    node.Set("position", ToData(position));
    node.Set("rotation", ToData(ToEuler(rotation)));
    node.Set("scale", ToData(scale));
}

void AddRenderer(Data& node, const GltfFile& file, int index, const std::string& assetPath) {
    const tinygltf::Model& model = file.Model();
    const tinygltf::Node& source = model.nodes[index];
    const tinygltf::Mesh& mesh = model.meshes.at(source.mesh);
    // Keeps the slash: "Models/Hero.glb" gives "Models/". Without a slash, npos + 1 wraps to 0 and
    // the folder is empty.
    const std::string folder = assetPath.substr(0, assetPath.rfind('/') + 1);

    Data renderer;
    renderer.Set("mesh", Data::Scalar(assetPath + '#' + mesh.name));
    Data& materials = renderer.Set("materials", Data::List());
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        // A primitive without a material still adds an empty entry, which keeps the list in step
        // with the primitives.
        const int material = primitive.material;
        materials.Append(
            material < 0 ? Data() : Data::Scalar(folder + model.materials.at(material).name + ".material"));
    }
    if (source.skin >= 0) {
        // Bone paths start at the renderer's node: one step up for the node itself and one for
        // each slash. From "Body/Cape", the joint "Hips" is "../../Hips".
        std::string toRoot = "../";
        for (const char c : file.PathOf(index)) toRoot += c == '/' ? "../" : "";
        Data& bones = renderer.Set("bones", Data::List());
        for (const int joint : model.skins.at(source.skin).joints)
            bones.Append(Data::Scalar(toRoot + file.PathOf(joint)));
    }
    node.Set(source.skin >= 0 ? "SkinnedMeshRenderer" : "MeshRenderer", std::move(renderer));
}

void AddChildren(Data& parent, const GltfFile& file, const std::vector<int>& indices,
                 const std::string& assetPath) {
    if (indices.empty()) return;
    Data children;
    for (const int index : indices) {
        const tinygltf::Node& source = file.Model().nodes[index];
        Data node;
        node.Set("name", Data::Scalar(source.name));
        AddPose(node, source);
        if (source.mesh >= 0) AddRenderer(node, file, index, assetPath);
        AddChildren(node, file, source.children, assetPath);
        children.Append(std::move(node));
    }
    parent.Set("children", std::move(children));
}

void SetPlaces(Data& data, const std::shared_ptr<const std::string>& file) {
    data.SetPlace(file, 1);
    for (Data& child : data.Children()) SetPlaces(child, file);
}

}  // namespace

Data ModelDocument(const std::string& assetPath, std::string_view glb) {
    Data root;
    root.Set("name", Data::Scalar(std::string(AssetNameOf(assetPath))));
    try {
        const GltfFile file(glb);
        AddChildren(root, file, file.Roots(), assetPath);
    } catch (const std::exception& error) {
        // Index errors from at() end up here too, and gain the asset's path.
        throw DataError(fmt::format("{}: {}", assetPath, error.what()));
    }
    // Comes last, since it reaches only the entries that exist by now.
    SetPlaces(root, std::make_shared<std::string>(assetPath));
    return root;
}

}  // namespace engine
