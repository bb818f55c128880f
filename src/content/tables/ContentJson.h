#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The JSON form of QelBaseFile's FAT_FNAMES, FAT_FILE_INFO_JSON, FAT_FORCE_UPDATE_INFO_JSON and
// FAT_INIT_DATA_JSON, and of PackageCatalog: an object whose keys are the record's fields.
namespace QelEngineBase {

/// Missing and null members keep their defaults, and unknown ones are ignored, except that one named in
/// `required` must be there. Throws engine::DataError for anything else that does not fit, such as a number
/// out of its field's range.
template <class Record>
Record FromJson(std::string_view text, std::initializer_list<std::string_view> required = {});

/// Indented, with the keys in the order of the fields.
template <class Record>
std::string ToJson(const Record& record);

}  // namespace QelEngineBase
