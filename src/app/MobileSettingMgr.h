#pragma once

#include "cards/CardEnums.h"
#include "core/agent/QelBaseAgent.h"

struct ST_MOBILE_MISSION_INFO {
    static void Reflect(engine::Type<ST_MOBILE_MISSION_INFO>& type);

    std::string name;
    int hp = 0;  ///< The enemy's.
    int difficult = 0;
};

struct ST_RENTAL_SCAN_INFO {
    static void Reflect(engine::Type<ST_RENTAL_SCAN_INFO>& type);

    std::string name;
    bool isEditData = false;
    std::string charNoStr;
    CHAR_NO charNo = CHAR_NO::NONE;
};

/// What the application knows about itself and its servers: versions, addresses, the flag files in the
/// persistent folder, the boot file's values, and the battle's missions and rental heroes.
///
/// A version is two-digit groups joined by dots. Versions are compared by their first four digits.
/// A flag file that cannot be written or deleted is logged, and the call returns false.
class MobileSettingMgr : public QelEngineBase::QelBaseAgent {
public:
    enum class URL_TYPE {
        BOOT_FILE,
        APP_STORE,
        TERMS,
        RIGHTS_NOTATION,
        INFO_DEFAULT,
        INFOMATION_BACK_KEY,
        INFOMATION,
        OFFICIAL_SITE
    };

    static constexpr std::string_view PRODUCT_NAME = "VAVUVODADOD";
    static constexpr std::string_view APP_VERSION = "04.03";
    static constexpr std::string_view PATCH_VERSION = "00";
    /// Of the content that the application expects.
    static constexpr std::string_view DL_VERSION = "04.03.00";
    static_assert(DL_VERSION.starts_with(APP_VERSION) && DL_VERSION.ends_with(PATCH_VERSION));
    /// Of the shipped card database. An installed one of any other version is migrated.
    static constexpr std::string_view DB_VERSION = "04.14";

    // The boot file's tags, and how many characters follow each.
    static constexpr std::string_view KEY_APP_VERSION = "<app_version>";
    static constexpr std::string_view KEY_INFO_MODIFIED = "<info_modified>";
    static constexpr int DIGIT_APP_VERSION = 8;
    static constexpr int DIGIT_INFO_MODIFIED = 19;
    static constexpr int BOOT_REQUEST_TIME_OUT = 3;  ///< Seconds.
    static constexpr int ENEMY_DIFFICULT_MIN = 0;
    static constexpr int ENEMY_DIFFICULT_MAX = 2;

    static constexpr std::string_view CLASS_NAME = "MobileSettingMgr";  ///< Heads its log lines.
    static constexpr std::string_view DOWNLOAD_DATA_FILE_NAME = "Assets";
    static constexpr std::string_view TERMS_AGREE_FILE_NAME = "TermsAgree";
    static constexpr std::string_view INFO_VIEW_TIME_FILE_NAME = "InfoViewTime";
    static constexpr std::string_view DL_SUCCESS_FILE_NAME = "DLSuccess";

    static void Reflect(engine::Type<MobileSettingMgr>& type);

    void Init() { m_MissionIdx = -1; }
    static std::string GetURL(URL_TYPE type);

    /// Nothing for an invalid version: one that without its dots is no integer of four or more characters.
    static std::optional<int> VersionNumber(std::string_view text);
    static bool ValidateAppVersion(std::string_view text) { return VersionNumber(text).has_value(); }
    /// An empty text stands for the application's own version. A group that cannot be read is 0.
    static int GetConvertMajorVersion(std::string_view text = {});
    static int GetConvertMinorVersion(std::string_view text = {});
    /// Downloaded content of this application's version has the last word.
    static int GetConvertPatchVersion(std::string_view text = {});

    /// Takes the two values from the text of the boot file. One that is missing or cut short stays as it was.
    void ReadBootFile(std::string_view text);
    void SetAppVersion(std::string ver) { m_AppVersion = std::move(ver); }
    void SetInfoModified(std::string mod) { m_InfoModified = std::move(mod); }
    /// Whether the store has a newer application.
    bool IsAppUpdate() const { return VersionNumber(m_AppVersion) > VersionNumber(DL_VERSION); }

    static bool AgreeTerms();
    static bool IsTermsAgree();
    static bool DeleteTermsAgreeFile();

    /// Records that the information page is being viewed now.
    static bool OpenInfo();
    static bool DeleteInfoViewTimeFile();
    /// Whether the information has changed since it was last viewed.
    bool IsVisibleInfoNewIcon() const;

    static bool DLSuccess();
    static bool IsDLSuccess();
    static bool DeleteDLSuccessFile();
    /// The revision list goes first, so that it never describes a file that is gone.
    static bool DeleteDownloadDataFile();

    const std::vector<ST_MOBILE_MISSION_INFO>& MissionInfoList() const { return m_MissionInfoList; }
    const std::vector<ST_RENTAL_SCAN_INFO>& RentalScanInfoList() const { return m_RentalScanInfoList; }
    /// -1 while none is chosen.
    int MissionIdx() const { return m_MissionIdx; }
    void SetMissionIdx(int index) { m_MissionIdx = index; }
    /// Draws a mission of that difficulty. With a negative one it draws any but the previous mission.
    void lotMissionIdx(int difficult);
    /// Draws one first if none is chosen.
    ST_MOBILE_MISSION_INFO GetMissionInfo();

private:
    std::vector<ST_RENTAL_SCAN_INFO> m_RentalScanInfoList;
    std::vector<ST_MOBILE_MISSION_INFO> m_MissionInfoList;
    int m_MissionIdx = -1;
    int m_OldMissionIdx = -1;
    std::string m_AppVersion;    ///< The store's, from the boot file.
    std::string m_InfoModified;  ///< The time of the latest information, from the boot file.
};
