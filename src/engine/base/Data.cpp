/*
 * Builds, reads and changes a tree of values, and turns it into bytes and back. List items and map
 * members share one vector of children, and a member carries its own key, so a map keeps its order
 * and is searched from front to back. Reading a value as the wrong kind throws a DataError that
 * begins with its file and line. Null reads as an empty list or map, and becomes one when
 * something is added.
 */
#include "engine/base/Data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/base/Binary.h"
#include "engine/base/Text.h"

namespace engine {

/// The binary form: a table of texts, then the tree, whose values name their texts by number.
class DataCoder {
public:
    Bytes Encode(const Data& data) {
        // The tree is written first because that fills the table, although the table comes first
        // in the result. The table only views the texts in `data`.
        WriteValue(data);
        BinaryWriter out;
        out.Number(m_Table.size());
        for (const std::string_view text : m_Table) out.Text(text);
        return out.bytes + m_Tree.bytes;
    }

    Data Decode(std::string_view bytes) {
        BinaryReader in(bytes);
        // The table views `bytes`, which must stay in place until the tree is read. The values
        // themselves get copies.
        for (size_t count = in.Count(); count > 0; --count) m_Table.push_back(in.Text());
        return ReadValue(in, 0);
    }

private:
    static constexpr int kMaxDepth = 200;

    void WriteText(std::string_view text) {
        // A text gets the number of its first appearance: "a", "b", "a" are written as 0, 1, 0,
        // and the table holds two texts.
        const auto [entry, isNew] = m_Numbers.try_emplace(text, m_Table.size());
        if (isNew) m_Table.push_back(text);
        m_Tree.Number(entry->second);
    }

    void WriteValue(const Data& data) {
        m_Tree.Number(static_cast<uint64_t>(data.m_Kind));
        WriteText(data.m_File ? std::string_view(*data.m_File) : "");
        m_Tree.Number(data.m_Line);
        WriteText(data.m_Key);
        WriteText(data.m_Text);
        m_Tree.Number(data.m_Children.size());
        for (const Data& child : data.m_Children) WriteValue(child);
    }

    std::string_view ReadText(BinaryReader& in) const {
        const uint64_t number = in.Number();
        if (number >= m_Table.size()) BinaryReader::Fail();
        return m_Table[number];
    }

    Data ReadValue(BinaryReader& in, int depth) {
        const uint64_t kind = in.Number();
        // The depth limit keeps nested input from exhausting the stack, as each level is a
        // recursive call.
        if (kind > static_cast<uint64_t>(Data::Kind::Map) || depth > kMaxDepth) BinaryReader::Fail();
        Data data;
        data.m_Kind = static_cast<Data::Kind>(kind);
        const std::string_view file = ReadText(in);
        // Neighbouring values from the same file share one string for its name. A new one is made
        // only when the name changes.
        if (!m_File || *m_File != file) m_File = std::make_shared<std::string>(file);
        data.SetPlace(m_File, static_cast<int>(in.Number()));
        data.m_Key = ReadText(in);
        data.m_Text = ReadText(in);
        for (size_t count = in.Count(); count > 0; --count)
            data.m_Children.push_back(ReadValue(in, depth + 1));
        return data;
    }

