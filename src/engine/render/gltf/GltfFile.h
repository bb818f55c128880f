#pragma once

#include <tiny_gltf.h>

#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// A parsed ".glb" file, with the names and axes that the engine gives it. Every index is checked, and
/// whatever is wrong throws. Only the importer includes this.
class GltfFile {
public:
    explicit GltfFile(std::string_view glb);

    const tinygltf::Model& Model() const { return m_Model; }
    const std::vector<int>& Roots() const { return m_Roots; }
    /// From the model's root: "Hips/Spine". Names are made unique among siblings, and those of meshes in the
    /// file.
    const std::string& PathOf(int node) const { return m_Paths.at(node); }

    /// An accessor's elements as floats, `width` numbers each.
    std::vector<float> Numbers(int accessor, int width) const;
    /// The same for up to four numbers; those that an element lacks are 0, 0, 0 and 1.
    std::vector<Vector4> Vectors(int accessor) const;

    // glTF is right-handed; mirroring x makes it left-handed.
    static Vector3 Mirrored(Vector3 v) { return {-v.x, v.y, v.z}; }
    static Quaternion MirroredRotation(Vector4 xyzw) { return {xyzw.w, xyzw.x, -xyzw.y, -xyzw.z}; }
    static Matrix4 Mirrored(const Matrix4& matrix);

private:
    void NameNodes(const std::vector<int>& siblings, const std::string& prefix, int depth);

    tinygltf::Model m_Model;
    std::vector<int> m_Roots;
    std::vector<std::string> m_Paths;
};

}  // namespace engine
