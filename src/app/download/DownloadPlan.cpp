/*
 * Compares the server's lists with the local ones and queues the files that are out of date. A
 * file's number is its index in the revision lists and in the built-in names, so entries are
 * blanked rather than erased. The caller fetches the queue, passes each finished file to Record
 * and calls Complete after the last.
 */
#include "app/download/DownloadPlan.h"

#include "app/MobileSettingMgr.h"
#include "content/tables/ContentJson.h"
#include "engine/base/Data.h"
#include "engine/base/Files.h"

using namespace QelEngineBase;

namespace {

/// One that is missing or damaged is empty.
template <class List>
List ReadLocalList(const std::filesystem::path& path) try {
    return FromJson<List>(engine::ReadFile(path).value_or(""));
} catch (const engine::DataError&) {
    // An empty list makes each file count as not held, so a damaged list leads to fetching again
    // instead of an error.
    return {};
}

template <class List>
void WriteList(const std::filesystem::path& path, const List& list) {
    engine::WriteFile(path, ToJson(list) + "\n");
}

// Empty when the file is not on the list. If a number occurs twice, the first entry counts.
std::optional<uint32_t> ForcedVersion(const DownloadPlan::ForcedList& list, int fat_no) {
    const auto found =
        std::ranges::find(list.pDataList, fat_no, &QelBaseFile::FAT_FORCE_UPDATE_INFO_DATA::FatIdx);
    return found == list.pDataList.end() ? std::nullopt : std::optional(found->Ver);
}

}  // namespace

DownloadPlan::DownloadPlan(std::string_view revisionText, std::string_view forcedText,
                           const std::vector<std::string>& fileNames, std::filesystem::path folder)
    : m_Folder(std::move(folder)),
      m_ServerList(FromJson<RevisionList>(revisionText, {"pDataList"})),
      m_ServerForced(FromJson<ForcedList>(forcedText)),
      m_LocalList(ReadLocalList<RevisionList>(m_Folder / ConvertedFatFileInfoFileName)) {
    if (MobileSettingMgr::VersionNumber(m_ServerList.AppVer) !=
        MobileSettingMgr::VersionNumber(MobileSettingMgr::DL_VERSION)) {
        throw engine::DataError("the revision list is for another version of the application");
    }
    // Must come before the loop, which indexes fileNames by entry number without a check of its
    // own.
    LeaveOutUnnamed(fileNames);

    const auto localForced = ReadLocalList<ForcedList>(m_Folder / ForceDownloadFileListName);
    for (int fat_no = 0; fat_no < std::ssize(m_ServerList.pDataList); ++fat_no) {
        const int64_t size = m_ServerList.pDataList[fat_no].FileSize;
        if (size < 1 || IsCurrent(fat_no, localForced)) continue;
        if (__builtin_add_overflow(m_TotalSize, size, &m_TotalSize)) {
            throw engine::DataError("the revision list's sizes cannot be added up");
        }
        m_Queue.push_back({fat_no, fileNames[fat_no], size});
    }
}

void DownloadPlan::LeaveOutUnnamed(const std::vector<std::string>& fileNames) {
    auto& entries = m_ServerList.pDataList;
    // The current size is among the three, so this can only shrink the list: 5 entries with 3
    // names become 3.
    entries.resize(
        std::min({entries.size(), fileNames.size(), static_cast<size_t>(FAT_DEF::FILE_TOTAL_MAX) + 1}));
    for (size_t fat_no = 0; fat_no < entries.size(); ++fat_no) {
        if (fileNames[fat_no].empty()) entries[fat_no] = {};
    }
}

bool DownloadPlan::IsCurrent(int fat_no, const ForcedList& localForced) const {
    if (fat_no >= std::ssize(m_LocalList.pDataList)) return false;
    // A local revision above the server's also counts as current.
    const QelBaseFile::FAT_FILE_INFO_DATA& held = m_LocalList.pDataList[fat_no];
    // An entry without a size only keeps the place of a file that was never fetched.
    if (held.FileSize < 1 || held.Revision < m_ServerList.pDataList[fat_no].Revision) return false;
    const std::optional<uint32_t> forced = ForcedVersion(m_ServerForced, fat_no);
    // A forced file is current only if the local forced list has the same version. With 3 on the
    // server and 2 or no entry locally, it is fetched even though its revision matches.
    return !forced || forced == ForcedVersion(localForced, fat_no);
}

void DownloadPlan::Record(const File& file) {
    auto& entries = m_LocalList.pDataList;
    // Recording file 5 in a list of 2 grows it to 6. Entries 2 to 4 are only placeholders, which
    // IsCurrent does not take for held files.
    if (file.fat_no >= std::ssize(entries)) entries.resize(file.fat_no + 1);
    entries[file.fat_no] = m_ServerList.pDataList[file.fat_no];

    m_FetchedSize += file.size;
    m_WorkSize += file.size;
    // Files of 250,000 and 200,000 bytes add up to 450,000, so the second one triggers the write.
    // Exactly 400,000 does not.
    if (m_WorkSize <= WRITE_WROK_SIZE) return;
    WriteList(m_Folder / ConvertedFatFileInfoFileName, m_LocalList);
    m_WorkSize = 0;
}

void DownloadPlan::Complete() {
    WriteList(m_Folder / ConvertedFatFileInfoFileName, m_ServerList);
    // The forced list is written only here, so until a whole queue is done its files still count
    // as outdated.
    WriteList(m_Folder / ForceDownloadFileListName, m_ServerForced);
}
