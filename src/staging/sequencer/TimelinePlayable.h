#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TimelineAsset;
}

/// Makes its template a sequence: a timeline for each of the sequencer's channels, any of which may be null.
/// The template is only read, never instantiated.
class TimelinePlayable final : public engine::Component {
public:
    using Channel = std::shared_ptr<engine::TimelineAsset>;

    static void Reflect(engine::Type<TimelinePlayable>& type);
    /// Keys that start with "$" are parameters, which stand for their values in the timelines.
    void ReadData(const engine::Data& data, engine::LoadContext& context);

    const Channel& ChannelAsset_3D() const { return m_ChannelAsset_3D; }
    const Channel& ChannelAsset_2D() const { return m_ChannelAsset_2D; }
    const Channel& ChannelAsset_Sound() const { return m_ChannelAsset_Sound; }
    const Channel& ChannelAsset_Connect() const { return m_ChannelAsset_Connect; }

private:
    Channel m_ChannelAsset_3D;
    Channel m_ChannelAsset_2D;
    Channel m_ChannelAsset_Sound;
    Channel m_ChannelAsset_Connect;
};
