#pragma once

#include "artwork/table/GameTable.h"
#include "engine/base/Files.h"

namespace artwork {

/// The bytes of the SQLite file that the application ships, with nothing scanned yet.
engine::Bytes BuildCardDatabase(const GameTable& game);

}  // namespace artwork
