#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

class DefaultLightSetReciever;

/// Knows the scene's default lights, and which set of a group suits which camera. GameArchive owns it.
class DefaultLightMgr {
public:
    struct DEFAULT_LIGHT_INFO {
        std::string CamFileName;
        int SetNo;  ///< From 1.
        int GroupNo;
    };

    DefaultLightMgr();

    void Init() { Reset(); }
    void Reset() { m_DefaultLight_CameraFileName.clear(); }
    // The receiver loads and applies the lights by itself.
    void Delete() {}
    void Update() {}
    void ChangeDefaultLight() {}

    /// The one that was enabled last, or null.
    const engine::Ref<DefaultLightSetReciever>& Reciver() const { return m_DefaultLightSetReciever; }
    void SetReciver(DefaultLightSetReciever* receiver);

    /// From 0, which is also the answer for an unknown camera. `FileName` has no folder and no extension.
    int GetDefaultLightSetNo(std::string_view FileName, int GroupNo) const;

    const std::vector<DEFAULT_LIGHT_INFO> DefaultLightInfoTbl;

private:
    std::string m_DefaultLight_CameraFileName;
    engine::Ref<DefaultLightSetReciever> m_DefaultLightSetReciever;
};
