#pragma once

#include "util/tables/Table.h"
#include "util/text/Encoding.h"

/// A record that is one line of a file.
class IStringArrayConvertible {
public:
    virtual ~IStringArrayConvertible() = default;
    virtual void Convert(const std::vector<std::string>& splitData) = 0;
    virtual std::vector<std::string> Convert() const = 0;
};

/// Reads and writes ".csv" files. There is no quoting; "#" cuts a line anywhere, and a line with fewer than
/// two fields is skipped. A refused path is logged; a failure of the file itself throws.
class CSVLoader : public TableLoader {
public:
    using Line = std::vector<std::string>;

    static constexpr std::string_view CLASS_NAME = "CSVLoader";
    static constexpr std::string_view EXT = ".csv";
    static constexpr const Encoding& ENCODING_CSV = Encoding::UTF8;

    /// The first line that is no comment is the header. A later comment line leaves an empty row.
    std::optional<Table> Read(const std::string& path, const std::vector<char16_t>& commentPrefix) override;
    /// A missing cell becomes an empty field.
    void Write(const std::string& path, const Table& table) override;

    /// Splits at each character of `separator`. A byte-order mark overrides `encoding`.
    static std::vector<Line> Read(const std::string& path, std::string_view separator,
                                  const Encoding& encoding = ENCODING_CSV);
    /// Puts the whole `separator` between fields.
    static void Write(const std::string& path, const std::vector<Line>& lineList, std::string_view separator,
                      const Encoding& encoding = ENCODING_CSV);

    template <std::derived_from<IStringArrayConvertible> T>
    static std::vector<T> Read(const std::string& path, std::string_view separator,
                               const Encoding& encoding = ENCODING_CSV) {
        std::vector<T> records;
        for (const Line& line : Read(path, separator, encoding)) records.emplace_back().Convert(line);
        return records;
    }
    template <std::derived_from<IStringArrayConvertible> T>
    static void Write(const std::string& path, const std::vector<T>& records, std::string_view separator,
                      const Encoding& encoding = ENCODING_CSV) {
        std::vector<Line> lines;
        for (const T& record : records) lines.push_back(record.Convert());
        Write(path, lines, separator, encoding);
    }

private:
    /// A file that is to be written need not exist.
    static bool IsError(const std::string& path, std::string_view funcName);
};
