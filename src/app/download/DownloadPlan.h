#pragma once

#include <filesystem>

#include "content/tables/QelBaseFile.h"

/// Which content files must be fetched, and the lists in the local folder that record what has been.
class DownloadPlan {
public:
    using RevisionList = QelEngineBase::QelBaseFile::FAT_FILE_INFO_JSON;
    using ForcedList = QelEngineBase::QelBaseFile::FAT_FORCE_UPDATE_INFO_JSON;

    // The lists' names, on the server and in the local folder.
    static constexpr const char* ConvertedFatFileInfoFileName = "FAT_FILEINFO.json";
    static constexpr const char* ForceDownloadFileListName = "FAT_FORCE_DOWNLOAD_LIST.json";
    /// The local revision list is written whenever more bytes than this have been fetched.
    static constexpr int64_t WRITE_WROK_SIZE = 400000;

    struct File {
        int fat_no;
        std::string name;  ///< From the built-in list, never from the server.
        int64_t size;
    };

    /// Compares the server's lists with the local ones. Files that `fileNames` does not name are left out,
    /// also of what is recorded. Throws engine::DataError when a server's list is unreadable or of another
    /// application version.
    DownloadPlan(std::string_view revisionText, std::string_view forcedText,
                 const std::vector<std::string>& fileNames, std::filesystem::path folder);

    /// By ascending number.
    const std::vector<File>& Queue() const { return m_Queue; }
    int64_t TotalSize() const { return m_TotalSize; }
    int64_t FetchedSize() const { return m_FetchedSize; }

    // These two throw std::system_error when a list cannot be written.

    /// Counts a file as fetched, and writes a checkpoint when one is due.
    void Record(const File& file);
    /// Makes the server's lists the local ones.
    void Complete();

private:
    void LeaveOutUnnamed(const std::vector<std::string>& fileNames);
    bool IsCurrent(int fat_no, const ForcedList& localForced) const;

    std::filesystem::path m_Folder;
    RevisionList m_ServerList;
    ForcedList m_ServerForced;
    RevisionList m_LocalList;

    std::vector<File> m_Queue;
    int64_t m_TotalSize = 0;
    int64_t m_FetchedSize = 0;
    int64_t m_WorkSize = 0;  ///< Fetched since the last checkpoint.
};
