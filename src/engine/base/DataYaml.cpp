/*
 * Parses YAML text with yaml-cpp and copies its node tree into Data values. Convert walks the tree
 * depth first, gives each value the shared file name and a line counted from 1, and then folds a
 * map's "<<" member into that map. Parser errors leave as DataError, in the same form as the
 * errors raised during the walk.
 */
#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/Data.h"

namespace engine {
namespace {

using FileName = std::shared_ptr<const std::string>;

constexpr int kMaxDepth = 100;

// Members already present win, so among several sources the earlier one wins: merging [{a: 1}, {a:
// 2}] into an empty map gives a = 1.
void MergeMissing(Data& map, const Data& source) {
    if (source.IsList()) {
        for (const Data& item : source.Items()) MergeMissing(map, item);
        return;
    }
    for (const Data& member : source.Members()) {
        if (!map.Find(member.Key())) map.Set(member.Key(), member);
    }
}

Data Convert(const YAML::Node& node, const FileName& file, int line, int depth) {
    Data data = node.IsMap()        ? Data::Map()
                : node.IsSequence() ? Data::List()
                : node.IsScalar()   ? Data::Scalar(node.Scalar())
                                    : Data();
    data.SetPlace(file, line);
    if (depth > kMaxDepth) data.Fail("nested too deeply; does an alias contain itself?");

    for (const auto& item : node) {
        if (node.IsSequence()) {
            data.Append(Convert(item, file, item.Mark().line + 1, depth + 1));
            continue;
        }
        const std::string& key = item.first.Scalar();
        Data value = Convert(item.second, file, item.first.Mark().line + 1, depth + 1);
        // Set would silently replace the first value, so the check has to come before it.
        if (data.Find(key)) value.Fail(fmt::format("\"{}\" is given twice", key));
        data.Set(key, std::move(value));
    }
    if (const Data* merged = data.IsMap() ? data.Find("<<") : nullptr) {
        // A copy, because Erase destroys the member that `merged` points to. The source came out
        // of Convert, so its own merges are already done.
        const Data source = *merged;
        data.Erase("<<");
        MergeMissing(data, source);
    }
    return data;
}

}  // namespace

Data Data::FromYaml(std::string_view text, std::string_view file) {
    try {
        const YAML::Node root = YAML::Load(std::string(text));
        return Convert(root, std::make_shared<std::string>(file), std::max(root.Mark().line, 0) + 1, 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

Data Data::FromYamlFile(const std::filesystem::path& path) {
    const std::optional<Bytes> text = ReadFile(path);
    if (!text) throw DataError(path.string() + ": cannot be read");
    return FromYaml(*text, path.string());
}

}  // namespace engine
