#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

/// One quad of four given vertices. With fewer it draws nothing.
class DynamicVertexImage : public engine::Graphic {
public:
    static void Reflect(engine::Type<DynamicVertexImage>& type);

    /// A list that is all but the stored one is ignored.
    void SetVertex(std::span<const engine::UiVertex> vtx);
    std::shared_ptr<engine::Texture> MainTexture() const override { return ImageSrc; }

    std::shared_ptr<engine::Texture> ImageSrc;

private:
    void PopulateMesh(engine::MeshBuilder& mesh) override;

    std::vector<engine::UiVertex> VertexList;
};
