/*
 * Gives access to the shared overlays and sounds, whose references are filled through Reflect, and
 * turns touches into ripples. OnUpdate converts the first touch to overlay units and hands it to
 * PlayTapReaction, which takes a free ripple from a fixed pool.
 */
#include "ui2d/overlays/Common2DMgr.h"

#include "engine/device/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "ui2d/overlays/TapReaction_002D.h"

using namespace engine;

void Common2DMgr::Reflect(Type<Common2DMgr>& type) {
    type.Field("m_CanvasTransform", &Common2DMgr::m_CanvasTransform);
    type.Field("m_SystemOverlayRectTransform", &Common2DMgr::m_SystemOverlayRectTransform);
    type.Field("m_CmnItemLoading_00", &Common2DMgr::m_CmnItemLoading_00);
    type.Field("m_TapReaction2DList", &Common2DMgr::m_TapReaction2DList);
    type.Field("m_CockpitFade", &Common2DMgr::m_CockpitFade);
    type.Field("m_CockpitLoading_01", &Common2DMgr::m_CockpitLoading_01);
    type.Field("m_CockpitLoading", &Common2DMgr::m_CockpitLoading);
    type.Field("m_CockpitConnecting", &Common2DMgr::m_CockpitConnecting);
    type.Field("m_CameraFade", &Common2DMgr::m_CameraFade);
    type.Field("m_PLOX_SE_0001", &Common2DMgr::m_PLOX_SE_0001);
    type.Field("m_PLOX_SE_0002", &Common2DMgr::m_PLOX_SE_0002);
    type.Field("m_PLOX_SE_0030", &Common2DMgr::m_PLOX_SE_0030);
    type.Field("m_PLOX_SE_0006", &Common2DMgr::m_PLOX_SE_0006);
    type.Field("m_PLOX_VOICE_0001", &Common2DMgr::m_PLOX_VOICE_0001);
    type.Field("m_PLOX_VOICE_0002", &Common2DMgr::m_PLOX_VOICE_0002);
}

void Common2DMgr::StopVoice() {
    if (m_PLOX_VOICE_0001) m_PLOX_VOICE_0001->Stop();
    if (m_PLOX_VOICE_0002) m_PLOX_VOICE_0002->Stop();
}

bool Common2DMgr::CoversScreen() const {
    // An overlay that is not assigned counts as not covering. The two busy indicators are left
    // out, so they never make the screen count as hidden.
    const auto covers = [](const auto& cover) { return cover && cover->CoversScreen(); };
    return covers(m_CockpitFade) || covers(m_CockpitLoading_01) || covers(m_CameraFade);
}

void Common2DMgr::PlayTapReaction(float touchPos_x, float touchPos_y) {
    for (TapReaction_002D* reaction : m_TapReaction2DList) {
        // IsProd marks a ripple that is still running; skipping it keeps that ripple from jumping
        // to the new place.
        if (!reaction || reaction->IsProd()) continue;
        reaction->SetPos(touchPos_x, touchPos_y);
        reaction->In();
        return;
    }
}

void Common2DMgr::OnUpdate() {
    if (Input::Touches().empty()) return;
    // Going through a fraction of the screen makes the result independent of the pixel resolution.
    // On a 1920x1080 screen a touch at (1440, 270) gives (0.25, -0.25), which on a 1600x900
    // overlay becomes (400, -225).
    const Vector2 fromMiddle = Input::Touches().front().position / Vector2(Screen::Size()) - 0.5f;
    const Vector2 place = fromMiddle * m_SystemOverlayRectTransform->Size();
    PlayTapReaction(place.x, place.y);
}
