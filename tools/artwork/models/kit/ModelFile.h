#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "kit/Mesh.h"

namespace tinygltf {
class Model;
}

namespace models {

/// Every bone's place relative to its parent.
using Frame = PerBone<Placement>;

/// The name of the material that the faces of one finish use, such as "vega_MAT_EYE".
std::string MaterialName(std::string_view model, Finish finish);

/// Builds a binary glTF file. It takes the engine's axes and mirrors them into glTF's.
class ModelFile {
public:
    static constexpr int kTopLevel = -1;

    /// `name` starts the names of the materials.
    explicit ModelFile(std::string name);
    ~ModelFile();

    /// Returns the node's index. The nodes that AddSkeleton made have the indices of their bones.
    int AddNode(const std::string& name, int parent = kTopLevel, const Placement& placement = {});
    int AddRigid(const std::string& name, const Mesh& mesh, int parent = kTopLevel,
                 const Placement& placement = {});
    /// Must come first. The model stands in the pose `rest` while no motion plays.
    void AddSkeleton(const Skeleton& skeleton, const Frame& rest);
    void AddSkinned(const std::string& name, const Mesh& mesh);
    /// `frames` are evenly spaced and include both ends.
    void AddMotion(const std::string& name, float seconds, bool loops, std::span<const Frame> frames);

    /// The finishes that the meshes use.
    const std::vector<Finish>& Finishes() const { return m_Finishes; }
    engine::Bytes ToBytes() const;

private:
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType);
    int AddMesh(const std::string& name, const Mesh& mesh, bool skinned);
    int MaterialOf(Finish finish);

    std::string m_Name;
    std::vector<Finish> m_Finishes;
    std::unique_ptr<tinygltf::Model> m_Model;
};

}  // namespace models
