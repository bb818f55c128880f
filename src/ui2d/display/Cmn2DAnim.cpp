/*
 * Starts the ANIM state, then has the entry job hold until the animator has moved on from it and
 * finished, and only then changes to the end job.
 */
#include "ui2d/display/Cmn2DAnim.h"

#include <fmt/format.h>

void Cmn2DAnim::Reflect(engine::Type<Cmn2DAnim>& type) {
    type.Base<CockpitBase>();
    type.Field("m_AnimName", &Cmn2DAnim::m_AnimName);
}

void Cmn2DAnim::AsyncLoadTexs(const Refs<engine::Image>& list, std::string_view key,
                              std::string_view uniqueKey) {
    // Key "A" with unique key "1" gives 2D/Textures/Cmn2D/A/A_1.png.
    const ASSET_PATH path(fmt::format("2D/Textures/Cmn2D/{0}/{0}_{1}.png", key, uniqueKey), false);
    for (engine::Image* image : list) {
        if (image) AsyncLoadChangeTex(image, path);
    }
}

void Cmn2DAnim::InOriginal() {
    Play("ANIM");
    ChangeJob(m_Job_In);
}

void Cmn2DAnim::Job_In() {
    if (IsAnimationEnd() && !IsSameAnimatorState("ANIM")) ChangeJob(m_Job_End);
}
