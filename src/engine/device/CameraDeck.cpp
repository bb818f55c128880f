/*
 * Composes camera pictures from image files, chosen by keys or by Show. Open lists the deck and
 * returns a Source. On each poll the Source lets ReadKeys update the wanted view, and when that
 * differs from the last one submitted, a worker loads the files and pastes them into a frame. The
 * deck itself is touched only outside the worker, which gets copies.
 */
#include "engine/device/CameraDeck.h"

#include <algorithm>

#include "engine/base/Settings.h"
#include "engine/device/CameraSource.h"
#include "engine/device/Input.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct HandKeys {
    Key previous;
    Key next;
    Key turn;
};

// The legend, assets/game/layouts/deck-keys.svg, names these.
constexpr HandKeys kHandKeys[] = {{Key::Q, Key::W, Key::E}, {Key::I, Key::O, Key::P}};
constexpr Key kPutAwayKey = Key::Backspace;

fs::path PrintFolder() {
    return fs::path(Folders::Current().application) / "print";
}

fs::path DeckFolder() {
    return PrintFolder() / "deck";
}

Bitmap Load(const fs::path& file) {
    const std::optional<Bytes> bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error(file.string() + " cannot be read");
    return Bitmap::Decode(*bytes);
}

/// Copies the middle of `picture` to the middle of an area of `frame`, as much as fits.
void Paste(Bitmap& frame, Vector2Int corner, Vector2Int area, const Bitmap& picture) {
    // Each axis is cropped or centred on its own. In an area 640 wide, a picture 1000 wide loses
    // 180 columns on the left, and one 400 wide starts at column 120.
    const Vector2Int size = glm::min(area, picture.Size());
    const Vector2Int from = (picture.Size() - size) / 2;
    const Vector2Int to = corner + (area - size) / 2;
    for (int y = 0; y < size.y; ++y) {
        std::ranges::copy(picture.Pixels().subspan((from.y + y) * picture.Width() + from.x, size.x),
                          &frame.At(to.x, to.y + y));
    }
}

}  // namespace

class CameraDeck::Source final : public CameraSource {
    // This runs even while a picture is being composed, so no key press is missed meanwhile.
    void ReadInput() override { CameraDeck::Get().ReadKeys(); }

    void Advance() override {
        const View& view = CameraDeck::Get().m_View;
        // Starts out empty and so differs from any view, which gets the first picture made.
        if (view == m_Shown) return;
        // Noted before the job runs, so a view whose files fail to load is not tried again until
        // the view changes.
        m_Shown = view;
        Submit([view, folder = DeckFolder()] { return Compose(view, folder); });
    }

    static Bitmap Compose(const View& view, const fs::path& folder) {
        // A single picture becomes the frame itself and sets its size. Otherwise the table does,
        // and it stays bare for no pictures or one empty path.
        const bool isWhole = view.pictures.size() == 1 && !view.pictures[0].empty();
        Bitmap frame = Load(isWhole ? view.pictures[0] : folder / "table.png");
        const Vector2Int half{frame.Width() / 2, frame.Height()};
        for (int side = 0; side < 2 && view.pictures.size() == 2; ++side) {
            if (!view.pictures[side].empty())
                Paste(frame, {side * half.x, 0}, half, Load(view.pictures[side]));
        }
        if (view.hasLegend) {
            const Bitmap legend = Load(folder / "keys.png");
            const int height = std::min(legend.Height(), frame.Height());
            Paste(frame, {0, frame.Height() - height}, {frame.Width(), height}, legend);
        }
        return frame;
    }

    std::optional<View> m_Shown;
};

CameraDeck& CameraDeck::Get() {
    return Engine::Service<CameraDeck>();
}

fs::path CameraDeck::PictureOf(const std::string& name) {
    return PrintFolder() / (name + ".png");
}

void CameraDeck::Show(std::vector<fs::path> pictures) {
    // Makes CameraTexture::Devices report the deck as the only camera.
    Settings::Set("CAMERA", kDeviceName);
    m_View = {std::move(pictures), false};
}

std::unique_ptr<CameraSource> CameraDeck::Open() {
    m_Names.clear();
    std::error_code missing;
    // With the error code, a missing folder gives an empty deck instead of an exception.
    for (const fs::path& file : fs::directory_iterator(DeckFolder(), missing)) {
        if (file.extension() == ".jpg") m_Names.push_back(file.stem());
    }
    // A directory is listed in no particular order, and a hand's place is an index into this list.
    std::ranges::sort(m_Names);

    // What the keys held up on the last screen is not meant for this one.
    for (Hand& hand : m_Hands) hand.isUp = false;
    // Only views made by the keys have a legend here, so pictures given to Show before opening are
    // kept.
    if (m_View.hasLegend) m_View = {};
    return std::make_unique<Source>();
}

void CameraDeck::ReadKeys() {
    const int count = static_cast<int>(m_Names.size());
    // An empty deck would also mean a division by zero below.
    if (count == 0) return;
    const bool putAway = Input::WentDown(kPutAwayKey);
    bool moved = putAway;
    for (size_t side = 0; side < m_Hands.size(); ++side) {
        Hand& hand = m_Hands[side];
        if (putAway) hand.isUp = false;
        // Gives -1, 0 or 1. Both keys in the same frame cancel out.
        const int step = Input::WasTyped(kHandKeys[side].next) - Input::WasTyped(kHandKeys[side].previous);
        if (step == 0 && !Input::WentDown(kHandKeys[side].turn)) continue;
        // Leafing shows the front again. The turn key flips a raised hand, but a lowered one comes
        // up with its front showing.
        hand.isTurned = step == 0 && !(hand.isUp && hand.isTurned);
        // A lowered hand comes up where it was, and only a raised one moves. Adding the count
        // keeps the sum from going negative: of 5 pictures, stepping back from 0 gives 4. The
        // remainder also brings a place from an earlier, longer list back into range.
        hand.place = (hand.place + (hand.isUp ? step : 0) + count) % count;
        hand.isUp = moved = true;
    }
    // Without a key press the view is left alone, so one set by Show stays.
    if (!moved) return;
    // The first hand has an entry even when lowered, an empty path, so that the second hand's
    // picture stays on its own side. With the first hand alone, its picture fills the frame.
    m_View = {{PictureIn(m_Hands[0])}, true};
    if (m_Hands[1].isUp) m_View.pictures.push_back(PictureIn(m_Hands[1]));
}

fs::path CameraDeck::PictureIn(const Hand& hand) const {
    if (!hand.isUp) return {};
    const std::string& name = m_Names.at(hand.place);
    return hand.isTurned ? PictureOf(name) : DeckFolder() / (name + ".jpg");
}

}  // namespace engine
