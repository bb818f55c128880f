/*
 * Drives a message window through its entry, loop and exit animations. The four-argument In starts
 * the entry, then sets the balloon's direction, an optional shake and the text. Job_In watches the
 * animator to tell when the entry has begun and when the loop is reached, and Job_Out waits for
 * the exit to finish. Unknown arguments and a missing text widget are logged, and the remaining
 * steps still run.
 */
#include "devtools/eventscript/EventScriptMessage2D.h"

#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "ui2d/text/CmnTextRubi2D.h"

using namespace engine;

namespace {

constexpr int kAnimeFirst = 1;
constexpr int kAnimeMirrored = 2;
constexpr int kAnimeLast = 3;
constexpr int kActionNone = 0;
constexpr int kActionShake = 1;

constexpr float kShakeSeconds = 1.0f;
const Tween::ShakeSettings kShake{Vector3(30.0f), 100, 90.0f, true};

}  // namespace

void EventScriptMessage2D::Reflect(Type<EventScriptMessage2D>& type) {
    type.Base<Base2D>();
    type.Field("m_TextTubi", &EventScriptMessage2D::m_TextTubi);
}

void EventScriptMessage2D::OnWake() {
    Base2D::OnWake();
    AddAnimatorState("IN", "Base Layer.EventScriptMessage_In");
    AddAnimatorState("LOOP", "Base Layer.EventScriptMessage_Loop");
    AddAnimatorState("OUT", "Base Layer.EventScriptMessage_Out");
    if (!m_TextTubi) Log::Error("m_TextTubi is Null");
}

void EventScriptMessage2D::In(std::string_view str, int anime, int /*pose*/, int action) {
    In();
    if (anime >= kAnimeFirst && anime <= kAnimeLast) {
        // Values 1 and 3 leave the balloon unmirrored. A value outside 1 to 3 is logged and keeps
        // the direction it had.
        FlipImage(anime == kAnimeMirrored);
    } else {
        Log::Error("default値 {}", anime);
    }
    if (action == kActionShake) {
        Tween::ShakePosition(*Node(), kShakeSeconds, kShake);
    } else if (action != kActionNone) {
        Log::Error("default値 {}", action);
    }
    SetText(str);
}

void EventScriptMessage2D::SetText(std::string_view str) {
    if (!m_TextTubi) {
        Log::Error("m_TextTubi is Null str:{}", str);
        return;
    }
    m_TextRubiMgr.SetRubiTextSetting(*m_TextTubi, str, TextRubiManager::HALIGMENT::CENTER,
                                     TextRubiManager::VALIGMENT::TOP);
}

bool EventScriptMessage2D::FlipImage(bool isFlip) {
    const Ref<Image> balloon = GetImageInChildren("Message");
    if (!balloon) return false;
    Vector3 scale = balloon->Node()->LocalScale();
    // Starting from the absolute value makes repeated calls harmless: a scale.x of -1.5 becomes
    // 1.5 for false and stays -1.5 for true, where a plain negation would toggle each time.
    scale.x = isFlip ? -std::abs(scale.x) : std::abs(scale.x);
    balloon->Node()->SetLocalScale(scale);
    return true;
}

void EventScriptMessage2D::InOriginal() {
    ChangeJob(m_Job_In);
    Play("IN");
    SetVisible(false, "Text");
}

void EventScriptMessage2D::Job_In() {
    // LOOP counts only after IN has been seen, so while m_IsInStart is false, a LOOP state left
    // from before cannot end the entry early.
    if (!m_IsInStart) {
        m_IsInStart = IsSameAnimatorState("IN");
    } else if (IsSameAnimatorState("LOOP")) {
        m_IsInEnd = true;
    }
}

void EventScriptMessage2D::OutOriginal() {
    ChangeJob(m_Job_Out);
    Play("OUT");
}

void EventScriptMessage2D::Job_Out() {
    if (!IsAnimationEnd()) return;
    m_IsOutEnd = true;
    ChangeJob(m_Job_End);
}
