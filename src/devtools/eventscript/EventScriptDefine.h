#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QelEngineBase {

/// Where event scripts and their converted forms are kept.
struct EventScriptDefine {
    static constexpr std::string_view EXTENSION_EVSCR = ".evscr";
    static constexpr std::string_view EXTENSION_BINARY = ".bytes";
    static constexpr std::string_view EXTENSION_TEXT = ".txt";
    static constexpr std::string_view CSV_DIRECTORY_PATH = "Assets/DWEN/EventScripts/";
    static constexpr std::string_view TXT_DIRECTORY_PATH = "Assets/DWEN/EventScripts/";
    static constexpr std::string_view BinaryOutputDir = "Assets/DWEN/AssetBundles/EventScript/Binary/";
    static constexpr std::string_view TextOutputDir = "Assets/DWEN/AssetBundles/EventScript/Text/";
    static constexpr std::string_view BinaryDir = "EventScript/Binary/";
    static constexpr std::string_view TextDir = "EventScript/Text/";
    static constexpr int EVSCR_NONE = 0;

    static constexpr bool IsEnableID(int id) { return id != EVSCR_NONE; }
    /// The file names of all scripts in and below their folder, which is found from the working directory.
    /// Empty without that folder.
    static std::vector<std::string> GetEventScriptList();
};

}  // namespace QelEngineBase
