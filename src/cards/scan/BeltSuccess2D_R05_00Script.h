#pragma once

#include "cards/database/CardRecords.h"
#include "cards/database/ResultTable.h"
#include "ui2d/widget/AnimatedCockpit.h"

namespace engine {
class CanvasGroup;
}

/// The stamp that a pair of cards makes. Its In lasts until the stamp's voice has ended.
class BeltSuccess2D_R05_00Script : public AnimatedCockpit {
public:
    static void Reflect(engine::Type<BeltSuccess2D_R05_00Script>& type);

    /// `stamp` is a stamp's Value.
    void ChangeTexture(const ResultRow& dataL, const ResultRow& dataR, const std::string& stamp);
    void ChangeTexture_Stamp(const std::string& stampStr, bool isStamp);
    /// Shows the placeholder, and loads KEY/KEY_UNIQUE.png of the common pictures; or, with both further
    /// keys, KEY/FILE_UNIQUE_ADD.png.
    void AsyncLoadTexs(const Refs<engine::Image>& list, std::string_view key, std::string_view uniqueKey,
                       std::string_view fileKey = {}, std::string_view addKey = {});
    /// For a stamp that is new.
    void PlayGet();

private:
    void InitOriginal() override;
    void InOriginal() override;
    void Job_In() override;

    bool HasVoice() const { return !m_StampInfo.Value.empty() && m_StampInfo.Value != "NONE"; }

    std::string m_GetName = "Get";
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;  ///< Hidden for a row that is only a sound.
    Refs<engine::Image> m_StampFullImageList;
    Refs<engine::RichTextLabel> m_StampTextList;
    std::shared_ptr<engine::Sprite> m_DefaultCard;
    Refs<engine::Image> m_CardL_F, m_CardR_F;
    ST_STAMP_INFO m_StampInfo;
};
