/*
 * Runs the camera texture on three kinds of source: a film file, a still picture and the simulated
 * card deck, then tests the barcode reader on altered photos of a card. Frames arrive as the
 * engine is stepped, so each test opens a device, steps and then looks at the frame or its count.
 * The deck is driven by key presses, and decoding its picture tells which card shows its code.
 */
#include <random>

#include "engine/base/Settings.h"
#include "engine/device/BarcodeReader.h"
#include "engine/device/CameraDeck.h"
#include "engine/device/CameraTexture.h"
#include "engine/device/Input.h"
#include "support/EngineTest.h"
#include "support/Media.h"
#include "support/Pictures.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Cameras : public test::EngineTest {
protected:
    // The size and rate are a request; the film test shows that a file's own size takes
    // precedence.
    static CameraTexture Open(const std::string& device) { return CameraTexture(device, {1280, 720}, 15); }
};

TEST_F(Cameras, AFilmPlaysUprightAtItsOwnSizeAndRepeats) {
    const std::string file = m_DataFolder / "film.mkv";
    Settings::Set("CAMERA", file);
    // The setting names a file that doesn't exist yet, so no device is listed. It appears as soon
    // as the file is there, without setting it again.
    EXPECT_THAT(CameraTexture::Devices(), ElementsAre());
    WriteFile(file, test::Film(5));
    EXPECT_THAT(CameraTexture::Devices(), ElementsAre(file));

    const CameraTexture camera = Open(file);
    EXPECT_TRUE(camera.Frame().IsEmpty());
    Step(13);
    EXPECT_EQ(camera.FrameCount(), 12u);
    const Bitmap& frame = camera.Frame();
    EXPECT_EQ(frame.Width(), frame.Height());
    // Looking for red at one end of the left edge and green at the other reveals a picture that is
    // upside down.
    EXPECT_GT(frame.At(0, frame.Height() - 1).r, 200);
    EXPECT_GT(frame.At(0, 0).g, 200);
}

TEST_F(Cameras, AStillArrivesOnceAndABrokenFileIsReportedOnce) {
    WriteFile(m_DataFolder / "broken.png", "no picture");
    const CameraTexture still = Open(CameraDeck::PictureOf("OR1001"));
    const CameraTexture broken = Open(m_DataFolder / "broken.png");
    Step(20);
    EXPECT_EQ(still.FrameCount(), 1u);
    EXPECT_EQ(BarcodeReader().Decode(still.Frame()), "OR1001");
    EXPECT_EQ(broken.FrameCount(), 0u);
    // The broken file stays open for all twenty frames, so a report for each attempt would be
    // counted here.
    EXPECT_EQ(m_Log.Take("broken.png"), 1);
}

TEST_F(Cameras, TheDeckShowsABarcodeOnlyOnceItsCardIsTurnedOver) {
    const CameraTexture deck = Open(CameraDeck::kDeviceName);
    // Presses the keys one by one with two frames after each, so that the deck has handled a key
    // before the next arrives, and reads the code from the final picture.
    const auto after = [&](std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            InputFeed::PressKey(key);
            Step(2);
        }
        return BarcodeReader().Decode(deck.Frame()).value_or("nothing");
    };
    EXPECT_EQ(after({Key::W, Key::W, Key::W}), "nothing");
    EXPECT_EQ(after({Key::E}), "OR1003");
    EXPECT_EQ(after({Key::Q}), "nothing");
    // Back from the first card to the last, whichever that is, and on again to the first.
    const std::string last = after({Key::I, Key::I, Key::P});
    EXPECT_NE(last, "OR1001");
    EXPECT_NE(last, "nothing");
    EXPECT_EQ(after({Key::O, Key::P}), "OR1001");
    // The picture is saved for viewing when the environment names a folder; the checks don't
    // depend on it.
    if (const char* folder = std::getenv("CARDBINDER_SHOTS"))
        deck.Frame().SavePng(std::string(folder) + "/deck.png");
    EXPECT_EQ(after({Key::Backspace}), "nothing");
}

TEST_F(Cameras, ACodeIsReadTiltedSmallDimAndNoisyButNotOnEnd) {
    const Bitmap card = Bitmap::Decode(ReadFile(CameraDeck::PictureOf("OR2007")).value());
    const struct {
        float degrees, zoom, contrast, noise;
        bool isRead;
    } cases[] = {{0, 1, 1, 0, true},        {180, 1, 1, 0, true},    {12, 0.9f, 1, 4, true},
                 {3, 0.75f, 0.8f, 3, true}, {-5, 1, 0.4f, 10, true}, {90, 1, 1, 0, false}};
    BarcodeReader reader;
    // The fixed seed repeats the same random sequence in each run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (const auto& [degrees, zoom, contrast, noise, isRead] : cases) {
        Bitmap photo(card.Width(), card.Height());
        const Vector2 middle = Vector2(card.Size()) / 2.0f;
        // The rotation maps photo pixels back to card pixels, hence the division: at zoom 0.75,
        // one step in the photo covers 1.33 card pixels and the card looks smaller.
        const float cos = std::cos(glm::radians(degrees)) / zoom,
                    sin = std::sin(glm::radians(degrees)) / zoom;
        // A noise of 4 spreads the grain from -8 to 8, twice the number in the table.
        std::uniform_real_distribution<float> grain(-2 * noise, 2 * noise);
        for (int y = 0; y < photo.Height(); ++y) {
            for (int x = 0; x < photo.Width(); ++x) {
                const float dx = x - middle.x, dy = y - middle.y;
                // Fetching a source for each photo pixel leaves no holes, and clamping repeats the
                // card's edge where the turned photo reaches beyond it.
                const int fromX = std::clamp<int>(middle.x + dx * cos - dy * sin, 0, card.Width() - 1);
                const int fromY = std::clamp<int>(middle.y + dx * sin + dy * cos, 0, card.Height() - 1);
                // The added 20 lifts the black level. At contrast 0.4, black becomes 20 and white
                // 255 * 0.4 + 20 = 122, before grain of up to 20 either way.
                const auto grey =
                    std::clamp<int>(card.At(fromX, fromY).g * contrast + 20 + grain(random), 0, 255);
                photo.At(x, y) = {uint8_t(grey), uint8_t(grey), uint8_t(grey), 255};
            }
        }
        EXPECT_EQ(reader.Decode(photo).value_or(""), isRead ? "OR2007" : "") << degrees << " degrees";
    }
    EXPECT_FALSE(reader.Decode(Bitmap()));
}

}  // namespace
}  // namespace engine
