/*
 * Converts separated text files into tables or lists of fields, and back. The table versions of
 * Read and Write rest on the list versions with a comma as separator. Reading checks the path,
 * decodes the text, cuts comments and splits the lines; writing joins the fields and puts the
 * encoding's mark in front.
 */
#include "util/tables/CSVLoader.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

std::string ReadText(const std::string& path, const Encoding& encoding) {
    const std::optional<engine::Bytes> bytes = engine::ReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    const Encoding* marked = Encoding::FromMark(*bytes);
    // The mark is cut off before decoding, or it would become part of the first field.
    return marked ? marked->GetString(bytes->substr(marked->byteOrderMark.size()))
                  : encoding.GetString(*bytes);
}

CSVLoader::Line SplitAtAny(std::u16string_view line, std::u16string_view separators) {
    CSVLoader::Line fields;
    // For the last field `end` is npos, so `end + 1` wraps to 0, nothing more is removed and the
    // loop ends. "a,,b" gives "a", "" and "b"; an empty line gives one empty field.
    for (size_t end = 0; end != line.npos; line.remove_prefix(std::min(end + 1, line.size()))) {
        end = line.find_first_of(separators);
        fields.push_back(engine::ToUtf8(line.substr(0, end)));
    }
    return fields;
}

}  // namespace

std::optional<Table> CSVLoader::Read(const std::string& path, const std::vector<char16_t>& commentPrefix) {
    // The list version repeats this check, but returning here keeps a refused path from also being
    // logged as a file without data.
    if (IsError(path, "Read")) return std::nullopt;
    const std::vector<Line> lines = Read(path, ",");
    const auto isComment = [&](const Line& line) {
        // `line[0]` exists because the list version keeps only lines with two or more fields. It
        // may be empty, which must be ruled out before `front()`.
        return !line[0].empty() && std::ranges::count(commentPrefix, engine::ToUtf16(line[0]).front()) > 0;
    };

    const auto header = std::ranges::find_if_not(lines, isComment);
    if (header == lines.end()) {
        engine::Log::Error("{}.Read() : 取得できるデータがありません！ path = {}", CLASS_NAME, path);
        return std::nullopt;
    }
    TableSetting table(*header);
    int row = 0;
    // The row number also advances for a comment. Only Set makes the table grow, so comments after
    // the last data line add no rows.
    for (auto line = header + 1; line != lines.end(); ++line, ++row) {
        if (isComment(*line)) continue;
        // Fields beyond the header are dropped, and a short line leaves its last cells unset. If
        // the header repeats a name, the rightmost field wins.
        for (size_t i = 0; i < std::min(line->size(), header->size()); ++i)
            table.Set(row, (*header)[i], (*line)[i]);
    }
    // TableSetting has no fields of its own, so nothing is lost in the conversion to Table.
    return Table(std::move(table));
}

void CSVLoader::Write(const std::string& path, const Table& table) {
    std::vector<Line> lines{table.ColumnNames()};
    for (const auto& row : RowsOf(table)) {
        Line& line = lines.emplace_back();
        // Follows the table's column order rather than the row's own, so that the fields line up
        // with the header.
        for (const std::string& column : table.ColumnNames())
            line.push_back(row.contains(column) ? row.at(column) : "");
    }
    Write(path, lines, ",");
}

std::vector<CSVLoader::Line> CSVLoader::Read(const std::string& path, std::string_view separator,
                                             const Encoding& encoding) {
    std::vector<Line> lines;
    if (IsError(path, "Read")) return lines;

    // Empty lines are skipped, so CR LF may count as two line ends.
    const std::string text = engine::ReplaceAll(ReadText(path, encoding), "\r", "\n");
    const std::u16string separators = engine::ToUtf16(separator);
    for (const std::string_view line : engine::Split(text, '\n')) {
        // The cut comes before the split: "a,b#c,d" gives "a" and "b", while "a#,b" leaves one
        // field and is skipped.
        Line fields = SplitAtAny(engine::ToUtf16(line.substr(0, line.find('#'))), separators);
        if (fields.size() >= 2) lines.push_back(std::move(fields));
    }
    return lines;
}

void CSVLoader::Write(const std::string& path, const std::vector<Line>& lineList, std::string_view separator,
                      const Encoding& encoding) {
    if (IsError(path, "Write")) return;
    std::string text;
    for (const Line& line : lineList) {
        // To read back unchanged, a field must contain no separator, "#" or line break.
        for (size_t i = 0; i < line.size(); ++i) text.append(i > 0 ? separator : "").append(line[i]);
        text += '\n';
    }
    engine::WriteFile(path, std::string(encoding.byteOrderMark) + encoding.GetBytes(text));
}

bool CSVLoader::IsError(const std::string& path, std::string_view funcName) {
    std::error_code ignored;
    const char* fault = nullptr;
    // With the error code, a lookup that fails counts as a missing file instead of throwing. The
    // extension is compared exactly, so ".CSV" is refused.
    if (funcName != "Write" && !std::filesystem::is_regular_file(path, ignored)) {
        fault = "ファイルが見つかりません！";
    } else if (!path.ends_with(EXT)) {
        fault = "拡張子が一致していません！";
    }
    if (fault) engine::Log::Error("{}.{}() : {} path = {}", CLASS_NAME, funcName, fault, path);
    return fault != nullptr;
}
