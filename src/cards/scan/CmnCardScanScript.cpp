/*
 * Reads cards from the camera's picture into one or two slots. CameraIn starts a routine that
 * opens the camera when it can; until then BarcodeScanUpdate reports failure. Each new camera
 * frame is decoded once into m_FrameTexts, and a text that is new to its slot is looked up and
 * kept as that slot's row. Rows and remembered texts outlive the frame, so the two cards of a pair
 * may be read at different times.
 */
#include "cards/scan/CmnCardScanScript.h"

#include <algorithm>

#include "cards/database/CardListDBMgr.h"
#include "engine/base/Log.h"
#include "engine/device/BarcodeReader.h"
#include "engine/device/CameraTexture.h"
#include "engine/device/Platform.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr Vector2Int kCameraSize{1280, 720};
constexpr int kCameraRate = 15;
constexpr float kDeviceRetrySeconds = 0.2f;

bool LooksLikeCode(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") == text.npos;
}

bool IsCard(const SharedRow& row) {
    return CardListDBMgr::GetBarcodeFromString(row->Text("Barcode")) != BARCODE::NONE;
}

}  // namespace

void CmnCardScanScript::Reflect(Type<CmnCardScanScript>& type) {
    type.Field("m_CamImage", &CmnCardScanScript::m_CamImage);
    type.Field("m_ScanMode", &CmnCardScanScript::m_ScanMode);
}

CmnCardScanScript::CmnCardScanScript() = default;
CmnCardScanScript::~CmnCardScanScript() = default;

void CmnCardScanScript::OnStart() {
    ClearScanBarcord(kAllSlots);
    // Has to follow the clearing, which in DOUBLE leaves the remembered texts empty.
    m_OldBarcodeStrList.fill("NONE");
}

void CmnCardScanScript::SetScanMode(SCAN_MODE mode) {
    m_ScanMode = mode;
    m_OldBarcodeStrList.fill("NONE");
    // Forces a new decoding, since the texts at hand were read from the picture as the other mode
    // divides it.
    m_DecodedFrame = 0;
}

void CmnCardScanScript::CameraIn() {
    // Stops a start that is still waiting and drops an open camera, so that calling CameraIn twice
    // leaves one routine and one camera.
    CameraOut();
    // Clear, so that neither a white square nor the last visit's picture shows while there is no camera.
    if (m_CamImage) m_CamImage->SetTexture(std::make_shared<Texture>(1, 1));
    m_StartRoutine = StartRoutine(StartCamera());
}

void CmnCardScanScript::CameraOut() {
    std::exchange(m_StartRoutine, {}).Stop();
    m_WebCamTexture.reset();
    m_DecodedFrame = 0;
}

Routine CmnCardScanScript::StartCamera() {
    std::vector<std::string> devices;
    while ((devices = CameraTexture::Devices()).empty()) {
        Log::Warning("カメラがみつからない");
        co_yield WaitSeconds(kDeviceRetrySeconds);
    }
    Platform::RequestPermission(Platform::kCameraPermission);
    co_yield NextFrame{};
    // Asked just once, a frame after the request. If it is refused the routine ends without a
    // camera, and only another CameraIn tries again.
    if (!Platform::HasPermission(Platform::kCameraPermission)) {
        Log::Warning("カメラを使うことが許可されていない！");
        co_return;
    }
    Log::Info("{0} x {1}", Screen::Width(), Screen::Height());
    m_WebCamTexture = std::make_unique<CameraTexture>(devices.front(), kCameraSize, kCameraRate);
    if (m_CamImage) m_CamImage->SetTexture(m_WebCamTexture->GetTexture());
}

