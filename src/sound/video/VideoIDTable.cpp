/*
 * Translates between video identifiers, which are positions in InfoTable, and file paths below the
 * read-only data folder.
 */
#include "sound/video/VideoIDTable.h"

#include "engine/base/Files.h"

namespace qel {

engine::EnumInfo DescribeEnum(VideoID) {
    // NULL is a standard macro and cannot be an enumerator, so the text name is mapped to NULL_ID
    // by hand.
    return {"VideoID",
            {{"NUM", static_cast<int>(VideoID::NUM)}, {"NULL", static_cast<int>(VideoID::NULL_ID)}}};
}

VideoID VideoIDTable::GetID(std::string_view path) {
    int index = 0;
    for (const Info& info : InfoTable) {
        // An empty path matches no entry, even one whose own path is empty.
        if (!path.empty() && info.RawPath == path) return static_cast<VideoID>(index);
        ++index;
    }
    return VideoID::NULL_ID;
}

std::optional<std::string> VideoIDTable::GetPath(VideoID vid) {
    // A negative number wraps to a large one.
    const auto index = static_cast<size_t>(vid);
    // The table is empty, so even index 0, which is NUM, gives nothing.
    if (index >= InfoTable.size()) return std::nullopt;
    return std::string(InfoTable[index].RawPath);
}

std::optional<std::string> VideoIDTable::GetRawFullPath(VideoID vid) {
    const std::optional<std::string> path = GetPath(vid);
    return path ? std::optional(GetRawFullPath(*path)) : std::nullopt;
}

std::string VideoIDTable::GetRawFullPath(std::string_view path) {
    return engine::Folders::Current().readOnly + "/Video/" + std::string(path);
}

}  // namespace qel
