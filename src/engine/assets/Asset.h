#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Something loaded from a file, or made like it at run time. It is shared by std::shared_ptr and lives while
/// anything uses it, whatever becomes of its bundle.
class Asset : public Object {
public:
    /// Its file's name without folder and extension, unless it has one of its own.
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    std::string m_Name;
};

/// All that one file holds; the first is its main asset.
using AssetList = std::vector<std::shared_ptr<Asset>>;

/// The first T, or the first T of that name.
template <class T>
std::shared_ptr<T> FindAsset(const AssetList& assets, std::string_view name = {}) {
    for (const std::shared_ptr<Asset>& asset : assets) {
        if (!name.empty() && asset->Name() != name) continue;
        if (auto found = std::dynamic_pointer_cast<T>(asset)) return found;
    }
    return nullptr;
}

/// A ".txt", ".json", ".csv" or ".bytes" file.
class TextAsset : public Asset {
public:
    std::string text;
};

/// "a/b.c.png" gives "b.c".
std::string_view AssetNameOf(std::string_view path);
/// "a/b.c.png" gives ".png".
std::string_view ExtensionOf(std::string_view path);

}  // namespace engine
