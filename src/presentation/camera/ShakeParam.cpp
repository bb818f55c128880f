#include "presentation/camera/ShakeParam.h"

#include "core/time/QelTimer.h"

namespace Misc {

void ShakeParam::Param::Reflect(engine::Type<Param>& type) {
    type.Field("m_Name", &Param::m_Name);
    type.Field("m_Life", &Param::m_Life);
    type.Field("m_Range", &Param::m_Range);
    type.Field("m_Cycle", &Param::m_Cycle);
    type.Field("m_Offset", &Param::m_Offset);
}

void ShakeParam::Reflect(engine::Type<ShakeParam>& type) {
    type.Field("m_Params", &ShakeParam::m_Params);
    type.Field("m_Reference", &ShakeParam::m_Reference);
}

const ShakeParam::Param* ShakeParam::GetParam(std::string_view name) const {
    const auto found = std::ranges::find(m_Params, name, &Param::m_Name);
    return found == m_Params.end() ? nullptr : &*found;
}

void ShakeParam::StartShake(std::string_view name, bool isInfinite) {
    const Param* const param = GetParam(name);
    m_CurParam = param ? std::optional(*param) : std::nullopt;
    m_Time = 0.0f;
    m_IsInfinite = isInfinite;
}

void ShakeParam::StopShake(float /*fadeTime*/) {
    m_CurParam.reset();
    m_CurShake = engine::Vector3(0.0f);
}

void ShakeParam::OnUpdate() {
    if (m_Reference) {
        m_CurShake = m_Reference->m_CurShake;
        return;
    }
    if (!m_CurParam) return;

    const Param& param = *m_CurParam;
    const float turn = m_Time * engine::kPi * 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float cycle = param.m_Cycle[axis];
        m_CurShake[axis] =
            cycle > 0.0f ? param.m_Offset[axis] + param.m_Range[axis] * std::cos(turn / cycle) : 0.0f;
    }
    m_Time += QelEngineBase::QelTimer::GetDeltaTime();
    if (!m_IsInfinite && m_Time >= param.m_Life) StopShake(0.0f);
}

}  // namespace Misc
