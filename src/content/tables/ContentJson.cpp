/*
 * Converts the content records to and from JSON text through a single description of their keys.
 * Each record has a VisitFields overload that hands every key, with a reference to its field, to a
 * callback. Read and Write recurse through these overloads and pick a branch at compile time from
 * the field's type. FromJson parses, checks the required keys and fills a default-built record;
 * ToJson walks a copy. The template bodies are visible here alone, so a new top-level record needs
 * an explicit instantiation at the end as well as its overload.
 */
#include "content/tables/ContentJson.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "content/package/PackageCatalog.h"
#include "content/tables/QelBaseFile.h"
#include "engine/base/Data.h"

namespace QelEngineBase {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 4;

// Each record's keys, for both directions.

void VisitFields(QelBaseFile::FAT_FNAMES& r, auto visit) {
    visit("FileName", r.FileName);
}

void VisitFields(QelBaseFile::FAT_FILE_INFO_DATA& r, auto visit) {
    visit("FileSize", r.FileSize);
    visit("Revision", r.Revision);
}

void VisitFields(QelBaseFile::FAT_FILE_INFO_JSON& r, auto visit) {
    visit("AppVer", r.AppVer);
    visit("pDataList", r.pDataList);
}

void VisitFields(QelBaseFile::FAT_FORCE_UPDATE_INFO_DATA& r, auto visit) {
    visit("FatIdx", r.FatIdx);
    visit("Ver", r.Ver);
}

void VisitFields(QelBaseFile::FAT_FORCE_UPDATE_INFO_JSON& r, auto visit) {
    visit("pDataList", r.pDataList);
}

void VisitFields(QelBaseFile::FAT_ELEM& r, auto visit) {
    visit("Offset", r.Offset);
    visit("FileSize", r.FileSize);
    visit("EncodeSize", r.EncodeSize);
    // An enumeration travels as its underlying number, so LZ is 1 in the text. Reading checks the
    // number against uint32_t, not against the enumerators.
    visit("EncodeType", r.EncodeType);
}

void VisitFields(QelBaseFile::FAT_GROUP_JSON& r, auto visit) {
    visit("FileName", r.FileName);
    visit("StartIdx", r.StartIdx);
}

// The strings are the keys in the text. If one changes, even in spelling, existing text still
// parses, but the field silently keeps its default unless the caller requires the key.
void VisitFields(QelBaseFile::FAT_INIT_DATA_JSON& r, auto visit) {
    visit("Align", r.Align);
    visit("Enctyption", r.Enctyption);
    visit("IsFixedKey", r.IsFixedKey);
    visit("MasterKey", r.MasterKey);
    visit("pFatElem", r.pFatElem);
    visit("pGrp", r.pGrp);
}

void VisitFields(PackageFileInfo& r, auto visit) {
    visit("PackageName", r.PackageName);
    visit("PackagePath", r.PackagePath);
    visit("PackageSize", r.PackageSize);
    visit("PackageHash", r.PackageHash);
    visit("ExpirationDate", r.ExpirationDate);
    visit("BinderID", r.BinderID);
}

void VisitFields(PackageCatalog& r, auto visit) {
    visit("FileVersion", r.FileVersion);
    visit("ResourcePath", r.ResourcePath);
    visit("LatestVersion", r.LatestVersion);
    visit("PackageList", r.PackageList);
}

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

void Require(bool fits, std::string_view key) {
    if (!fits) throw engine::DataError(std::string(key) + " has a value of the wrong kind or size");
}

template <class T>
T ReadInteger(const Json& json, std::string_view key) {
    // Values above the int64_t maximum exist only in the unsigned form, so that form is tested
    // first. For a uint16_t field, 65535 passes and 65536 throws; -1 takes the signed path and
    // throws too, as does 1.0, which is not an integer.
    Require(json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>())
                                      : json.is_number_integer() && std::in_range<T>(json.get<int64_t>()),
            key);
    return json.get<T>();
}

template <class T>
void Read(T& value, const Json& json, std::string_view key) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, key));
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(json, key);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Require(json.is_string(), key);
        value = json.get<std::string>();
    } else if constexpr (kIsList<T>) {
        Require(json.is_array(), key);
        // Items are appended and filled in place. They have no key of their own, so an error names
        // the list. A null item throws, unlike a null object member, which is skipped.
        for (const Json& item : json) Read(value.emplace_back(), item, key);
    } else {
        Require(json.is_object(), key);
        VisitFields(value, [&json](const char* name, auto& field) {
            const auto member = json.find(name);
            if (member != json.end() && !member->is_null()) Read(field, *member, name);
        });
    }
}

template <class T>
Json Write(T& value) {
    if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (kIsList<T>) {
        Json list = Json::array();
        for (auto& item : value) list.push_back(Write(item));
        return list;
    } else {
        Json object = Json::object();
        // The ordered JSON type keeps insertion order, so the order of the visit calls is the
        // order of the output.
        VisitFields(value, [&object](const char* name, auto& field) { object[name] = Write(field); });
        return object;
    }
}

/// No record nests this deep, and copying a value that nests without limit would overflow the stack.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    constexpr int kDeepest = 32;
    // This exception leaves the parser even though FromJson turns off the parser's own exceptions.
    if (depth > kDeepest) throw engine::DataError("the JSON text nests too deeply");
    return true;
}

}  // namespace

template <class Record>
Record FromJson(std::string_view text, std::initializer_list<std::string_view> required) {
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // next check turns it into a DataError too.
    const Json json = Json::parse(text, RefuseDeepNesting, false);
    if (!json.is_object()) throw engine::DataError("the text is not a JSON object");
    for (const std::string_view key : required) {
        // Read passes over absent and null members without a word, so required keys are checked
        // beforehand, and only at the top level.
        const auto member = json.find(key);
        if (member == json.end() || member->is_null())
            throw engine::DataError(std::string(key) + " is missing");
    }
    Record record;
    Read(record, json, {});
    return record;
}

template <class Record>
std::string ToJson(const Record& record) {
    // VisitFields takes a mutable reference so that reading can share it, hence the copy of the
    // const record.
    Record copy = record;
    // Text that is not valid UTF-8 would make dump throw; the replace handler writes a substitute
    // character instead. The false leaves non-ASCII characters unescaped.
    return Write(copy).dump(kIndent, ' ', false, Json::error_handler_t::replace);
}

template QelBaseFile::FAT_FNAMES FromJson(std::string_view, std::initializer_list<std::string_view>);
template QelBaseFile::FAT_FILE_INFO_JSON FromJson(std::string_view, std::initializer_list<std::string_view>);
template QelBaseFile::FAT_FORCE_UPDATE_INFO_JSON FromJson(std::string_view,
                                                          std::initializer_list<std::string_view>);
template QelBaseFile::FAT_INIT_DATA_JSON FromJson(std::string_view, std::initializer_list<std::string_view>);
template PackageCatalog FromJson(std::string_view, std::initializer_list<std::string_view>);

template std::string ToJson(const QelBaseFile::FAT_FNAMES&);
template std::string ToJson(const QelBaseFile::FAT_FILE_INFO_JSON&);
template std::string ToJson(const QelBaseFile::FAT_FORCE_UPDATE_INFO_JSON&);
template std::string ToJson(const QelBaseFile::FAT_INIT_DATA_JSON&);
template std::string ToJson(const PackageCatalog&);

}  // namespace QelEngineBase
