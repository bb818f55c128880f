/*
 * Answers questions about versions, web addresses, flags and missions from constants, reflected
 * lists and small files in the persistent folder. Flag files are written and deleted through
 * TryFileChange, and their presence, time or version is read back from disk at each question.
 * ReadBootFile fills the two server values that IsAppUpdate and IsVisibleInfoNewIcon compare with
 * the local ones. A chosen mission stays until lotMissionIdx draws again or the index is set back
 * to -1.
 */
#include "app/MobileSettingMgr.h"

#include "app/BootFile.h"
#include "content/tables/ContentJson.h"
#include "content/tables/QelBaseFile.h"
#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/Text.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTimeFormat = "%Y/%m/%d %H:%M:%S";
constexpr const char* kNeverViewed = "2022/10/01 10:00:00";

fs::path PersistentPath(std::string_view name) {
    return fs::path(engine::Folders::Current().persistent) / name;
}

fs::path RevisionListPath() {
    return PersistentPath(MobileSettingMgr::DOWNLOAD_DATA_FILE_NAME) / "FAT_FILEINFO.json";
}

// Catches std::system_error, from which the errors of std::filesystem derive. Exceptions of other
// kinds pass through to the caller.
bool TryFileChange(const std::function<void()>& change) try {
    change();
    return true;
} catch (const std::system_error& error) {
    engine::Log::Error("{}: {}", MobileSettingMgr::CLASS_NAME, error.what());
    return false;
}

bool WriteFlag(std::string_view name, std::string_view text) {
    return TryFileChange([&] { engine::WriteFile(PersistentPath(name), text); });
}

bool Delete(const fs::path& path) {
    // remove_all does not treat a missing path as an error, so deleting a flag that was never set
    // succeeds. It also takes a folder with its contents.
    return TryFileChange([&] { fs::remove_all(path); });
}

int VersionGroup(std::string_view text, size_t group) {
    // A group is two digits and a dot, hence the step of 3. In "04.03.00" group 2 starts at 6 and
    // needs 8 characters; "04.03" has only 5, so its group 2 is 0.
    const size_t start = group * 3;
    if (!MobileSettingMgr::ValidateAppVersion(text) || text.size() < start + 2) return 0;
    return engine::ParseNumber<int>(text.substr(start, 2)).value_or(0);
}

/// Seconds on a calendar without time zones. The date may be written with "/" or "-", and may stand alone.
std::optional<time_t> ParseTime(std::string_view text) {
    // Turns "2022-10-01T10:00:00" into the form of kTimeFormat. Trimming comes first, since a
    // space at either end of a bare date would pass for the one before a time, and midnight would
    // not be added.
    std::string plain = engine::ReplaceAll(engine::ReplaceAll(engine::Trim(text), "-", "/"), "T", " ");
    if (plain.find(' ') == std::string::npos) plain += " 00:00:00";
    std::tm time{};
    const char* end = strptime(plain.c_str(), kTimeFormat, &time);
    if (!end || *end) return std::nullopt;

    // timegm rolls a day that the month lacks over into the next month. "2022/02/30" becomes March
    // 2, the day no longer matches 30, and the text is refused.
    const int day = time.tm_mday;
    const time_t seconds = timegm(&time);
    return time.tm_mday == day ? std::optional(seconds) : std::nullopt;
}

}  // namespace

void ST_MOBILE_MISSION_INFO::Reflect(engine::Type<ST_MOBILE_MISSION_INFO>& type) {
    type.Field("name", &ST_MOBILE_MISSION_INFO::name);
    type.Field("hp", &ST_MOBILE_MISSION_INFO::hp);
    type.Field("difficult", &ST_MOBILE_MISSION_INFO::difficult);
}

