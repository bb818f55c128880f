#pragma once

#include "cards/database/ResultTable.h"
#include "ui2d/widget/AnimatedCockpit.h"

/// Lies over the camera's picture during a one-card scan.
class CcokpitMobileCardScanGuide00Script : public AnimatedCockpit {
public:
    enum class MSG_NG { _NOT_USE, _REGISTERD };

    static void Reflect(engine::Type<CcokpitMobileCardScanGuide00Script>& type);

    /// A refusal that is still playing is not restarted.
    void PlayNG(MSG_NG type);
    void PlaySuccess() { Play("SUCCESS"); }

private:
    void InitOriginal() override;
};

/// The card that one side of a two-card scan has read.
class CcokpitMobileCardScript : public AnimatedCockpit {
public:
    static void Reflect(engine::Type<CcokpitMobileCardScript>& type);

    void PlayNG();
    void PlaySuccess();
    /// Shows the card, unless the row is no card or is the very one shown last.
    void ChangeTexture(const SharedRow& data);

private:
    void InitOriginal() override;

    std::shared_ptr<engine::Sprite> m_DefaultCard;
    engine::Ref<engine::Image> m_Card;
    SharedRow m_data;
};

/// Lies over the camera's picture during a two-card scan. Its card pictures come and go with it.
class CcokpitMobileCardScanGuide01Script : public AnimatedCockpit {
public:
    static void Reflect(engine::Type<CcokpitMobileCardScanGuide01Script>& type);

    void ChangeTexture(const SharedRow& dataL, const SharedRow& dataR);
    void PlayCardNG_L();
    void PlayCardNG_R();
    void PlaySuccess() { Play("SUCCESS"); }
    void PlayCardOut();

private:
    void InitOriginal() override;
    void InOriginal() override;
    void OutOriginal() override;

    engine::Ref<CcokpitMobileCardScript> m_CardL;
    engine::Ref<CcokpitMobileCardScript> m_CardR;
};

/// A small result panel: a card's list picture and its name.
class CcokpitMobileCardScanResult00 : public AnimatedCockpit {
public:
    static void Reflect(engine::Type<CcokpitMobileCardScanResult00>& type);

    void ChangeTexture(const ResultRow& data);

private:
    engine::Ref<engine::Image> m_CardImage;
    engine::Ref<engine::RichTextLabel> m_Text;
    std::shared_ptr<engine::Sprite> m_DefaultCard;
};
