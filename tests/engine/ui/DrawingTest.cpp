/*
 * Draws pictures, text and canvases over a black background and compares single pixels of the
 * captured screen with expected colours. Draw() steps a frame and keeps the capture in m_Picture,
 * which Shows() reads, so it has to run again after each change that is to be seen. Where batching
 * or culling matters, DrawCount() paints the canvas into a batch of its own and counts the draws
 * instead.
 */
#include "UiTest.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Pictures.h"

using namespace engine;
using namespace test;

namespace {

constexpr Color32 kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255},
    kWhite{255, 255, 255};

class Drawing : public UiTest {
protected:
    // It fills the whole screen and is the first graphic of the canvas, so DrawCount() counts it
    // as well.
    Drawing() { Show("{rect: {anchor: stretch}, Image: {color: '#000000'}}"); }

    void Draw() {
        Step();
        m_Picture = Screen::Capture();
    }

    /// From the screen's middle.
    testing::AssertionResult Shows(int x, int y, Color32 wanted) const {
        const Color32 seen = m_Picture.At(m_Picture.Width() / 2 + x, m_Picture.Height() / 2 + y);
        // A small distance is let pass, to allow for rounding in blending.
        if (ColorDistance(seen, wanted) <= 3) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("({}, {}) is {} {} {}", x, y, seen.r, seen.g, seen.b);
    }

    int DrawCount() const {
        Batch batch(Screen::Size());
        CanvasPainter painter(*m_Canvas->GetComponent<Canvas>());
        painter.Paint(batch, nullptr);
        return batch.DrawCount();
    }

    Ref<SceneNode> ShowPicture(const std::shared_ptr<Texture>& texture, float x) {
        // Without a size of its own the picture is 100 units wide, which the tests count on when
        // they set pictures side by side.
        const Ref<SceneNode> node = Show(fmt::format("{{rect: {{position: [{}, 0]}}, RawImage: {{}}}}", x));
        node->GetComponent<RawImage>()->SetTexture(texture);
        return node;
    }

    Bitmap m_Picture;
};

TEST_F(Drawing, MasksIntersectAndGroupsMultiply) {
    // The outer mask spans -50 to 50 across and the inner one 0 to 100, so x from 0 to 49 remains.
    // The alphas give 0.5 * 0.5 = 0.25, and white at a quarter over black is 64.
    Show(R"(
        rect: {size: 100}
        RectMask: {}
        CanvasGroup: {alpha: 0.5}
        children:
          - rect: {size: 100, position: [50, 0]}
            RectMask: {}
            CanvasGroup: {alpha: 0.5}
            children: [{rect: {size: 400}, Image: {}}])");
    Draw();
    for (const int x : {0, 49}) EXPECT_TRUE(Shows(x, 49, {64, 64, 64}));
    // One pixel beyond each of the four edges of what remains.
    for (const auto& [x, y] : {std::pair(-1, 0), {50, 0}, {20, 50}, {20, -51}})
        EXPECT_TRUE(Shows(x, y, kBlack));
}

TEST_F(Drawing, ASlicedSpriteKeepsItsBorders) {
    // The green part leaves 4 red pixels on the left, 2 at the bottom, 2 on the right and 4 at the
    // top, matching the border given to the sprite.
    Bitmap pixels(12, 12, kRed);
    for (int y = 2; y < 8; ++y) {
        for (int x = 4; x < 10; ++x) pixels.At(x, y) = kGreen;
    }
    const auto texture = std::make_shared<Texture>(pixels);
    // Without blending between texels, the colour changes exactly at the border and can be tested
    // on both sides.
    texture->SetFilter(TextureFilter::Point);
    const Ref<Image> image = Show("{rect: {size: 200}, Image: {}}")->GetComponent<Image>();
    image->SetSprite(std::make_shared<Sprite>(texture, Rect{0, 0, 12, 12}, Vector4(4, 2, 2, 4)));
    Draw();
    // The image spans -100 to 99. Its borders keep their pixel widths, so red runs to -97 on the
    // left, from 98 on the right, to -99 at the bottom and from 96 at the top. The green points
    // below are the first ones inside.
    for (const auto& [x, y] : {std::pair(-97, 0), {98, 0}, {0, -99}, {0, 96}}) EXPECT_TRUE(Shows(x, y, kRed));
    for (const auto& [x, y] : {std::pair(-96, -98), {97, 95}}) EXPECT_TRUE(Shows(x, y, kGreen));
}

