#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

/// Finds a Code 128 barcode along the horizontal lines of a picture. It reads no other kind of code, and none
/// that stands on end. Keep one for many pictures.
class BarcodeReader {
public:
    BarcodeReader();
    ~BarcodeReader();

    /// Of several codes, the one that most lines agree on.
    std::optional<std::string> Decode(const Bitmap& picture);

private:
    struct Scanner;

    std::unique_ptr<Scanner> m_Scanner;
};

}  // namespace engine
