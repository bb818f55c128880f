#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Math.h"

namespace engine {

/// Pixels in memory, with straight alpha. Row 0 is the bottom one, as on the screen. Any thread may use it.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// PNG, JPEG, BMP or GIF. Throws std::runtime_error for anything else.
    static Bitmap Decode(std::string_view bytes);
    Bytes ToPng() const;
    void SavePng(const std::filesystem::path& file) const { WriteFile(file, ToPng()); }

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vector2Int Size() const { return {m_Width, m_Height}; }
    bool IsEmpty() const { return m_Pixels.empty(); }

    Color32& At(int x, int y) { return m_Pixels.at(static_cast<size_t>(y) * m_Width + x); }
    Color32 At(int x, int y) const { return m_Pixels.at(static_cast<size_t>(y) * m_Width + x); }
    std::span<Color32> Pixels() { return m_Pixels; }
    std::span<const Color32> Pixels() const { return m_Pixels; }

    /// Reverses the order of the rows, for libraries that start at the top.
    void FlipRows();
    /// Averages each square of `factor` by `factor` pixels, weighted by alpha.
    Bitmap Reduced(int factor) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Color32> m_Pixels;
};

}  // namespace engine
