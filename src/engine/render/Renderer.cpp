/*
 * Gives cameras the meshes to draw and keeps the materials for them. m_Materials is the list in
 * use, and m_Own marks the entries that Materials() need not clone; the setters keep the two in
 * step. Animated values read the list as it stands but write through Materials(), so the first
 * write makes the copies. Prepare hands out a mesh with its transform, and the skinned kind first
 * poses the vertices on the CPU.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Active.h"

namespace engine {

void Renderer::Reflect(Type<Renderer>& type) {
    type.Property("materials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials);
    type.Field("renderingLayerMask", &Renderer::m_RenderingLayerMask);
    type.Field("sortingOrder", &Renderer::m_SortingOrder);
    type.Field("priority", &Renderer::m_Priority);
    type.Field("lightMapIndex", &Renderer::m_LightMapIndex);
    type.Field("lightMapScaleOffset", &Renderer::m_LightMapScaleOffset);
    type.Field("castShadows", &Renderer::m_CastShadows);
    type.Field("receiveShadows", &Renderer::m_ReceiveShadows);
}

void Renderer::SetSharedMaterials(MaterialList materials) {
    m_Materials = std::move(materials);
    // Own materials that left the list are forgotten, and those still in it keep their mark, so
    // they are not cloned again.
    std::erase_if(m_Own, [this](const auto& own) { return std::ranges::count(m_Materials, own) == 0; });
}

const MaterialList& Renderer::Materials() {
    for (std::shared_ptr<Material>& material : m_Materials) {
        // A shared material that fills two slots gets a separate clone for each, since only the
        // clones enter m_Own. Null slots stay null.
        if (!material || std::ranges::count(m_Own, material) != 0) continue;
        material = material->Clone();
        m_Own.push_back(material);
    }
    return m_Materials;
}

void Renderer::SetMaterials(MaterialList materials) {
    m_Own = materials;
    m_Materials = std::move(materials);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    MaterialList materials = m_Materials;
    // An empty list grows to one slot, so that materials[0] exists.
    materials.resize(std::max<size_t>(materials.size(), 1));
    materials[0] = material;
    // The pruning in SetSharedMaterials keeps this entry because slot 0 already holds it, and
    // drops the replaced one unless another slot still has it.
    m_Own.push_back(std::move(material));
    SetSharedMaterials(std::move(materials));
}

std::optional<AnimatedValue> Renderer::FindAnimatedValue(std::string_view name) {
    constexpr std::string_view kPrefix = "material.";
    if (!name.starts_with(kPrefix)) return std::nullopt;
    const std::string property(name.substr(kPrefix.size()));
    // "material._MainTex_ST" leaves "_MainTex_ST", which stands for the tiling (x, y) and offset
    // (z, w) of "_MainTex". HasProperty is not asked for such names, so the first material that is
    // not null answers.
    const bool isPlacement = property.ends_with("_ST");
    const auto has = [=](const auto& material) {
        return material && (isPlacement || material->HasProperty(property));
    };
    const auto first = std::ranges::find_if(m_Materials, has);
    if (first == m_Materials.end()) return std::nullopt;

    // Searches again at each call, because the list may have changed since. Both closures hold a
    // bare pointer to the renderer and must not outlive it.
    const auto get = [=, this] {
        const auto found = std::ranges::find_if(m_Materials, has);
        if (found == m_Materials.end()) return Vector4(0.0f);
        if (!isPlacement) return (*found)->GetVector(property);
        const std::string texture = property.substr(0, property.rfind('_'));
        return Vector4((*found)->TextureTiling(texture), (*found)->TextureOffset(texture));
    };
    const auto set = [=, this](Vector4 value) {
        for (const std::shared_ptr<Material>& material : Materials()) {
            if (has(material)) material->SetVector(property, value);
        }
    };
    return AnimatedValue{(*first)->HasFloat(property) ? 1 : 4, get, set};
}

void Renderer::OnEnable() {
    Active<Renderer>::Join(this);
}

void Renderer::OnDisable() {
    Active<Renderer>::Leave(this);
}

void MeshRenderer::StoredMesh::ReadData(const Data& data, LoadContext& context) {
    std::shared_ptr<Mesh>& mesh = *this;
    ReadValue(mesh, data, context);
    // Null data means that no mesh was asked for, so only a named mesh that came out null turns
    // into the cube.
    if (!mesh && !data.IsNull()) ReadValue(mesh, Data::FromYaml("{shape: Cube}", "the placeholder"), context);
}

void MeshRenderer::Reflect(Type<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::m_Mesh);
}

Renderer::Geometry MeshRenderer::Prepare(const Camera&) {
    return {m_Mesh.get(), Node()->LocalToWorld()};
}

void SkinnedMeshRenderer::Reflect(Type<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>();
    type.Field("bones", &SkinnedMeshRenderer::m_Bones);
    type.Field("updateWhenOffscreen", &SkinnedMeshRenderer::m_UpdateWhenOffscreen);
}

// Posing here is done once for all passes, and is far cheaper than a software renderer's vertex shader.
Renderer::Geometry SkinnedMeshRenderer::Prepare(const Camera& camera) {
    const Mesh* mesh = GetMesh().get();
    // Posing needs bind poses and one skin entry for each vertex; a mesh without them is drawn
    // rigidly at the node.
    if (!mesh || mesh->bindPoses.empty() || mesh->skin.size() != mesh->vertices.size()) {
        return MeshRenderer::Prepare(camera);
    }

    // Bones that are null or beyond the end of m_Bones keep the node's own transform.
    std::vector<Matrix4> bones(mesh->bindPoses.size(), Node()->LocalToWorld());
    for (size_t i = 0; i < std::min(bones.size(), m_Bones.size()); ++i) {
        if (m_Bones[i]) bones[i] = m_Bones[i]->LocalToWorld() * mesh->bindPoses[i];
    }

    m_Posed.vertices = mesh->vertices;
    // The indices are copied afresh each time, or the swap below would undo itself at every second
    // call.
    m_Posed.indices = mesh->indices;
    m_Posed.parts = mesh->parts;
    for (size_t i = 0; i < m_Posed.vertices.size(); ++i) {
        Vertex& vertex = m_Posed.vertices[i];
        const Mesh::BoneWeights& skin = mesh->skin[i];
        Vector4 axes[4]{};
        for (int k = 0; k < 4; ++k) {
            if (skin.weights[k] == 0.0f) continue;
            const Matrix4& bone = bones.at(skin.bones[k]);
            // Sums the weighted matrix columns. Bones moved to x = 4 and x = 8 with weights 0.75
            // and 0.25 give axes[3].x = 3 + 2 = 5.
            for (int axis = 0; axis < 4; ++axis) axes[axis] += bone[axis] * skin.weights[k];
        }
        const auto turned = [&axes](Vector3 v) { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; };
        vertex.position = turned(vertex.position) + axes[3];
        vertex.normal = turned(vertex.normal);
    }
    // A mirroring transform reverses the winding, which would turn front faces into back faces.
    // Swapping two corners, 0 1 2 into 1 0 2, restores it; the first bone decides for the whole
    // mesh.
    if (glm::determinant(bones[0]) < 0.0f) {
        for (size_t i = 0; i + 2 < m_Posed.indices.size(); i += 3)
            std::swap(m_Posed.indices[i], m_Posed.indices[i + 1]);
    }
    m_Posed.UpdateBounds();
    // The vertices are already in world space, so toWorld stays the identity.
    return {&m_Posed};
}

}  // namespace engine
