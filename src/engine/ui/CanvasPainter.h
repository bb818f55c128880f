#pragma once

#include "engine/render/Painter.h"

namespace engine {

class Canvas;
struct CanvasItem;

/// Draws a root canvas. It leaves out what is transparent, clipped away or covered, and brings graphics of
/// one texture together where that does not change the picture.
class CanvasPainter final : public Painter {
public:
    explicit CanvasPainter(const Canvas& canvas);
    ~CanvasPainter() override;

    bool PaintsFor(const Camera* camera) const override;
    int PaintOrder() const override;
    void Paint(Batch& batch, const Camera* camera) override;

private:
    struct Piece;

    /// Adds the item's piece, unless nothing of it can be seen.
    void Prepare(const CanvasItem& item, float canvasScale, const Rect& target, std::vector<Rect>& covers);
    void Submit(Batch& batch, const Piece& piece);

    const Canvas& m_Canvas;
    std::vector<Piece>
        m_Pieces;  ///< Those of the last frame; they keep their textures alive until it is drawn.
    std::vector<BatchVertex> m_Vertices;
};

}  // namespace engine
