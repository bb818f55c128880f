/*
 * Collects script names by walking a folder tree. The names lose their folders, so equal names
 * from two folders both appear, and the order is unspecified.
 */
#include "devtools/eventscript/EventScriptDefine.h"

#include <filesystem>

namespace QelEngineBase {

std::vector<std::string> EventScriptDefine::GetEventScriptList() {
    std::vector<std::string> names;
    // The iterator would throw without the folder.
    if (!std::filesystem::is_directory(CSV_DIRECTORY_PATH)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CSV_DIRECTORY_PATH)) {
        if (entry.is_regular_file() && entry.path().extension() == EXTENSION_EVSCR) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

}  // namespace QelEngineBase
