#pragma once

#include "ui2d/widget/AnimatedCockpit.h"

/// The cover under which a screen turns between upright and level.
class CmnScreenRotationScript : public AnimatedCockpit {
public:
    static void Reflect(engine::Type<CmnScreenRotationScript>& type);

    /// Chooses the next In: true turns from vertical to horizontal.
    void setIsVtH(bool value) { m_IsVtH = value; }

private:
    void InitOriginal() override;
    void InOriginal() override;

    std::string m_VtH_InName = "VtH_In";
    std::string m_HtV_InName = "HtV_In";
    bool m_IsVtH = true;
};
