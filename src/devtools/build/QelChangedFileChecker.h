#pragma once

#include <optional>
#include <string>
#include <vector>

namespace QelEngineBase {

/// Decides whether a generated file must be rebuilt, from a JSON record of write times that are exact to the
/// second. Call SetSource for every input, read ErrorText and RebuildFlag, rebuild if need be, then Save.
class QelChangedFileChecker {
public:
    struct DependDestination {
        std::optional<std::string> FileName;
        std::string Utime;  ///< Local time, "yyyy/MM/dd HH:mm:ss".
    };
    struct DependSource {
        std::string Alias;
        std::optional<std::string> FileName;
        std::string Utime;
    };
    struct DependInfo {
        DependDestination Destination;
        std::vector<DependSource> Sources;
    };

    QelChangedFileChecker(const std::string& _DependJsonName, const std::string& _TargetFileName,
                          bool _RebuildFlag);

    /// Starts a new check. Throws when the record exists but cannot be read or is not JSON.
    void Reset(const std::string& _DependJsonName, const std::string& _TargetFileName, bool _RebuildFlag);
    /// A file called "none", with any extension, is a placeholder and is not recorded.
    void SetSource(const std::string& _SourceAlias, const std::string& _SourceFileName);
    static const DependSource* LookupSource(const std::vector<DependSource>& _Sources,
                                            const std::string& _SourceAlias);
    /// Does nothing while the target is missing.
    void Save();

    std::string DependJsonName;
    DependInfo DependOrigin;    ///< The record as it was read.
    DependInfo DependChecking;  ///< The record of this run.
    std::string ErrorText;      ///< One message a line.
    bool RebuildFlag = false;

private:
    void AddError(const std::string& message);
};

}  // namespace QelEngineBase
