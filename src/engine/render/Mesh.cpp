/*
 * Fills a mesh with a built-in shape, scales it and fits its bounds. The shape helpers append to
 * the mesh's lists and count their indices from the vertices already there. The bounds come last
 * because they depend on the final positions.
 */
#include "engine/render/Mesh.h"

#include "engine/scene/Reflect.h"

namespace engine {
namespace {

enum class Shape { Quad, Cube, Sphere };

/// A unit square that faces -z before it is turned.
void AddFace(Mesh& mesh, Quaternion turn, float distance) {
    const auto corner = [&](float u, float v) {
        return Vertex{turn * Vector3(u - 0.5f, v - 0.5f, -distance), turn * -kForward, {u, v}, {u, v}};
    };
    mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void AddCube(Mesh& mesh) {
    // Four turns give the sides and two tilts the ends. Faces share no vertices, 24 in all, so
    // each keeps its own flat normal.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) AddFace(mesh, AngleAxis(yaw, kUp), 0.5f);
    for (const float pitch : {90.0f, -90.0f}) AddFace(mesh, AngleAxis(pitch, kRight), 0.5f);
}

void AddSphere(Mesh& mesh) {
    constexpr uint32_t kColumns = 40, kRows = 20;
    for (uint32_t row = 0; row <= kRows; ++row) {
        // Both loops run one past the last cell, which makes 41 by 21 vertices. The first and last
        // columns coincide in space but need uv.x 0 and 1.
        for (uint32_t column = 0; column <= kColumns; ++column) {
            const Vector2 uv(static_cast<float>(column) / kColumns, static_cast<float>(row) / kRows);
            const Vector3 normal = FromEuler({90.0f - uv.y * 180.0f, uv.x * -360.0f, 0.0f}) * kForward;
            const auto here = static_cast<uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back({normal * 0.5f, normal, uv, uv});
            // The last row and column only close the cells before them.
            if (row == kRows || column == kColumns) continue;
            // The next row starts 41 vertices on, so the first cell gives 0, 41, 42, 42, 1, 0.
            const uint32_t above = here + kColumns + 1;
            mesh.indices.insert(mesh.indices.end(), {here, above, above + 1, above + 1, here + 1, here});
        }
    }
}

}  // namespace

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 center = matrix * Vector4(Center(), 1.0f);
    const Vector3 half = (max - min) * 0.5f;
    Vector3 reach(0.0f);
    // Summing the absolute columns gives the box around the turned box. A unit cube turned by 45
    // degrees about z reaches 0.5 * 0.707 twice, so 0.707 along x and y.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

void Mesh::ReadData(const Data& data, LoadContext& context) {
    data.AllowOnly({"shape", "size"});
    switch (ReadAs<Shape>(data["shape"], context)) {
        case Shape::Quad: AddFace(*this, kNoRotation, 0.0f); break;
        case Shape::Cube: AddCube(*this); break;
        case Shape::Sphere: AddSphere(*this); break;
    }
    if (const Data* written = data.Find("size")) {
        const Vector3 size = ReadAs<Vector3>(*written, context);
        for (Vertex& vertex : vertices) {
            vertex.position *= size;
            // Dividing by the size keeps normals at right angles to a stretched surface; the lower
            // limit avoids a division by zero.
            vertex.normal = Normalized(vertex.normal / glm::max(size, 1e-4f));
        }
    }
    UpdateBounds();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

// Leaves bindPoses and bounds as they are; the bounds follow at the next UpdateBounds.
void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    parts.clear();
    skin.clear();
}

void Mesh::UpdateBounds() {
    // Starts at a vertex, since starting at zero would pull the origin into the box.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
}

}  // namespace engine
