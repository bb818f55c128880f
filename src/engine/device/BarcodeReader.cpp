#include "engine/device/BarcodeReader.h"

#include <zbar.h>

namespace engine {
namespace {

constexpr int kLineSpacing = 8;  ///< Rows from one scan line to the next.
constexpr int kRowsPerLine = 4;  ///< Averaged against noise; more would blur the bars of a tilted card.

void AddBrightness(std::span<const Color32> row, std::vector<uint16_t>& sums) {
    for (size_t x = 0; x < row.size(); ++x) sums[x] += row[x].r + 2 * row[x].g + row[x].b;
}

}  // namespace

struct BarcodeReader::Scanner {
    /// Fills `lines` and returns their number. Every other one is smoothed sideways too, which rescues noisy
    /// pictures, while the sharp ones keep narrow bars apart.
    int SampleLines(const Bitmap& picture) {
        const size_t width = picture.Width();
        const int count = picture.Height() / kLineSpacing;
        lines.resize(width * count);
        for (int line = 0; line < count; ++line) {
            sums.assign(width, 0);
            for (int row = 0; row < kRowsPerLine; ++row) {
                AddBrightness(picture.Pixels().subspan((line * kLineSpacing + row) * width, width), sums);
            }
            const size_t reach = line % 2;
            for (size_t x = 0; x < width; ++x) {
                const int sum = sums[x - std::min(x, reach)] + sums[x] + sums[std::min(x + reach, width - 1)];
                lines[line * width + x] = static_cast<uint8_t>(sum / (3 * 4 * kRowsPerLine));
            }
        }
        return count;
    }

    zbar::ImageScanner zbar;
    std::vector<uint16_t> sums;
    std::vector<uint8_t> lines;
};

BarcodeReader::BarcodeReader() : m_Scanner(std::make_unique<Scanner>()) {
    m_Scanner->zbar.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    m_Scanner->zbar.set_config(zbar::ZBAR_CODE128, zbar::ZBAR_CFG_ENABLE, 1);
    m_Scanner->zbar.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_X_DENSITY, 0);
    m_Scanner->zbar.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_Y_DENSITY, 1);
}

BarcodeReader::~BarcodeReader() = default;

std::optional<std::string> BarcodeReader::Decode(const Bitmap& picture) {
    const int count = m_Scanner->SampleLines(picture);
    if (m_Scanner->lines.empty()) return std::nullopt;
    zbar::Image image(picture.Width(), count, "Y800", m_Scanner->lines.data(), m_Scanner->lines.size());
    m_Scanner->zbar.scan(image);

    std::optional<std::string> text;
    int mostLines = 0;
    for (auto symbol = image.symbol_begin(); symbol != image.symbol_end(); ++symbol) {
        if (symbol->get_quality() <= mostLines) continue;
        mostLines = symbol->get_quality();
        text = symbol->get_data();
    }
    return text;
}

}  // namespace engine