    std::vector<std::string_view> m_Table;
    std::unordered_map<std::string_view, size_t> m_Numbers;
    BinaryWriter m_Tree;
    std::shared_ptr<const std::string> m_File;
};

Data Data::Scalar(std::string text) {
    Data data;
    data.m_Kind = Kind::Scalar;
    data.m_Text = std::move(text);
    return data;
}

Data Data::List(std::vector<Data> items) {
    Data data;
    data.m_Kind = Kind::List;
    data.m_Children = std::move(items);
    return data;
}

Data Data::Map() {
    Data data;
    data.m_Kind = Kind::Map;
    return data;
}

Data Data::FromBinary(std::string_view bytes) {
    return DataCoder().Decode(bytes);
}

Bytes Data::ToBinary() const {
    return DataCoder().Encode(*this);
}

const std::string& Data::Text() const {
    Require(Kind::Scalar, "a single value");
    return m_Text;
}

bool Data::Bool() const {
    if (Text() != "true" && m_Text != "false")
        Fail(fmt::format("expected true or false, not \"{}\"", m_Text));
    return m_Text == "true";
}

int64_t Data::Integer() const {
    if (const auto number = ParseNumber<int64_t>(Text())) return *number;
    // from_chars takes no "0x" in base 16, so the prefix is skipped: "0x1F" gives 31. A lone "0x",
    // trailing characters or a number too large for int64_t fail below.
    if (m_Text.starts_with("0x")) {
        int64_t number = 0;
        const char* end = m_Text.data() + m_Text.size();
        const auto result = std::from_chars(m_Text.data() + 2, end, number, 16);
        if (result.ec == std::errc() && result.ptr == end) return number;
    }
    Fail(fmt::format("expected a whole number, not \"{}\"", m_Text));
}

int Data::Int() const {
    const int64_t number = Integer();
    if (!std::in_range<int>(number)) Fail(fmt::format("{} is out of range", number));
    return static_cast<int>(number);
}

double Data::Double() const {
    const auto number = ParseNumber<double>(Text());
    if (!number || std::isnan(*number)) Fail(fmt::format("expected a number, not \"{}\"", m_Text));
    return *number;
}

const std::vector<Data>& Data::Items() const {
    if (!IsNull()) Require(Kind::List, "a list");
    return m_Children;
}

const std::vector<Data>& Data::Members() const {
    if (!IsNull()) Require(Kind::Map, "a map");
    return m_Children;
}

Data Data::KeyAsValue() const {
    Data key = Scalar(m_Key);
    key.SetPlace(m_File, m_Line);
    return key;
}

const Data* Data::Find(std::string_view key) const {
    // Members() throws for a scalar or a list, so null is returned only when a map lacks the key
    // or the value is null.
    const auto found = std::ranges::find(Members(), key, &Data::m_Key);
    return found == m_Children.end() ? nullptr : &*found;
}

Data* Data::Find(std::string_view key) {
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

const Data& Data::operator[](std::string_view key) const {
    const Data* member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

const Data& Data::Optional(std::string_view key) const {
    // Static, so that the returned reference stays valid after the call.
    static const Data null;
    const Data* member = Find(key);
    return member ? *member : null;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Data& member : Members()) {
        if (std::ranges::find(keys, member.m_Key) == keys.end()) {
            member.Fail(fmt::format("unknown key \"{}\"", member.m_Key));
        }
    }
}

Data& Data::Set(std::string_view key, Data value) {
    // The key is set before either branch, since replacing a member overwrites its key along with
    // its value.
    value.m_Key = key;
    if (Data* member = Find(key)) return *member = std::move(value);
    // Find has already thrown for a scalar or a list, so this only turns null into a map. Adding a
    // member may move the others and invalidate references to them.
    m_Kind = Kind::Map;
    return m_Children.emplace_back(std::move(value));
}

Data& Data::Append(Data item) {
    if (!IsNull()) Require(Kind::List, "a list");
    m_Kind = Kind::List;
    // A value taken from a map may still carry its key, which means nothing in a list.
    item.m_Key.clear();
    return m_Children.emplace_back(std::move(item));
}

void Data::Erase(std::string_view key) {
    // The members lie in one block, so the difference of the pointers is the member's index. A
    // missing key changes nothing.
    if (const Data* member = Find(key)) m_Children.erase(m_Children.begin() + (member - m_Children.data()));
}

std::string Data::Where() const {
    return fmt::format("{}:{}", m_File && !m_File->empty() ? std::string_view(*m_File) : "(generated)",
                       m_Line);
}

void Data::SetPlace(std::shared_ptr<const std::string> file, int line) {
    m_File = std::move(file);
    m_Line = line;
}

void Data::Fail(std::string_view reason) const {
    throw DataError(fmt::format("{}: {}", Where(), reason));
}

void Data::Require(Kind kind, const char* expected) const {
    if (m_Kind == kind) return;
    Fail(m_Key.empty() ? fmt::format("expected {}", expected)
                       : fmt::format("expected {} for \"{}\"", expected, m_Key));
}

}  // namespace engine
