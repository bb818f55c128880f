#pragma once

#include <gmock/gmock.h>

#include "engine/render/Screen.h"

// For tests that look at what is drawn: `engine::Screen::Capture().At(x, y)` is a pixel of the current frame.
namespace engine {

inline void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

}  // namespace engine

namespace test {

inline int ColorDistance(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

/// `EXPECT_THAT(picture.At(1, 2), IsColor({255, 0, 0}))`. Drivers round differently, hence the tolerance.
inline testing::Matcher<engine::Color32> IsColor(engine::Color32 expected, int tolerance = 3) {
    return testing::ResultOf(
        "distance from " + testing::PrintToString(expected),
        [expected](engine::Color32 actual) { return ColorDistance(actual, expected); },
        testing::Le(tolerance));
}

/// The screen. When $CARDBINDER_SHOTS names a folder it is saved there too, as NAME.png, for people to look
/// at.
inline engine::Bitmap Shot(const std::string& name) {
    engine::Bitmap picture = engine::Screen::Capture();
    if (const char* folder = std::getenv("CARDBINDER_SHOTS")) {
        picture.SavePng(std::filesystem::path(folder) / (name + ".png"));
    }
    return picture;
}

}  // namespace test