TEST_F(Drawing, AnEnvelopedSpriteCoversItsRectangleWithItsMiddle) {
    Bitmap pixels(4, 2, kGreen);
    for (int y = 0; y < 2; ++y) {
        pixels.At(0, y) = kRed;
        pixels.At(3, y) = kBlue;
    }
    const auto texture = std::make_shared<Texture>(pixels);
    texture->SetFilter(TextureFilter::Point);
    const Ref<Image> image =
        Show("{rect: {size: [200, 100]}, Image: {envelope: true}}")->GetComponent<Image>();
    image->SetSprite(std::make_shared<Sprite>(texture, Rect{0, 0, 4, 2}));
    // Of its own shape it is whole; square, it loses a column on each side; and without the flag it
    // stretches.
    const std::tuple<Vector2, bool, Color32, Color32> cases[] = {
        {{200, 100}, true, kRed, kBlue},
        {{100, 100}, true, kGreen, kGreen},
        {{100, 100}, false, kRed, kBlue},
    };
    for (const auto& [size, envelope, left, right] : cases) {
        image->GetRect().SetSize(size);
        image->SetEnvelope(envelope);
        Draw();
        // Two pixels inside the edge. In the square case the picture is 200 wide at a height of
        // 100, so 50 units, one column of its four, are cut off on either side.
        const int edge = static_cast<int>(size.x / 2) - 2;
        EXPECT_TRUE(Shows(-edge, 0, left)) << size.x << " " << envelope;
        EXPECT_TRUE(Shows(edge, 0, right)) << size.x << " " << envelope;
    }
}

TEST_F(Drawing, AKitPictureHasItsDrawnSizeWhateverItsRasterScale) {
    const Ref<Image> image =
        Show("{rect: {}, Image: {sprite: UI/ui_button_round.png}}")->GetComponent<Image>();
    // The size comes from the picture, in canvas units and not in the pixels of its raster.
    image->SetNativeSize();
    EXPECT_EQ(image->GetRect().Size(), Vector2(96));
}

TEST_F(Drawing, AFillShowsItsShare) {
    const Ref<Image> image =
        Show("{rect: {size: 200}, Image: {kind: Filled, fillAmount: 0.3}}")->GetComponent<Image>();
    // Each case has a point just inside the fill and one just outside. 0.3 of 200 is 60, so from
    // the left it ends at -40: pixel -41 is filled and -40 is not. The round fills start at the
    // top and turn by 0.3 * 360 = 108 degrees. Clockwise that ends 18 degrees below the right,
    // which at x = 95 is about y = -31.
    const std::tuple<Image::Fill, Vector2Int, Vector2Int> cases[] = {
        {Image::Fill::FromLeft, {-41, 0}, {-40, 0}},    {Image::Fill::FromRight, {40, 0}, {39, 0}},
        {Image::Fill::FromBottom, {0, -41}, {0, -40}},  {Image::Fill::FromTop, {0, 40}, {0, 39}},
        {Image::Fill::Clockwise, {95, -25}, {95, -36}}, {Image::Fill::Anticlockwise, {-97, 97}, {5, 90}},
    };
    for (const auto& [fill, inside, outside] : cases) {
        image->SetFill(fill);
        Draw();
        EXPECT_TRUE(Shows(inside.x, inside.y, kWhite)) << EnumName(fill);
        EXPECT_TRUE(Shows(outside.x, outside.y, kBlack)) << EnumName(fill);
    }
}

