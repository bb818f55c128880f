#pragma once

#include "engine/render/RenderPass.h"

namespace engine {

/// The features that the application draws with (".asset"): `{type: RendererSettings, features: [...]}`.
class RendererSettings final : public Asset {
public:
    static void Reflect(Type<RendererSettings>& type);

    std::vector<std::shared_ptr<RenderFeature>> features;
};

/// Draws the cameras and painters in the Drawing stage of each frame; see Screen for when it does.
class RenderPipeline {
public:
    static RenderPipeline& Get();
    RenderPipeline();

    /// Calls the feature's Create. Features are asked for passes in the order in which they were added.
    void AddFeature(std::shared_ptr<RenderFeature> feature);
    /// Replaces the features by those of that RendererSettings asset.
    void LoadSettings(std::string_view path);
    const std::vector<std::shared_ptr<RenderFeature>>& Features() const { return m_Features; }

    /// Draws one base camera with its stack now, active or not, into its target texture.
    void Render(Camera& camera);
    /// Draws the whole frame now.
    void DrawFrame();
    /// Frames are drawn on the main thread, inside the frame, so no thread waits for another to present.
    static constexpr bool IsMultithreaded() { return false; }
    /// What was last drawn for the screen.
    RenderTexture& ScreenTarget();

    /// Has GL compile what may be needed all of a sudden: flat drawing, mipmaps, particles and post effects.
    /// A scene's own materials are compiled in its first frame, which is drawn also while a fade covers it.
    void WarmUp();
    /// WarmUp at the start of the second frame, so that the first one shows sooner. What the game shows
    /// first, its splash, covers the second.
    void WarmUpAfterFirstFrame() { m_WarmUpDue = true; }

private:
    friend class Screen;

    void Step();
    /// `hidden` says that something opaque will be painted over all of it.
    void DrawStack(Camera& base, bool hidden);
    void ClearStaleScreen();

    std::vector<std::shared_ptr<RenderFeature>> m_Features;
    std::shared_ptr<RenderTexture> m_ScreenTarget;
    std::vector<std::filesystem::path> m_Screenshots;
    Vector2Int m_ScreenSize;
    bool m_Drawing = false;
    bool m_DrawRequested = false;
    bool m_WarmUpDue = false;
    bool m_DrewFrame = false;
    bool m_ScreenIsCurrent = false;  ///< Whether the last Drawing stage drew.
    bool m_ScreenIsStale = false;    ///< While a frame is drawn: nothing has covered the previous one yet.
};

}  // namespace engine
