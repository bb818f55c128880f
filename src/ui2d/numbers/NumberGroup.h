#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "ui2d/layers/CachedComponent.h"
#include "ui2d/numbers/NumberTextures.h"

/// A number in a horizontal layout group of images, which must be on the same node.
class NumberGroup : public engine::Component {
public:
    static constexpr int DIGIT_MIN = 1;
    static constexpr int DIGIT_MAX = 20;

    enum class FillType { None, ZeroFilled };

    /// One position.
    class ImageObject {
    public:
        static void Reflect(engine::Type<ImageObject>& type);

        ImageObject() = default;
        ImageObject(std::string name, engine::Image* image) : m_Name(std::move(name)), m_Image(image) {}

        engine::Ref<engine::Image> Image() const { return m_Image; }
        engine::Ref<engine::SceneNode> SceneNode() const { return m_Image->Node(); }
        engine::Ref<engine::RectTransform> RectTransform() const { return SceneNode()->GetRect(); }

    private:
        std::string m_Name;
        engine::Ref<engine::Image> m_Image;
    };

    static void Reflect(engine::Type<NumberGroup>& type);

    void SetTexture(std::shared_ptr<const INumberTextures> textures) {
        m_NumberTextures = std::move(textures);
    }
    /// The last `_decimal` digits are a fraction, so zeros fill up to the one before it. `_bQuestion` hides
    /// the number behind question marks.
    void SetNumber(int64_t number, int _decimal = 0, bool _bQuestion = false, bool _bPercent = false);

    // Each setter shows the number again, without the three options.
    FillType GetFillType() const { return m_FillType; }
    void SetFillType(FillType fillType);
    engine::Alignment Align() const { return LayoutGroup()->childAlignment; }
    void SetAlign(engine::Alignment alignment);
    float Space() const { return LayoutGroup()->spacing; }
    void SetSpace(float spacing);

    void SetActive(bool _active) { Node()->SetActive(_active); }
    bool IsActive() const { return Node()->ActiveSelf(); }

private:
    void OnDestroy() override;

    engine::Ref<engine::HorizontalLayoutGroup> LayoutGroup() const {
        return CachedComponent(m_LayoutGroup, Node());
    }

    mutable engine::Ref<engine::RectTransform> m_RectTransform;
    std::vector<ImageObject> m_DigitImageList;  ///< From the right.
    mutable engine::Ref<engine::HorizontalLayoutGroup> m_LayoutGroup;
    unsigned m_DigitNum = 1;
    engine::Vector2 m_ImageSize{0.0f};
    FillType m_FillType = FillType::None;
    std::shared_ptr<const INumberTextures> m_NumberTextures;
    // What was shown last.
    int64_t m_Number = 0;
    int m_Decimal = 0;
    bool m_bQuestion = false;
    bool m_bPercent = false;
};