TEST_F(Drawing, PicturesShareDrawsOnlyWhereThatKeepsTheirOrder) {
    const auto red = std::make_shared<Texture>(Bitmap(1, 1, kRed)),
               blue = std::make_shared<Texture>(Bitmap(1, 1, kBlue));
    // The six lie edge to edge without overlapping, so all of one colour can be drawn together:
    // the background, the blues and the reds make three.
    for (int i = 0; i < 6; ++i) ShowPicture(i % 2 ? red : blue, i * 100.0f - 500.0f);
    EXPECT_EQ(DrawCount(), 3);

    // This one spans 0 to 100 and covers the right half of the last red picture. Joining the
    // earlier blues would put it beneath the red.
    ShowPicture(blue, 50);
    Draw();
    EXPECT_TRUE(Shows(-10, 0, kRed));
    EXPECT_TRUE(Shows(10, 0, kBlue));
}

TEST_F(Drawing, WhatIsBehindAnOpaqueGraphicIsLeftOut) {
    ShowPicture(std::make_shared<Texture>(Bitmap(1, 1, kRed)), 0);
    const Ref<Image> cover = Show("{rect: {size: 300}, Image: {}}")->GetComponent<Image>();
    EXPECT_EQ(DrawCount(), 2) << "the background and the cover";

    // A cover that lets light through must bring the picture behind it back: half white over red
    // gives 255, 128, 128.
    cover->SetAlpha(0.5f);
    Draw();
    EXPECT_TRUE(Shows(0, 0, {255, 128, 128}));
}

TEST_F(Drawing, ACameraCanvasIsDrawnByItsOwnCameraInPerspective) {
    // Its black background would cover what the cameras draw.
    m_Canvas->SetActive(false);
    // The second camera is an overlay that no base camera lists, so its red canvas must not
    // appear, although it has the highest sorting order.
    Spawn(R"(
        children:
          - {name: Base, Camera: {clearMode: SolidColor, backgroundColor: "#0000FF"}}
          - {name: Unlisted, Camera: {type: Overlay}}
          - Canvas: {renderMode: Camera, worldCamera: ../Base}
            children: [{rect: {size: 400}, rotation: [0, 60, 0], Image: {color: "#00FF00"}}]
          - Canvas: {renderMode: Camera, worldCamera: ../Unlisted, sortingOrder: 9}
            children: [{rect: {anchor: stretch}, Image: {color: "#FF0000"}}])");
    Draw();
    EXPECT_TRUE(Shows(0, 0, kGreen));
    // Drawn flat, the turned square would reach only 100 to each side (200 * cos 60) and 200 up.
    // The near edge goes beyond both, while the far one has shrunk so much that y = 190 is already
    // background.
    EXPECT_TRUE(Shows(130, 250, kGreen)) << "the near edge is the longer one";
    EXPECT_TRUE(Shows(-70, 190, kBlue));
}

TEST_F(Drawing, TextIsAsSharpOnALargeScreenAndWearsItsOutline) {
    // The offset of 0.3 keeps the glyph off whole pixels, so its edges do not fall neatly between
    // them.
    Show(
        "{rect: {position: [0.3, 0.3]}, Text: {text: <color=#00FF00>■</color>, fontSize: 60, outlineColor: "
        "'#FF0000', outlineWidth: 4}}");
    for (const int scale : {1, 3}) {
        Screen::SetSize(Screen::kDefaultSize * scale);
        Draw();
        int outline = 0, blurred = 0;
        // Walks right from the middle of the square, through its outline and into the background.
        // The outline grows with the scale, but the blurred pixels may not: at most one at each
        // side of the outline.
        for (int x = 0; x < 50 * scale; ++x) {
            outline += bool(Shows(x, 0, kRed));
            blurred += !Shows(x, 0, kRed) && !Shows(x, 0, kGreen) && !Shows(x, 0, kBlack);
        }
        EXPECT_TRUE(Shows(0, 0, kGreen));
        EXPECT_NEAR(outline, 4 * scale, 1);
        EXPECT_LE(blurred, 2);
    }
}

}  // namespace
