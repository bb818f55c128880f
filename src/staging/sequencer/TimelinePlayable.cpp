/*
 * Reads a sequence's timelines from data in which "$" keys act as parameters. ReadData first
 * builds a copy of the fields with each known parameter name replaced by its value, then hands
 * that copy to the reflected field reader, and last names the timelines that have no name.
 */
#include "staging/sequencer/TimelinePlayable.h"

#include <algorithm>
#include <set>

#include "engine/timeline/TimelineAsset.h"

using engine::Data;

namespace {

bool IsParameter(const Data& member) {
    return member.Key().starts_with('$');
}

/// Puts the values of a component's parameters in the place of their names.
class Parameters {
public:
    explicit Parameters(const Data& component) : m_Component(component) {}

    Data Fill(const Data& value) {
        if (value.IsScalar()) {
            // Only a scalar that is a parameter's whole name is replaced; an unknown name stays as
            // plain text.
            const Data* parameter = value.Text().starts_with('$') ? m_Component.Find(value.Text()) : nullptr;
            return parameter ? ValueOf(*parameter) : value;
        }
        Data filled = value;
        for (size_t i = 0; i < value.Children().size(); ++i) {
            const Data& child = value.Children()[i];
            // Map members are replaced by key, list items by position.
            if (value.IsMap()) {
                filled.Set(child.Key(), Fill(child));
            } else {
                filled.Children()[i] = Fill(child);
            }
        }
        return filled;
    }

private:
    Data ValueOf(const Data& parameter) {
        // Holds the parameters being expanded. If $a is $b and $b is $a, the second visit to $a
        // fails here instead of recursing forever. The erase below lets one parameter be used
        // several times side by side.
        if (!m_Open.insert(parameter.Key()).second) parameter.Fail(parameter.Key() + " contains itself");
        Data value = Fill(parameter);
        m_Open.erase(parameter.Key());
        return value;
    }

    const Data& m_Component;
    std::set<std::string> m_Open;
};

bool Mentions(const Data& value, const std::string& name) {
    if (value.IsScalar()) return value.Text() == name;
    return std::ranges::any_of(value.Children(), [&](const Data& child) { return Mentions(child, name); });
}

}  // namespace

void TimelinePlayable::Reflect(engine::Type<TimelinePlayable>& type) {
    type.Field("m_ChannelAsset_3D", &TimelinePlayable::m_ChannelAsset_3D);
    type.Field("m_ChannelAsset_2D", &TimelinePlayable::m_ChannelAsset_2D);
    type.Field("m_ChannelAsset_Sound", &TimelinePlayable::m_ChannelAsset_Sound);
    type.Field("m_ChannelAsset_Connect", &TimelinePlayable::m_ChannelAsset_Connect);
}

void TimelinePlayable::ReadData(const Data& data, engine::LoadContext& context) {
    Parameters parameters(data);
    Data fields = Data::Map();
    for (const Data& member : data.Members()) {
        if (!IsParameter(member)) {
            fields.Set(member.Key(), parameters.Fill(member));
        } else if (!Mentions(data, member.Key())) {
            member.Fail("nothing uses the parameter " + member.Key());
        }
    }
    engine::TypeOf<TimelinePlayable>().ReadFields(this, fields, context);

    // The loop copies the shared pointers, but SetName acts on the timelines themselves.
    for (const Channel& channel :
         {m_ChannelAsset_3D, m_ChannelAsset_2D, m_ChannelAsset_Sound, m_ChannelAsset_Connect}) {
        if (channel && channel->Name().empty()) channel->SetName(Name());
    }
}
