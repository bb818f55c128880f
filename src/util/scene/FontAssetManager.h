#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Font.h"

/// Keeps the fonts loaded for as long as its template is held.
class FontAssetManager : public engine::Component {
public:
    static void Reflect(engine::Type<FontAssetManager>& type) {
        type.Field("m_FontAssets", &FontAssetManager::m_FontAssets);
    }

    std::vector<std::shared_ptr<engine::Font>> m_FontAssets;
};
