/*
 * Offers the player's picture as static calls whose state lives in the RenderPipeline service, so
 * settings and requests made here wait there until it draws.
 */
#include "engine/render/Screen.h"

#include "engine/device/GlContext.h"
#include "engine/render/Device.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Engine.h"

namespace engine {

Vector2Int Screen::Size() {
    // Without a pipeline the default of 1280 by 720 is given.
    const RenderPipeline* pipeline = Engine::FindService<RenderPipeline>();
    return pipeline ? pipeline->m_ScreenSize : kDefaultSize;
}

void Screen::SetSize(Vector2Int size) {
    // Each side is at least 1, so 0 by 600 becomes 1 by 600.
    RenderPipeline::Get().m_ScreenSize = glm::max(size, 1);
}

void Screen::SetDrawing(bool drawing) {
    RenderPipeline::Get().m_Drawing = drawing;
}

bool Screen::IsDrawing() {
    return RenderPipeline::Get().m_Drawing;
}

void Screen::RequestDraw() {
    RenderPipeline::Get().m_DrawRequested = true;
}

Bitmap Screen::Capture() {
    RenderPipeline& pipeline = RenderPipeline::Get();
    // A second capture of a picture that is still current reads it without drawing again.
    if (!pipeline.m_ScreenIsCurrent) pipeline.DrawFrame();
    Bitmap picture = Device::Get().Read(pipeline.ScreenTarget());
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

void Screen::SaveScreenshot(std::filesystem::path file) {
    RenderPipeline::Get().m_Screenshots.push_back(std::move(file));
}

void Screen::Finish() {
    // Without a GL context there is no drawing to wait for.
    if (GlContext::Exists()) Device::Get().Finish();
}

}  // namespace engine
