/*
 * Lets the guide speak a drawn voice line and swaps the picture while the line lasts. A tap draws
 * the line and starts it, SetSpeaking changes picture and state together, and OnUpdate returns the
 * guide to rest. The flag m_isPlaying links the three: it blocks further taps and keeps the timer
 * running.
 */
#include "cards/binder/BeltSelectSetScript.h"

#include "cards/binder/DrawAnother.h"
#include "engine/base/Clocks.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "sound/SoundManager.h"
#include "sound/SoundNo.h"

using QelEngineBase::SoundManager;

void BeltSelectSetScript::Reflect(engine::Type<BeltSelectSetScript>& type) {
    type.Field("m_CharaImage", &BeltSelectSetScript::m_CharaImage);
    type.Field("m_CharaSprite01", &BeltSelectSetScript::m_CharaSprite01);
    type.Field("m_CharaSprite02", &BeltSelectSetScript::m_CharaSprite02);
    type.Field("m_EnsureTime", &BeltSelectSetScript::m_EnsureTime);
    type.Method("OnClick_Voice", &BeltSelectSetScript::OnClick_Voice);
}

BeltSelectSetScript::BeltSelectSetScript()
    : m_VoiceList{SoundNo::PLOX_VOICE_0016, SoundNo::PLOX_VOICE_0017, SoundNo::PLOX_VOICE_0018,
                  SoundNo::PLOX_VOICE_0019, SoundNo::PLOX_VOICE_0020} {}

void BeltSelectSetScript::OnClick_Voice() {
    if (m_isPlaying) return;
    m_OldVoiceIdx = DrawAnother(static_cast<int>(m_VoiceList.size()), m_OldVoiceIdx);
    SoundManager::I()->PlayVoice(m_VoiceList[m_OldVoiceIdx]);
    SetSpeaking(true);
}

void BeltSelectSetScript::OnUpdate() {
    if (!m_isPlaying) return;
    m_Timer += engine::FrameClock::Delta();
    // Both conditions must hold. With m_EnsureTime at 1.0, a voice of 0.4 seconds keeps the
    // speaking picture for 1 second, and one of 2.5 seconds keeps it until the voice ends.
    if (m_Timer >= m_EnsureTime && !SoundManager::I()->IsPlayingVoice()) SetSpeaking(false);
}

void BeltSelectSetScript::SetSpeaking(bool isSpeaking) {
    const auto& sprite = isSpeaking ? m_CharaSprite02 : m_CharaSprite01;
    // Without an image or sprite the picture stays as it is, but the flag and timer below still
    // change, so taps remain blocked during a line.
    if (m_CharaImage && sprite) m_CharaImage->SetSprite(sprite);
    m_isPlaying = isSpeaking;
    m_Timer = 0.0f;
}
