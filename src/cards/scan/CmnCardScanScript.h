#pragma once

#include <array>

#include "cards/database/ResultTable.h"
#include "engine/base/Enum.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace engine {
class BarcodeReader;
class CameraTexture;
class RawImage;
}  // namespace engine

/// The card reader: it shows the camera's picture and turns the barcodes in it into rows of the card list.
///
/// Its owner sets the mode, calls CameraIn and ClearScanBarcord(-1), then BarcodeScanUpdate in every frame in
/// which it wants to read, and CameraOut when it leaves. A slot takes a text only if it differs from the last
/// one that it took, so a card that stays in view is read once.
class CmnCardScanScript : public engine::Component {
public:
    /// One slot for the whole picture, or one each for its left and right half.
    enum class SCAN_MODE { SINGLE, DOUBLE };
    using ScanModeCompare = engine::EnumKeyCompare<SCAN_MODE>;

    static constexpr int kAllSlots = -1;

    static void Reflect(engine::Type<CmnCardScanScript>& type);

    CmnCardScanScript();
    ~CmnCardScanScript() override;

    SCAN_MODE ScanMode() const { return m_ScanMode; }
    /// Also sets both remembered texts to "NONE". The slots stay as they are.
    void SetScanMode(SCAN_MODE mode);
    /// Whether every slot held a card after the last decoding step.
    bool IsBarcodeSuccess() const { return m_bBarcodeSuccces; }
    void SetIsBarcodeSuccess(bool isSuccess) { m_bBarcodeSuccces = isSuccess; }
    /// One row for each slot, never null. An empty one has only the Barcode "NONE".
    const std::vector<SharedRow>& ReadDataRow() const { return m_ReadDataRow; }
    /// The text that each slot took last.
    const std::array<std::string, 2>& OldBarcodeStrList() const { return m_OldBarcodeStrList; }
    void SetOldBarcodeStrList(std::array<std::string, 2> texts) { m_OldBarcodeStrList = std::move(texts); }

    /// Opens the first camera as soon as there is one, if that is permitted.
    void CameraIn();
    void CameraOut();
    /// Empties that slot, or all of them. Only emptying both of DOUBLE's also forgets the texts.
    void ClearScanBarcord(int corpsNo);
    void BarcodeScanUpdate();

private:
    void OnStart() override;
    void OnDestroy() override { CameraOut(); }

    engine::Routine StartCamera();
    bool GetBarcodeForImage();
    void DecodeFrame();
    std::optional<std::string> DecodeHalf(int slot);
    void FitPicture();

    engine::Ref<engine::RawImage> m_CamImage;
    SCAN_MODE m_ScanMode = SCAN_MODE::SINGLE;
    std::unique_ptr<engine::CameraTexture> m_WebCamTexture;
    bool m_bBarcodeSuccces = false;
    std::unique_ptr<engine::BarcodeReader> m_barcodeReader;
    std::vector<SharedRow> m_ReadDataRow;
    engine::Bitmap m_ClipTex;          ///< One half of the frame.
    engine::Vector2Int m_ClipStart{};  ///< Its size.
    std::array<std::string, 2> m_OldBarcodeStrList;

    engine::Routine m_StartRoutine;
    uint64_t m_DecodedFrame = 0;  ///< The camera's frame that `m_FrameTexts` came from; 0 for none.
    std::array<std::optional<std::string>, 2> m_FrameTexts;
};
