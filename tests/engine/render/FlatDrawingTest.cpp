/*
 * Draws flat rectangles through cameras, render textures and the screen itself, then compares
 * single pixels. Sketch objects supply the painting and stay in effect while they are in scope, so
 * the order in which they are made and the cameras they name decide what ends up on top. Later
 * tests cover when frames are drawn at all, how pictures become sprites, and how temporary
 * textures are reused. Coordinates start at the bottom left of a 200 x 100 screen.
 */
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTest.h"
#include "engine/render/Sprite.h"

using namespace engine;
using namespace test;

namespace {

using FlatDrawing = RenderTest;

/// Red and green in the bottom row, blue and half-transparent white above them.
Bitmap FourColors() {
    Bitmap bitmap(2, 2);
    // Pixels are stored from the bottom row up, so the first two colours form the bottom row.
    std::ranges::copy(std::array{kRed, kGreen, kBlue, Color32{255, 255, 255, 128}}, bitmap.Pixels().begin());
    return bitmap;
}

auto Fill(Rect place, Color32 color) {
    // Place and colour are captured by value, since the function runs long after Fill has
    // returned.
    return [=](Batch& batch) { batch.AddRect(nullptr, place, color); };
}

TEST_F(FlatDrawing, StackedCamerasPaintInListOrderBelowTheScreensPainters) {
    const auto base = AddCamera("clearMode: SolidColor, backgroundColor: '#0000FF'");
    // The depths run against the list order on purpose: within a stack the list decides, not the
    // depth.
    const auto first = AddCamera("type: Overlay, depth: 9"), second = AddCamera("type: Overlay, depth: 1");
    const auto gone = AddCamera("type: Overlay"), unlisted = AddCamera("type: Overlay");
    base->Stack() = {first, gone, second};
    const Sketch top(nullptr, Fill({0, 0, 10, 100}, kWhite)), onSecond(second, Fill({0, 0, 40, 100}, kGreen));
    // The sketch with order 1 is made first, so magenta lands above red by its order and not by
    // its age.
    const Sketch late(first, Fill({0, 0, 60, 100}, kMagenta), 1), early(first, Fill({0, 0, 80, 100}, kRed));
    const Sketch onUnlisted(unlisted, Fill({0, 0, 200, 100}, kWhite));
    // The destroyed camera is still in the stack's list, and drawing has to pass over it.
    gone->Node()->DestroyNow();

    const Bitmap picture = Screen::Capture();
    // The strips all start at x = 0 and grow wider from top to bottom, so each x sees a different
    // uppermost one: 50 is past the green strip's 40 but inside the magenta strip's 60.
    for (const auto& [x, color] :
         {std::pair{5, kWhite}, {30, kGreen}, {50, kMagenta}, {70, kRed}, {90, kBlue}}) {
        EXPECT_THAT(picture.At(x, 50), IsColor(color)) << x;
    }

    second->SetEnabled(false);
    EXPECT_THAT(Pixel(30), IsColor(kMagenta));
    // Switching off the base takes its overlays with it, while the painter of the whole screen
    // still paints.
    base->Node()->SetActive(false);
    EXPECT_THAT(Pixel(30), IsColor(kBlack));
    EXPECT_THAT(Pixel(5), IsColor(kWhite));
}

TEST_F(FlatDrawing, TexturesStandUprightAndAreTintedBlendedAndClipped) {
    Texture texture(FourColors());
    // Point filtering turns the four pixels into flat blocks of 50 x 50, with no mixed colours
    // near the sampled places.
    texture.SetFilter(TextureFilter::Point);
    const Sketch sketch(nullptr, [&](Batch& batch) {
        batch.AddRect(&texture, {0, 0, 100, 100});
        batch.SetScissor(Rect{100, 0, 75, 40});
        batch.AddRect(&texture, {100, 0, 100, 100}, {255, 128, 255, 128});
        // Without this the scissor would still hold and cut away the green square at the origin.
        batch.ResetState();
        batch.SetBlend(BlendMode::Additive);
        batch.AddRect(nullptr, {0, 0, 10, 10}, kGreen);
    });

    const Bitmap picture = Screen::Capture();
    // The tint's alpha of 128 halves red to 128. Green is halved twice, by the tint's green and
    // its alpha, to 64. The scissor ends before x = 175 and y = 40, and green added to red at (5,
    // 5) gives yellow.
    const std::tuple<int, int, Color32> expected[] = {
        {25, 25, kRed},         {75, 25, kGreen},      {25, 75, kBlue},   {75, 75, {128, 128, 128}},
        {125, 39, {128, 0, 0}}, {174, 25, {0, 64, 0}}, {175, 25, kBlack}, {125, 40, kBlack},
        {5, 5, {255, 255, 0}}};
    for (const auto& [x, y, color] : expected)
        EXPECT_THAT(picture.At(x, y), IsColor(color)) << x << ", " << y;

    texture.SetRegion({1, 0}, Bitmap(1, 1, kMagenta));
    EXPECT_THAT(Pixel(75, 25), IsColor(kMagenta));
    const uint8_t rows[] = {0, 255, 0, 0, 9, 9, 9, 9, 0, 0, 255, 0};
    // Rows are 8 bytes apart, so the four nines are padding, and the second row, starting at byte
    // 8, becomes the bottom one. Its fourth byte is 0, yet the pixel shows as opaque blue.
    texture.SetOpaquePixels(rows, {1, 2}, 8, RowOrder::TopFirst);
    EXPECT_THAT(Pixel(25, 25), IsColor(kBlue));
    texture.Release();
    EXPECT_THAT(Pixel(25, 25), IsColor(kBlack));
}

TEST_F(FlatDrawing, ABatchDropsOnlyWhatIsReallyCovered) {
    const Texture seeThrough(FourColors());
    const Rect all{0, 0, 200, 100};
    // The flag says whether the paint hides the whole target. One missing column, an alpha of 254,
    // a texture with transparent pixels, a scissor or additive blending is enough to say no.
    const std::pair<std::function<void(Batch&)>, bool> cases[] = {
        {Fill(all, kRed), true},
        {Fill({-50, -50, 400, 400}, kRed), true},
        {Fill({0, 0, 199, 100}, kRed), false},
        {Fill(all, {255, 0, 0, 254}), false},
        {[&](Batch& b) { b.AddRect(&seeThrough, all); }, false},
        {[&](Batch& b) {
             b.SetScissor(Rect{0, 0, 9, 9}), b.AddRect(nullptr, all);
         },
         false},
        {[&](Batch& b) { b.SetBlend(BlendMode::Additive), b.AddRect(nullptr, all); }, false}};
    for (const auto& [paint, covers] : cases) {
        Batch batch({200, 100});
        // One rectangle with a texture and one without cannot share a draw, so a count of 1 means
        // that both were dropped.
        batch.AddRect(&seeThrough, {0, 0, 5, 5});
        batch.AddRect(nullptr, {0, 0, 5, 5});
        paint(batch);
        EXPECT_EQ(batch.CoversTarget(), covers);
        EXPECT_EQ(batch.DrawCount() == 1, covers);
    }

    const auto base = AddCamera(""), overlay = AddCamera("type: Overlay");
    base->Stack() = {overlay};
    const Sketch below(base, Fill({0, 0, 50, 50}, kGreen)), cover(overlay, Fill(all, kRed));
    const Sketch above(overlay, Fill({0, 0, 10, 10}, kBlue));
    EXPECT_THAT(Pixel(25, 25), IsColor(kRed));
    EXPECT_THAT(Pixel(5, 5), IsColor(kBlue));
}

TEST_F(FlatDrawing, ATargetTextureKeepsItsTransparencyAndIsDrawnBeforeTheScreen) {
    // By depth this camera would come first, but the texture it shows has to be finished before it
    // draws.
    const auto screen = AddCamera("depth: -5, backgroundColor: '#0000FF'");
    const auto offscreen = AddCamera("backgroundColor: '#00000000', targetTexture: {size: [20, 20]}");
    const Sketch inside(offscreen, Fill({0, 0, 20, 10}, {255, 0, 0, 128}));
    const Sketch shown(screen, [&](Batch& b) {
        b.AddRect(offscreen->TargetTexture().get(), {0, 0, 100, 100});
    });

    // Red at alpha 128 over blue gives 128 red and 127 blue. The upper half of the texture is
    // clear and lets the blue through.
    EXPECT_THAT(Pixel(50, 20), IsColor({128, 0, 127}));
    EXPECT_THAT(Pixel(50, 80), IsColor(kBlue));
    EXPECT_THAT(offscreen->TargetTexture()->ReadPixels().At(5, 5), IsColor({255, 0, 0, 128}));
}

TEST_F(FlatDrawing, BaseCamerasDrawByDepthInsideTheirViewports) {
    const auto inset = AddCamera("depth: 1, clearMode: DepthOnly, viewport: [0.5, 0.5, 0.5, 0.5]");
    AddCamera("backgroundColor: '#0000FF'");
    // The rectangle is placed in the viewport's own pixels, so it starts at x = 100 on the screen.
    // Its height of 500 is cut off at the viewport.
    const Sketch sketch(inset, Fill({0, 0, 50, 500}, kRed));

    EXPECT_THAT(Pixel(125, 75), IsColor(kRed));
    EXPECT_THAT(Pixel(175, 75), IsColor(kBlue));
    EXPECT_THAT(Pixel(125, 25), IsColor(kBlue));
}

TEST_F(FlatDrawing, FramesAreDrawnOnlyWhenAskedFor) {
    int draws = 0;
    const Sketch sketch(nullptr, [&](Batch& batch) { ++draws, batch.AddRect(nullptr, {0, 0, 9, 9}, kRed); });
    Step(3);
    EXPECT_EQ(draws, 0);
    Screen::RequestDraw();
    // One request is good for one drawing, however many steps follow. Saving a screenshot asks for
    // one as well.
    Step(3);
    EXPECT_EQ(draws, 1);

    Screen::SaveScreenshot(m_DataFolder / "shot.png");
    Step(3);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(Bitmap::Decode(*ReadFile(m_DataFolder / "shot.png")).At(3, 3), kRed);
}

TEST_F(FlatDrawing, APictureGivesSpritesInItsOwnUnits) {
    AddFile("Sheet.png", Bitmap(64, 32, kRed).ToPng(),
            "{scale: 2, border: [1, 2, 3, 4], wrap: Repeat, sprites: {corner: [8, 0, 8, 4]}}");
    const auto whole = AssetLibrary::Get().Load<Sprite>("Sheet.png");
    const auto corner = AssetLibrary::Get().Load<Sprite>("Sheet.png#corner");

    EXPECT_EQ(whole->Size(), Vector2(32, 16));
    EXPECT_EQ(whole->Border(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(whole->GetTexture()->Wrap(), TextureWrap::Repeat);
    EXPECT_EQ(corner->GetTexture(), whole->GetTexture());
    // The scale of 2 turns [8, 0, 8, 4] into 16 x 8 pixels at x = 16, so u is 16 / 64 = 0.25. The
    // rectangle counts from the top and v from the bottom, hence 1 - 8 / 32 = 0.75.
    EXPECT_EQ(corner->UvRect(), (Rect{0.25f, 0.75f, 0.25f, 0.25f}));
}

TEST_F(FlatDrawing, ADamagedPictureIsReportedAndShownAsAPlaceholder) {
    AddFile("Cut.png", Bitmap(64, 32, kRed).ToPng().substr(0, 50));
    // A damaged picture still loads as a magenta texture, so whoever uses it need not handle null.
    EXPECT_EQ(AssetLibrary::Get().Load<Texture>("Cut.png")->ReadPixels().At(0, 0), kMagenta);
    EXPECT_EQ(m_Log.Take("Cut.png"), 1);
}

TEST_F(FlatDrawing, ATemporaryTextureIsLentAgainOnlyOnceItIsDropped) {
    auto first = RenderTexture::Temporary({320, 180});
    const RenderTexture* address = first.get();
    EXPECT_NE(RenderTexture::Temporary({320, 180}).get(), address);
    first.reset();
    // The freed texture does not serve a request whose second argument differs. The address is
    // just compared, never followed.
    EXPECT_NE(RenderTexture::Temporary({320, 180}, 24).get(), address);
    EXPECT_EQ(RenderTexture::Temporary({320, 180}).get(), address);
}

}  // namespace
