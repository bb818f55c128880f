#pragma once

#include <typeinfo>

#include "engine/assets/AssetLibrary.h"

namespace QelEngineBase {

/// Loads straight from the resource folder, by a path without extension.
class QelLoadAssets {
public:
    /// Null when there is no such T.
    template <class T>
    static std::shared_ptr<T> LoadAt(std::string_view path) {
        return engine::AssetLibrary::Get().LoadResource<T>(path);
    }

    /// Poll IsDone, then read Get<T>.
    static std::shared_ptr<engine::AssetRequest> LoadAsyncAt(std::string_view path) {
        return engine::AssetLibrary::Get().LoadResourceAsync(path);
    }

    /// Everything below the folder. Throws std::bad_cast if any of it is no T.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAllAt(std::string_view path) {
        std::vector<std::shared_ptr<T>> all;
        for (const auto& asset : engine::AssetLibrary::Get().LoadAllResources(path)) {
            if (!all.emplace_back(std::dynamic_pointer_cast<T>(asset))) throw std::bad_cast();
        }
        return all;
    }
};

}  // namespace QelEngineBase
