#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Reflect.h"

/// The glyphs of a NumberGroup: the digits at their own values, then minus, question mark and percent.
class INumberTextures {
public:
    using Glyph = std::shared_ptr<engine::Sprite>;

    virtual ~INumberTextures() = default;

    /// Null for a glyph that was not given.
    virtual Glyph Item(int num) const = 0;
    static constexpr int Length() { return 13; }

    Glyph _0() const { return Item(0); }
    Glyph _1() const { return Item(1); }
    Glyph _2() const { return Item(2); }
    Glyph _3() const { return Item(3); }
    Glyph _4() const { return Item(4); }
    Glyph _5() const { return Item(5); }
    Glyph _6() const { return Item(6); }
    Glyph _7() const { return Item(7); }
    Glyph _8() const { return Item(8); }
    Glyph _9() const { return Item(9); }
    Glyph _minus() const { return Item(10); }
    Glyph _question() const { return Item(11); }
    Glyph _percent() const { return Item(12); }
};

/// A glyph set stored as sprites or as whole textures, under the keys m_0 to m_9, m_minus, m_question and
/// m_percent.
template <class Picture>
class StoredNumberTextures : public INumberTextures {
public:
    void ReadData(const engine::Data& data, engine::LoadContext& context) {
        const std::initializer_list<std::string_view> keys = {
            "m_0", "m_1", "m_2", "m_3",     "m_4",        "m_5",      "m_6",
            "m_7", "m_8", "m_9", "m_minus", "m_question", "m_percent"};
        data.AllowOnly(keys);
        for (int i = 0; i < Length(); ++i) {
            m_Numbers[i] =
                ToGlyph(engine::ReadAs<std::shared_ptr<Picture>>(data.Optional(keys.begin()[i]), context));
        }
    }

    Glyph Item(int num) const override { return m_Numbers.at(num); }

private:
    static Glyph ToGlyph(Glyph sprite) { return sprite; }
    static Glyph ToGlyph(const std::shared_ptr<engine::Texture>& texture) {
        return texture ? std::make_shared<engine::Sprite>(texture) : nullptr;
    }

    std::array<Glyph, Length()> m_Numbers;
};

using NumberSprites = StoredNumberTextures<engine::Sprite>;
using NumberTexture2Ds = StoredNumberTextures<engine::Texture>;