void ST_RENTAL_SCAN_INFO::Reflect(engine::Type<ST_RENTAL_SCAN_INFO>& type) {
    type.Field("name", &ST_RENTAL_SCAN_INFO::name);
    type.Field("isEditData", &ST_RENTAL_SCAN_INFO::isEditData);
    type.Field("charNoStr", &ST_RENTAL_SCAN_INFO::charNoStr);
    type.Field("charNo", &ST_RENTAL_SCAN_INFO::charNo);
}

void MobileSettingMgr::Reflect(engine::Type<MobileSettingMgr>& type) {
    type.Field("m_RentalScanInfoList", &MobileSettingMgr::m_RentalScanInfoList);
    type.Field("m_MissionInfoList", &MobileSettingMgr::m_MissionInfoList);
}

std::string MobileSettingMgr::GetURL(URL_TYPE type) {
    const std::string web = engine::Settings::Get("WEB_SERVER_ROOT");
    switch (type) {
        case URL_TYPE::BOOT_FILE: return web + "/boot.php";
        case URL_TYPE::APP_STORE: return engine::Settings::Get("APP_STORE_PAGE");
        case URL_TYPE::TERMS: return web + "/terms/";
        case URL_TYPE::RIGHTS_NOTATION: return web + "/copyright/";
        case URL_TYPE::INFO_DEFAULT: return web + "/";
        case URL_TYPE::INFOMATION_BACK_KEY: return web + "/info/?cat=";
        case URL_TYPE::INFOMATION: return web + "/info/?cat=ALL";
        case URL_TYPE::OFFICIAL_SITE: return engine::Settings::Get("OFFICIAL_SITE_ROOT") + "/app/";
    }
    return {};
}

std::optional<int> MobileSettingMgr::VersionNumber(std::string_view text) {
    const std::string digits = engine::ReplaceAll(text, ".", "");
    // The whole text has to read as a number, though only its first four digits count: "04.03.00"
    // becomes "040300" and gives 403.
    if (digits.size() < 4 || !engine::ParseNumber<int>(engine::Trim(digits))) return std::nullopt;
    return engine::ParseNumber<int>(std::string_view(digits).substr(0, 4));
}

int MobileSettingMgr::GetConvertMajorVersion(std::string_view text) {
    return VersionGroup(text.empty() ? APP_VERSION : text, 0);
}

int MobileSettingMgr::GetConvertMinorVersion(std::string_view text) {
    return VersionGroup(text.empty() ? APP_VERSION : text, 1);
}

int MobileSettingMgr::GetConvertPatchVersion(std::string_view text) {
    using namespace QelEngineBase;
    std::string version(text.empty() ? DL_VERSION : text);
    if (const std::optional<engine::Bytes> list = engine::ReadFile(RevisionListPath())) {
        try {
            const std::string listed = FromJson<QelBaseFile::FAT_FILE_INFO_JSON>(*list).AppVer;
            // A list of another version is ignored. With DL_VERSION "04.03.00", a listed
            // "04.03.02" gives patch 2, while a listed "04.03" is too short to hold a patch, so
            // DL_VERSION takes its place and gives 0.
            if (VersionNumber(listed) == VersionNumber(DL_VERSION)) {
                version = listed.size() < DL_VERSION.size() ? DL_VERSION : listed;
            }
        } catch (const engine::DataError&) {
            // The title shows this number, and must come up so that a damaged download can be deleted.
        }
    }
    return VersionGroup(version, 2);
}

void MobileSettingMgr::ReadBootFile(std::string_view text) {
    m_AppVersion = BootFileValue(text, KEY_APP_VERSION, DIGIT_APP_VERSION).value_or(m_AppVersion);
    m_InfoModified = BootFileValue(text, KEY_INFO_MODIFIED, DIGIT_INFO_MODIFIED).value_or(m_InfoModified);
}

bool MobileSettingMgr::AgreeTerms() {
    return WriteFlag(TERMS_AGREE_FILE_NAME, "");
}

bool MobileSettingMgr::IsTermsAgree() {
    // AgreeTerms writes an empty file, so its presence alone is the answer.
    return engine::ReadFile(PersistentPath(TERMS_AGREE_FILE_NAME)).has_value();
}

