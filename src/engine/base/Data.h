#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"

namespace engine {

/// A mistake in a data file. Its message reads "file:line: reason".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a data file: nothing, a scalar, a list or an ordered map. Every value knows where it was
/// written. Scalars stay text until they are read, and a read of the wrong kind throws a DataError.
class Data {
public:
    enum class Kind : uint8_t { Null, Scalar, List, Map };

    Data() = default;
    static Data Scalar(std::string text);
    static Data List(std::vector<Data> items = {});
    static Data Map();

    /// Anchors, aliases and "<<" merge keys are resolved. `file` is the name that errors give.
    static Data FromYaml(std::string_view text, std::string_view file);
    static Data FromYamlFile(const std::filesystem::path& path);
    static Data FromBinary(std::string_view bytes);
    Bytes ToBinary() const;

    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsScalar() const { return m_Kind == Kind::Scalar; }
    bool IsList() const { return m_Kind == Kind::List; }
    bool IsMap() const { return m_Kind == Kind::Map; }

    const std::string& Text() const;
    bool Bool() const;
    /// Decimal, or hexadecimal after "0x".
    int64_t Integer() const;
    int Int() const;
    double Double() const;
    float Float() const { return static_cast<float>(Double()); }

    /// A list's items. Null counts as an empty list.
    const std::vector<Data>& Items() const;
    /// A map's values in written order; each has its Key. Null counts as an empty map.
    const std::vector<Data>& Members() const;
    const std::string& Key() const { return m_Key; }
    Data KeyAsValue() const;
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    /// The member must exist.
    const Data& operator[](std::string_view key) const;
    /// A member that may be left out; gives a null value then.
    const Data& Optional(std::string_view key) const;
    /// Refuses a map with any other key, which is most likely a misspelling.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// These turn a null value into a map or a list. Set replaces a member in its place.
    Data& Set(std::string_view key, Data value);
    Data& Append(Data item);
    void Erase(std::string_view key);
    void SetText(std::string text) { m_Text = std::move(text); }
    /// The items or members, for editing.
    std::vector<Data>& Children() { return m_Children; }
    const std::vector<Data>& Children() const { return m_Children; }

    /// "file:line".
    std::string Where() const;
    void SetPlace(std::shared_ptr<const std::string> file, int line);
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    friend class DataCoder;

    void Require(Kind kind, const char* expected) const;

    Kind m_Kind = Kind::Null;
    int m_Line = 0;
    std::shared_ptr<const std::string> m_File;
    std::string m_Key;
    std::string m_Text;
    std::vector<Data> m_Children;
};

}  // namespace engine
