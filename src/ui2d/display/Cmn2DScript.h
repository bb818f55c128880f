#pragma once

#include "cards/database/CardRecords.h"
#include "ui2d/widget/AnimatedCockpit.h"

class ResultRow;

/// The general cockpit: a panel that comes in and goes out, and can show a card, a character, a creature, a
/// stamp or a series. Every image or label of a list gets the same picture or text; a list may be empty or
/// have gaps. Pictures load only while the node is active, and appear together.
class Cmn2DScript : public AnimatedCockpit {
public:
    static void Reflect(engine::Type<Cmn2DScript>& type);

    /// The card with its character, whatever that is, and its creature if that is active.
    void ChangeTexture_Barcode(const ST_CARD_INFO& _data);
    /// The card, with its character and creature if it has them.
    void ChangeTexture_Barcode(const ResultRow& _data);
    /// The toy codes name the two creatures that make the character. With `isRainbowZelmerk` the rainbow
    /// decoration takes their place for the rainbow character, and gives it back for the others.
    void ChangeTexture_CharNo(CHAR_NO _charNo, const std::string& _toyCode1Str = "NONE",
                              const std::string& _toyCode2Str = "NONE", bool isRainbowZelmerk = false);
    void ChangeTexture_Nadrel(const std::string& _nadrelStr);
    void ChangeTexture_Stamp(const std::string& _stampStr);
    /// By the series' position in the filter.
    void ChangeTexture_Series(int _seriesIdx);
    /// Shows the card picture of a handle that the caller shares, once it has loaded.
    void SetCardSpriteInstance(std::shared_ptr<QelEngineBase::QelSpriteInstance> instance);

    /// Shows the placeholder, and loads FOLDER/FOLDER_UNIQUE.png of the common pictures; or, with a
    /// `fileKey`, FOLDER/FILE_UNIQUE.png or FOLDER/FILE_UNIQUE_ADD.png.
    void AsyncLoadTexs(const Refs<engine::Image>& list, std::string_view folderKey,
                       std::string_view uniqueKey, std::string_view fileKey = {},
                       std::string_view addKey = {});

    /// Also disposes of the handle given to SetCardSpriteInstance.
    void Dispose() override;

    // For buttons and animation events
    void OnClick_PlaySE_SelectButton();
    void OnClick_PlaySE_PopupButton();
    /// Sounds once in the widget's life.
    void OnClick_PlaySE_SkipButton();
    void PlaySE_0007();
    void PlaySE_0008();
    void PlaySE_0009();

protected:
    void InitOriginal() override;
    /// The two creatures of a character, by their own numbers. "NONE" leaves one as it is.
    void ShowMaterials(const std::string& nadrelNo1, const std::string& nadrelNo2);

private:
    using Images = Refs<engine::Image>;
    using Labels = Refs<engine::RichTextLabel>;

    void ShowCard(std::string_view listPath, std::string_view frontPath, const std::string& reverse,
                  const std::string& theme, std::string_view name);
    /// Nothing leaves the lists as they are.
    void ShowMaterial(const std::optional<std::string>& nadrelNo, const Images& icons, const Labels& names,
                      const Labels& readings);
    void ShowRainbow(bool isRainbow);
    engine::Routine ShowCardWhenLoaded(std::shared_ptr<QelEngineBase::QelSpriteInstance> instance);

    std::shared_ptr<engine::Sprite> m_DefaultCard;  ///< Shown while a card picture loads.
    Images m_CardImageList;
    Images m_CardDetailFImageList;
    Images m_CardDetailBImageList;
    Labels m_CardTextList;
    Images m_CardBlankImageList;

    Images m_CharaRndImageList;
    Images m_CharaBustImageList;
    Refs<engine::RubyLabel> m_CharaTextList;
    Images m_CharaMaterialNadrel1ImageList;
    Labels m_Nadrel1TextList;
    Labels m_Nadrel1RubyTextList;
    Images m_CharaMaterialNadrel2ImageList;
    Labels m_Nadrel2TextList;
    Labels m_Nadrel2RubyTextList;

    Images m_NadrelIconImageList;
    Images m_NadrelDetailIconImageList;
    Labels m_NadrelTextList;
    Labels m_NadrelRubyTextList;

    Images m_StampIconImageList;
    Images m_StampFullImageList;
    Labels m_StampTextList;
    Images m_SeriesIconImageList;

    engine::Ref<engine::SceneNode> m_NadrelScanText;  ///< A hint beside the two creatures.
    Refs<engine::SceneNode> m_RainbowCardImageList;
    engine::Ref<engine::Image> m_BGImage;

    std::shared_ptr<QelEngineBase::QelSpriteInstance> m_Instance;
    engine::Routine m_CardRoutine;
    bool m_IsClickSkipButton = false;
};