bool MobileSettingMgr::DeleteTermsAgreeFile() {
    return Delete(PersistentPath(TERMS_AGREE_FILE_NAME));
}

bool MobileSettingMgr::OpenInfo() {
    const std::tm now = engine::WallClock::ToLocal(engine::WallClock::Now());
    char text[32];
    // strftime returns the length it wrote, 19 characters for a four-digit year, and that length
    // bounds the text within the buffer.
    return WriteFlag(INFO_VIEW_TIME_FILE_NAME, {text, std::strftime(text, sizeof text, kTimeFormat, &now)});
}

bool MobileSettingMgr::DeleteInfoViewTimeFile() {
    return Delete(PersistentPath(INFO_VIEW_TIME_FILE_NAME));
}

bool MobileSettingMgr::IsVisibleInfoNewIcon() const {
    const auto viewed =
        ParseTime(engine::ReadFile(PersistentPath(INFO_VIEW_TIME_FILE_NAME)).value_or(kNeverViewed));
    // Without a viewing file kNeverViewed counts, so later information shows the icon. An
    // unreadable viewing time must be tested first, because an empty optional is less than any
    // time. An unreadable m_InfoModified gives false, as no time is less than an empty optional.
    return viewed && viewed < ParseTime(m_InfoModified);
}

bool MobileSettingMgr::DLSuccess() {
    return WriteFlag(DL_SUCCESS_FILE_NAME, APP_VERSION);
}

bool MobileSettingMgr::IsDLSuccess() {
    // A missing file counts as "00.00.00", which gives 0 and so differs from the 403 of "04.03". A
    // flag left by an application with another number does not match either, and the download
    // counts as not done.
    const engine::Bytes stored = engine::ReadFile(PersistentPath(DL_SUCCESS_FILE_NAME)).value_or("00.00.00");
    return VersionNumber(stored).value_or(0) == VersionNumber(APP_VERSION);
}

bool MobileSettingMgr::DeleteDLSuccessFile() {
    return Delete(PersistentPath(DL_SUCCESS_FILE_NAME));
}

bool MobileSettingMgr::DeleteDownloadDataFile() {
    // If the list cannot be deleted, && stops there and the content it describes stays too.
    return Delete(RevisionListPath()) && Delete(PersistentPath(DOWNLOAD_DATA_FILE_NAME));
}

void MobileSettingMgr::lotMissionIdx(int difficult) {
    const int count = static_cast<int>(m_MissionInfoList.size());
    // Stays 0, the first mission, when no mission has the wanted difficulty.
    int choice = 0;
    if (difficult < 0) {
        choice = engine::Random::Shared().Range(0, count);
        // With 3 missions and 2 as the previous one, drawing 2 again gives (2 + 1) % 3 = 0. A
        // single mission leads back to itself, and the test of `count` keeps the remainder from
        // dividing by zero.
        if (choice == m_OldMissionIdx && count > 0) choice = (choice + 1) % count;
    } else {
        std::vector<int> fitting;
        for (int i = 0; i < count; ++i) {
            if (m_MissionInfoList[i].difficult == difficult) fitting.push_back(i);
        }
        if (!fitting.empty())
            choice = fitting[engine::Random::Shared().Range(0, static_cast<int>(fitting.size()))];
    }
    // m_OldMissionIdx outlives a reset of m_MissionIdx to -1, so the next free draw still avoids
    // the mission played last.
    m_MissionIdx = m_OldMissionIdx = choice;
}

ST_MOBILE_MISSION_INFO MobileSettingMgr::GetMissionInfo() {
    // Tested before the draw, since at() throws for any index into an empty list.
    if (m_MissionInfoList.empty()) return {};
    if (m_MissionIdx < 0) lotMissionIdx(-1);
    return m_MissionInfoList.at(m_MissionIdx);
}
