/*
 * Drives the panels that answer a scan: refusals, successes and the pictures of the cards that
 * were read. InitOriginal registers animations under keys, and the play methods use those keys, so
 * both must be changed together. The two-card guide passes rows and refusals on to a card panel
 * for each side, and each panel decides for itself whether its row is news.
 */
#include "cards/scan/ScanGuides.h"

#include "cards/database/CardListDBMgr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui2d/text/RichTextLabel_Extensions.h"

using namespace engine;

namespace {

std::string ListPictureOf(const ResultRow& card) {
    return CardListDBMgr::GetCardImagePath(card, CARD_IMAGE_TYPE::_LIST);
}

}  // namespace

void CcokpitMobileCardScanGuide00Script::Reflect(Type<CcokpitMobileCardScanGuide00Script>& type) {
    type.Base<AnimatedCockpit>();
}

void CcokpitMobileCardScanGuide00Script::InitOriginal() {
    AnimatedCockpit::InitOriginal();
    AddAnimatorState("SCAN_NG_00", "ScanNg_00");
    AddAnimatorState("SCAN_NG_01", "ScanNg_01");
    AddAnimatorState("SUCCESS", "Success");
}

void CcokpitMobileCardScanGuide00Script::PlayNG(MSG_NG type) {
    const std::string_view key = type == MSG_NG::_REGISTERD ? "SCAN_NG_01" : "SCAN_NG_00";
    // Callers may repeat a refusal in every frame; without this test the animation would start
    // over each time. Changing to the other message does interrupt the one that is playing.
    if (!IsSameAnimatorState(key)) Play(key);
}

void CcokpitMobileCardScript::Reflect(Type<CcokpitMobileCardScript>& type) {
    type.Base<AnimatedCockpit>();
    type.Field("m_DefaultCard", &CcokpitMobileCardScript::m_DefaultCard);
    type.Field("m_Card", &CcokpitMobileCardScript::m_Card);
}

void CcokpitMobileCardScript::InitOriginal() {
    AnimatedCockpit::InitOriginal();
    AddAnimatorState("ScanNg", "Ng");
    AddAnimatorState("Success", "Success");
}

void CcokpitMobileCardScript::PlayNG() {
    if (!IsSameAnimatorState("ScanNg")) Play("ScanNg");
}

void CcokpitMobileCardScript::PlaySuccess() {
    Play("Success");
    // Puts the panel back into its In job along with the animation, whereas PlaySuccess of the two
    // guides only plays.
    ChangeJob(m_Job_In);
}

void CcokpitMobileCardScript::ChangeTexture(const SharedRow& data) {
    // Compares the pointers, not the cards: the same row passed in every frame is ignored, while
    // an equal row in another object loads and plays again.
    if (!data || !m_Card || data == m_data) return;
    // Comes before the row is stored, so an emptied slot leaves the last picture and m_data as
    // they are.
    if (CardListDBMgr::GetBarcodeFromString(data->Text("Barcode")) == BARCODE::NONE) return;
    m_data = data;
    AsyncLoadChangeTexs({m_Card}, ListPictureOf(*data), m_DefaultCard);
    // Does not wait for the picture, which is still loading when the animation starts.
    PlaySuccess();
}

void CcokpitMobileCardScanGuide01Script::Reflect(Type<CcokpitMobileCardScanGuide01Script>& type) {
    type.Base<AnimatedCockpit>();
    type.Field("m_CardL", &CcokpitMobileCardScanGuide01Script::m_CardL);
    type.Field("m_CardR", &CcokpitMobileCardScanGuide01Script::m_CardR);
}

void CcokpitMobileCardScanGuide01Script::InitOriginal() {
    AnimatedCockpit::InitOriginal();
    AddAnimatorState("SUCCESS", "ScanSuccess");
}

void CcokpitMobileCardScanGuide01Script::InOriginal() {
    AnimatedCockpit::InOriginal();
    In2D(m_CardL);
    In2D(m_CardR);
}

void CcokpitMobileCardScanGuide01Script::OutOriginal() {
    AnimatedCockpit::OutOriginal();
    // The cards are panels of their own and have to be sent out separately. PlayCardOut can also
    // be called earlier, to remove them while the guide itself stays.
    PlayCardOut();
}

void CcokpitMobileCardScanGuide01Script::ChangeTexture(const SharedRow& dataL, const SharedRow& dataR) {
    if (m_CardL) m_CardL->ChangeTexture(dataL);
    if (m_CardR) m_CardR->ChangeTexture(dataR);
}

void CcokpitMobileCardScanGuide01Script::PlayCardNG_L() {
    if (m_CardL) m_CardL->PlayNG();
}

void CcokpitMobileCardScanGuide01Script::PlayCardNG_R() {
    if (m_CardR) m_CardR->PlayNG();
}

void CcokpitMobileCardScanGuide01Script::PlayCardOut() {
    Out2D(m_CardL);
    Out2D(m_CardR);
}

void CcokpitMobileCardScanResult00::Reflect(Type<CcokpitMobileCardScanResult00>& type) {
    type.Base<AnimatedCockpit>();
    type.Field("m_CardImage", &CcokpitMobileCardScanResult00::m_CardImage);
    type.Field("m_Text", &CcokpitMobileCardScanResult00::m_Text);
    type.Field("m_DefaultCard", &CcokpitMobileCardScanResult00::m_DefaultCard);
}

void CcokpitMobileCardScanResult00::ChangeTexture(const ResultRow& data) {
    // Nothing is compared here, so each call loads the picture again, even for the same card.
    AsyncLoadChangeTexs({m_CardImage}, ListPictureOf(data), m_DefaultCard);
    if (m_Text) RichTextLabel_Extensions::TrySetText(*m_Text, data.Text("Name"));
}
