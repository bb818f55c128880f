#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/FAT_DEF.h"

namespace QelEngineBase {

/// The records of the content lists (see ContentJson.h), and the front of a packed-file archive. The content
/// ships as single bundles, so there is no archive: every operation answers at once and reads nothing.
class QelBaseFile {
public:
    /// By file number.
    struct FAT_FNAMES {
        std::vector<std::string> FileName;
    };

    struct FAT_FILE_INFO_DATA {
        int64_t FileSize = 0;
        uint32_t Revision = 0;
    };
    struct FAT_FILE_INFO_JSON {
        std::string AppVer;
        std::vector<FAT_FILE_INFO_DATA> pDataList;  ///< By file number.
    };

    struct FAT_FORCE_UPDATE_INFO_DATA {
        int32_t FatIdx = 0;  ///< The file that must be fetched again.
        uint32_t Ver = 0;
    };
    struct FAT_FORCE_UPDATE_INFO_JSON {
        std::vector<FAT_FORCE_UPDATE_INFO_DATA> pDataList;
    };

    enum class ENCODE_TYPE : uint32_t { NONE, LZ, MAX };
    struct FAT_ELEM {
        uint32_t Offset = 0;
        uint32_t FileSize = 0;
        uint32_t EncodeSize = 0;  ///< As stored.
        ENCODE_TYPE EncodeType = ENCODE_TYPE::NONE;
    };
    struct FAT_GROUP_JSON {
        std::string FileName;
        uint32_t StartIdx = 0;
    };
    struct FAT_INIT_DATA_JSON {
        uint32_t Align = 0;
        uint16_t Enctyption = 0;
        uint16_t IsFixedKey = 0;
        uint32_t MasterKey = 0;
        std::vector<FAT_ELEM> pFatElem;
        std::vector<FAT_GROUP_JSON> pGrp;
    };

    // The last two records in the form that an archive library takes. They own nothing.
    struct FAT_GROUP {
        const char* FileName = nullptr;
        uint32_t FNameLen = 0;
        uint32_t StartIdx = 0;
    };
    struct FAT_INIT_DATA {
        uint32_t Align = 0;
        uint16_t Enctyption = 0;
        uint16_t IsFixedKey = 0;
        uint32_t MasterKey = 0;
        const FAT_ELEM* pFatElem = nullptr;
        int32_t FatElemMax = 0;
        const FAT_GROUP* pGrp = nullptr;
        int32_t GrpMax = 0;
    };

    static void Init(const FAT_INIT_DATA_JSON& /*initData*/) {}
    /// Replaces the table of names. A repeated name keeps its last number.
    static void SetFNames(const FAT_FNAMES& FNames);
    static void Update(float /*DeltaTime*/) {}
    static void Exit() {}
    static bool IsBusy() { return false; }

    /// A request number, or -1 for a name that is not in the table.
    static int Load(FAT_DEF /*FileID*/) { return 0; }
    static int Load(std::string_view FileName);
    static bool IsLoadEnd(int /*ReuestID*/) { return true; }
    static bool _GetData(int /*ReuestID*/, const char** /*ppOutData*/, uint32_t* /*pOutSize*/) {
        return true;
    }
    static bool Release(int /*ReuestID*/) { return true; }

    static void Log(std::string_view, std::string_view = {}) {}
    static void Log(std::string_view, int) {}
};

}  // namespace QelEngineBase
