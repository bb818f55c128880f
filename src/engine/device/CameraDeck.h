#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class CameraSource;

/// Stands in for a camera where there is none. Two hands, moved by keys, each leaf through the installation's
/// printed pictures and turn one over. See docs/scanning.md for the keys and the files.
class CameraDeck {
public:
    /// As the setting CAMERA and in the list of devices.
    static constexpr const char* kDeviceName = "deck";

    static CameraDeck& Get();

    /// The printed picture of that name, which need not exist.
    static std::filesystem::path PictureOf(const std::string& name);

    /// For scripts and tests: makes the deck the camera and shows these files, without the legend of its
    /// keys. One fills the picture. Two give their middles to its left and right half; an empty path leaves a
    /// half bare.
    void Show(std::vector<std::filesystem::path> pictures);

    std::unique_ptr<CameraSource> Open();

private:
    class Source;

    struct View {
        bool operator==(const View&) const = default;

        std::vector<std::filesystem::path> pictures;
        bool hasLegend = true;
    };

    struct Hand {
        int place = 0;  ///< In the deck.
        bool isUp = false;
        bool isTurned = false;
    };

    void ReadKeys();
    std::filesystem::path PictureIn(const Hand& hand) const;

    std::vector<std::string> m_Names;
    std::array<Hand, 2> m_Hands;
    View m_View;
};

}  // namespace engine
