/*
 * Keeps a copy of the given vertices and asks for a new mesh only when they differ noticeably.
 */
#include "ui2d/mesh/DynamicVertexImage.h"

#include <algorithm>

namespace {

bool IsAlike(const engine::UiVertex& a, const engine::UiVertex& b) {
    // Compares squared lengths, so the limit is a distance of 0.00001.
    const auto isTiny = [](auto difference) { return glm::dot(difference, difference) < 1e-10f; };
    return a.color == b.color && isTiny(a.position - b.position) && isTiny(a.uv - b.uv);
}

}  // namespace

void DynamicVertexImage::Reflect(engine::Type<DynamicVertexImage>& type) {
    type.Base<engine::Graphic>();
    type.Field("ImageSrc", &DynamicVertexImage::ImageSrc);
}

void DynamicVertexImage::SetVertex(std::span<const engine::UiVertex> vtx) {
    // The stored list stays as it is here, so slow drift adds up until it passes the limit.
    if (std::ranges::equal(VertexList, vtx, IsAlike)) return;
    VertexList.assign(vtx.begin(), vtx.end());
    SetVerticesDirty();
}

void DynamicVertexImage::PopulateMesh(engine::MeshBuilder& mesh) {
    mesh.Clear();
    if (VertexList.size() >= 4) mesh.AddQuad({VertexList[0], VertexList[1], VertexList[2], VertexList[3]});
}
