/*
 * Turns a picture's bytes and options into a texture, a sprite of the whole picture and the
 * sprites listed in its options. Decode makes the texture, and Build takes it back out of the
 * std::any to set it up and cut the sprites. Both must name the same held type,
 * std::shared_ptr<Texture>, or the any_cast throws.
 */
#include "engine/render/PictureImport.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

std::any Decode(AssetFile& file) {
    try {
        return std::make_shared<Texture>(Bitmap::Decode(file.bytes));
    } catch (const std::runtime_error& error) {
        Log::Notice(LogLevel::Error, fmt::format("Cannot load {}: {}", file.path, error.what()));
        return std::make_shared<Texture>(Bitmap(4, 4, {255, 0, 255, 255}));
    }
}

template <class T>
T Option(const Data& options, std::string_view key, T fallback) {
    LoadContext context;
    const Data* value = options.Find(key);
    return value ? ReadAs<T>(*value, context) : fallback;
}

std::shared_ptr<Sprite> ReadSprite(const std::shared_ptr<Texture>& texture, const Data& data, float scale) {
    LoadContext context;
    const Rect units = ReadAs<Rect>(data.IsMap() ? data["rect"] : data, context);
    // Units become pixels and the y axis is flipped. With scale 2 and a texture 200 high, a rect
    // at y 10 that is 30 high starts at 200 - (10 + 30) * 2 = 120.
    const Rect pixels{units.x * scale, texture->Height() - (units.y + units.height) * scale,
                      units.width * scale, units.height * scale};
    const Vector4 border = data.IsMap() ? Option(data, "border", Vector4(0.0f)) : Vector4(0.0f);
    auto sprite = std::make_shared<Sprite>(texture, pixels, border, scale);
    sprite->SetName(data.Key());
    return sprite;
}

AssetList Build(AssetFile& file, std::any& decoded) {
    const auto texture = std::any_cast<std::shared_ptr<Texture>>(decoded);
    const Data& options = file.meta;
    texture->SetWrap(Option(options, "wrap", TextureWrap::Clamp));
    texture->SetFilter(Option(options, "filter", TextureFilter::Linear));
    const float scale = Option(options, "scale", 1.0f);
    if (scale <= 0.0f) options["scale"].Fail("the scale must be positive");

    const Rect whole = Rect::FromCorners({0.0f, 0.0f}, texture->Size());
    AssetList assets{
        texture, std::make_shared<Sprite>(texture, whole, Option(options, "border", Vector4(0.0f)), scale)};
    for (const Data& sprite : options.Optional("sprites").Members()) {
        assets.push_back(ReadSprite(texture, sprite, scale));
    }
    return assets;
}

}  // namespace

AssetKind PictureKind() {
    return {Decode, Build};
}

}  // namespace engine