void CmnCardScanScript::ClearScanBarcord(int corpsNo) {
    m_bBarcodeSuccces = false;
    const SharedRow empty = CardListDBMgr::EmptyCardRow();
    if (m_ScanMode == SCAN_MODE::SINGLE) {
        // The remembered text stays, so the card that was just read is not taken again until
        // another text has been read or the texts are reset.
        m_ReadDataRow = {empty};
    } else if (corpsNo >= 0 && m_ReadDataRow.size() == 2) {
        // The slot must be 0 or 1 here; at() throws for a larger one. If the rows are still those
        // of SINGLE, the branch below makes both afresh instead.
        m_ReadDataRow.at(corpsNo) = empty;
    } else {
        m_ReadDataRow = {empty, empty};
        m_OldBarcodeStrList = {};
    }
}

void CmnCardScanScript::BarcodeScanUpdate() {
    m_bBarcodeSuccces = false;
    if (!m_WebCamTexture) return;
    if (!m_barcodeReader) m_barcodeReader = std::make_unique<BarcodeReader>();
    m_bBarcodeSuccces = GetBarcodeForImage();
}

bool CmnCardScanScript::GetBarcodeForImage() {
    const size_t slots = m_ScanMode == SCAN_MODE::SINGLE ? 1 : 2;
    if (m_ReadDataRow.size() < slots || m_WebCamTexture->FrameCount() == 0) return false;
    // Calls can come more often than camera frames; in between, the texts of the last frame serve
    // again.
    if (m_DecodedFrame != m_WebCamTexture->FrameCount()) DecodeFrame();

    for (size_t slot = 0; slot < slots; ++slot) {
        const std::optional<std::string>& text = m_FrameTexts[slot];
        if (!text || !LooksLikeCode(*text) || *text == m_OldBarcodeStrList[slot]) continue;
        m_OldBarcodeStrList[slot] = *text;
        m_ReadDataRow[slot] = CardListDBMgr::I()->GetCardListData(*text);
    }
    // Looks at the stored rows, not at this frame's texts, so it stays true in later calls until a
    // slot is emptied or takes something that is no card.
    return std::ranges::all_of(m_ReadDataRow, IsCard);
}

void CmnCardScanScript::DecodeFrame() {
    m_DecodedFrame = m_WebCamTexture->FrameCount();
    FitPicture();
    if (m_ScanMode == SCAN_MODE::SINGLE) {
        m_FrameTexts = {m_barcodeReader->Decode(m_WebCamTexture->Frame()), std::nullopt};
    } else {
        m_FrameTexts = {DecodeHalf(0), DecodeHalf(1)};
    }
}

std::optional<std::string> CmnCardScanScript::DecodeHalf(int slot) {
    const Bitmap& frame = m_WebCamTexture->Frame();
    // A frame of 1280 x 720 gives halves of 640 x 720, and slot 1 copies each row from x 640 on.
    // With an odd width the last column is left out.
    m_ClipStart = {frame.Width() / 2, frame.Height()};
    if (m_ClipTex.Size() != m_ClipStart) m_ClipTex = Bitmap(m_ClipStart.x, m_ClipStart.y);
    for (int y = 0; y < m_ClipStart.y; ++y) {
        std::ranges::copy(frame.Pixels().subspan(y * frame.Width() + slot * m_ClipStart.x, m_ClipStart.x),
                          m_ClipTex.Pixels().begin() + y * m_ClipStart.x);
    }
    return m_barcodeReader->Decode(m_ClipTex);
}

/// A camera of another shape than the image is cropped, not stretched.
void CmnCardScanScript::FitPicture() {
    if (!m_CamImage) return;
    const Rect area = m_CamImage->GetRect().LocalRect();
    const Vector2 zoom = Vector2(area.width, area.height) / Vector2(m_WebCamTexture->Frame().Size());
    if (zoom.x <= 0 || zoom.y <= 0) return;
    // The larger zoom fills the image and the other axis is cut evenly on both sides. For a square
    // area of 600 and a frame of 1280 x 720 the zooms are 0.469 and 0.833, so the middle 0.5625 of
    // the width is shown. Decoding still uses the whole frame.
    const Vector2 shown = zoom / std::max(zoom.x, zoom.y);
    m_CamImage->SetUvRect({(1 - shown.x) / 2, (1 - shown.y) / 2, shown.x, shown.y});
}
