#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace qel {

/// The stored videos, of which this game has none. NULL_ID is "no video"; its name as text is "NULL".
enum class VideoID { NUM, NULL_ID };

engine::EnumInfo DescribeEnum(VideoID);

/// The video files in the folder "Video" of the read-only data.
class VideoIDTable {
public:
    struct Info {
        std::string_view RawPath;
    };

    static constexpr std::span<const Info> InfoTable{};

    static VideoID GetID(std::string_view path);
    /// These two give nothing for an identifier outside the table.
    static std::optional<std::string> GetPath(VideoID vid);
    static std::optional<std::string> GetRawFullPath(VideoID vid);
    static std::string GetRawFullPath(std::string_view path);
};

}  // namespace qel
