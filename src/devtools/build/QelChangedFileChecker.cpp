/*
 * Compares the write times of a target and its sources with those in a JSON record to decide on a
 * rebuild. Reset reads the old record into DependOrigin and checks the target, and each SetSource
 * checks one input against it while adding that input to DependChecking. RebuildFlag can only go
 * from false to true between two Resets. Save belongs after the rebuild, since it stamps the
 * target's time and then writes DependChecking as the next run's record.
 */
#include "devtools/build/QelChangedFileChecker.h"

#include <fmt/chrono.h>
#include <sys/stat.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace QelEngineBase {
namespace {

using Json = nlohmann::ordered_json;
using DependInfo = QelChangedFileChecker::DependInfo;

/// Nothing for a file that does not exist.
std::optional<std::string> WriteTimeOf(const std::string& path) {
    struct stat status {};
    // A folder or other special file counts as missing too.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return fmt::format("{:%Y/%m/%d %H:%M:%S}", fmt::localtime(status.st_mtime));
}

std::optional<std::string> TextOf(const Json& object, const char* key) {
    // An absent key and a null value are treated alike, and contains is also false when the object
    // itself is null. A value that is not a string throws.
    if (!object.contains(key) || object[key].is_null()) return std::nullopt;
    return object[key].get<std::string>();
}

std::optional<DependInfo> ReadRecord(const std::string& path) {
    if (!WriteTimeOf(path)) return std::nullopt;
    const std::optional<engine::Bytes> text = engine::ReadFile(path);
    if (!text) throw std::runtime_error(path + ": cannot be read");
    // Parsing empty text would throw, so a blank file becomes null and counts as no record.
    const Json json = engine::Trim(*text).empty() ? Json() : Json::parse(*text);
    if (json.is_null()) return std::nullopt;

    const Json destination = json.value("Destination", Json());
    DependInfo record{{TextOf(destination, "FileName"), TextOf(destination, "Utime").value_or("")}};
    // Without "Sources" the value is null, and looping over null runs zero times.
    for (const Json& source : json.value("Sources", Json())) {
        record.Sources.push_back({TextOf(source, "Alias").value_or(""), TextOf(source, "FileName"),
                                  TextOf(source, "Utime").value_or("")});
    }
    return record;
}

}  // namespace

QelChangedFileChecker::QelChangedFileChecker(const std::string& _DependJsonName,
                                             const std::string& _TargetFileName, bool _RebuildFlag) {
    Reset(_DependJsonName, _TargetFileName, _RebuildFlag);
}

void QelChangedFileChecker::Reset(const std::string& _DependJsonName, const std::string& _TargetFileName,
                                  bool _RebuildFlag) {
    DependJsonName = _DependJsonName;
    DependOrigin = {};
    DependChecking = {{_TargetFileName}};
    ErrorText.clear();
    // Stays true when the rebuild is forced, when there is no record and when reading the record
    // throws.
    RebuildFlag = true;

    std::optional<DependInfo> record = ReadRecord(DependJsonName);
    if (_RebuildFlag || !record) return;
    DependOrigin = std::move(*record);
    // A missing target has no write time, which differs from every string, so it leads to a
    // rebuild.
    RebuildFlag = DependOrigin.Destination.FileName != _TargetFileName ||
                  DependOrigin.Destination.Utime != WriteTimeOf(_TargetFileName);
}

void QelChangedFileChecker::SetSource(const std::string& _SourceAlias, const std::string& _SourceFileName) {
    // Points into DependOrigin, which the additions to DependChecking below do not move.
    const DependSource* before = LookupSource(DependOrigin.Sources, _SourceAlias);
    // The comparison ignores case, so "None.png" is a placeholder as well.
    if (engine::ToUpper(std::filesystem::path(_SourceFileName).stem().string()) == "NONE") {
        if (!before || before->FileName) RebuildFlag = true;
        return;
    }

    const std::string target = DependChecking.Destination.FileName.value_or("");
    // An error adds a message but leaves RebuildFlag alone, so the caller has to look at both.
    if (LookupSource(DependChecking.Sources, _SourceAlias)) {
        return AddError(fmt::format("{0} : Aliasの二重登録です -> {1}", target, _SourceAlias));
    }
    const std::optional<std::string> time = WriteTimeOf(_SourceFileName);
    if (!time)
        return AddError(fmt::format("{0} : 素材ファイルが見つかりません -> {1}", target, _SourceFileName));

    // The time is from before the rebuild, so a source that is edited during the rebuild shows a
    // different time in the next run, unless both fall in the same second.
    DependChecking.Sources.push_back({_SourceAlias, _SourceFileName, *time});
    // Tests for a difference, not for a newer time, so putting back an older file also leads to a
    // rebuild.
    if (!before || before->FileName != _SourceFileName || before->Utime != time) RebuildFlag = true;
}

const QelChangedFileChecker::DependSource* QelChangedFileChecker::LookupSource(
    const std::vector<DependSource>& _Sources, const std::string& _SourceAlias) {
    const auto found = std::ranges::find(_Sources, _SourceAlias, &DependSource::Alias);
    return found == _Sources.end() ? nullptr : &*found;
}

void QelChangedFileChecker::Save() {
    const std::string target = DependChecking.Destination.FileName.value_or("");
    // Read from the disk at this point, so the record holds the time of the file just built.
    const std::optional<std::string> time = WriteTimeOf(target);
    if (!time) return;
    DependChecking.Destination.Utime = *time;

    Json json{{"Destination", {{"FileName", target}, {"Utime", *time}}}, {"Sources", Json::array()}};
    for (const DependSource& source : DependChecking.Sources) {
        json["Sources"].push_back(
            {{"Alias", source.Alias}, {"FileName", source.FileName.value_or("")}, {"Utime", source.Utime}});
    }
    engine::WriteFile(DependJsonName, json.dump() + "\n");
}

void QelChangedFileChecker::AddError(const std::string& message) {
    if (!ErrorText.empty()) ErrorText += '\n';
    ErrorText += message;
}

}  // namespace QelEngineBase
