#pragma once

#include "ui2d/widget/CockpitBase.h"

/// The usual cockpit: In and Out each play a state of the animator, as "IN" and "OUT", and wait for its end.
/// A subclass overrides only the steps in which it differs.
class AnimatedCockpit : public CockpitBase {
public:
    static void Reflect(engine::Type<AnimatedCockpit>& type);

protected:
    explicit AnimatedCockpit(std::string inName = "In", std::string outName = "Out")
        : m_InName(std::move(inName)), m_OutName(std::move(outName)) {}

    void InitOriginal() override;
    void InOriginal() override;
    void OutOriginal() override;
    void Job_In() override;
    void Job_Out() override;

    std::string m_InName;
    std::string m_OutName;
};
