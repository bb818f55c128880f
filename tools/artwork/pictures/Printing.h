#pragma once

#include "artwork/pictures/Illustrator.h"

namespace artwork {

/// The picture as a PNG file, one pixel to the unit.
engine::Bytes ToPng(const Picture& picture);
engine::Bytes ToJpeg(const Picture& picture);

/// A PDF of all cards at their true size, nine to an A4 sheet with cut marks. Each page of fronts is followed
/// by its backs, mirrored for printing on both sides.
engine::Bytes CardSheets(const GameTable& game, const Illustrator& illustrator);

}  // namespace artwork
