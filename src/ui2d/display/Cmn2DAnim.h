#pragma once

#include "ui2d/widget/CockpitBase.h"

/// Plays one state, and hides itself once the state that follows it has run through too.
class Cmn2DAnim : public CockpitBase {
public:
    static void Reflect(engine::Type<Cmn2DAnim>& type);

    /// Loads KEY/KEY_UNIQUEKEY.png of the common pictures into each image.
    void AsyncLoadTexs(const Refs<engine::Image>& list, std::string_view key, std::string_view uniqueKey);

private:
    void InitOriginal() override { AddAnimatorState("ANIM", m_AnimName); }
    void InOriginal() override;
    void Job_In() override;

    std::string m_AnimName = "In";
};
