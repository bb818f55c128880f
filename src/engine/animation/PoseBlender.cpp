/*
 * Resolves the tracks of clips to slots, the shared records of single properties, and mixes the
 * samples there. Add gathers a slot's sum and weights, EndLayer folds these over what lies under
 * them, and Apply writes the result through the slot's access or reads a whole data key into the
 * field. Slots outlive an evaluation: by m_Evaluation, Drive tells whether a property was also
 * driven last time, and so whether its present value is the one from before the animation.
 */
#include "engine/animation/PoseBlender.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// `path` may start with "$Name", the first node of that name.
SceneNode* FindNode(const SceneNode* root, std::string_view path) {
    if (root && path.starts_with('$')) {
        // "$Hip/Leg" searches for "Hip" and leaves "Leg" to Find. Without a slash the name runs to
        // the end, and the min below keeps the removal within the path.
        const std::string_view name = path.substr(1, path.find('/') - 1);
        path.remove_prefix(std::min(path.size(), name.size() + 2));
        root = root->Search(name);
    }
    return root ? root->Find(path).Get() : nullptr;
}

Object* FindOwner(SceneNode* node, std::string_view className) {
    if (!node || className.empty()) return node;
    for (int i = 0; i < node->ComponentCount(); ++i) {
        if (node->ComponentAt(i)->GetType().IsNamed(className)) return node->ComponentAt(i);
    }
    return nullptr;
}

// Blending adds quaternions component by component, so the setter has to bring the result back to
// unit length.
AnimatedValue QuaternionOf(SceneNode* node) {
    return {4,
            [node] {
                const Quaternion q = node->LocalRotation();
                return Vector4(q.x, q.y, q.z, q.w);
            },
            [node](Vector4 v) { node->SetLocalRotation(glm::normalize(Quaternion(v.w, v.x, v.y, v.z))); }};
}

/// A rotation has many sets of angles. Reading gives those last written for as long as they hold, so that
/// the channels without keys do not flip when a keyed one passes 90 degrees.
AnimatedValue EulerOf(SceneNode* node) {
    const auto last = std::make_shared<Vector3>(node->LocalEuler());
    return {3,
            [node, last] {
                const bool holds = std::abs(glm::dot(FromEuler(*last), node->LocalRotation())) > 0.999999f;
                return Vector4(holds ? *last : node->LocalEuler(), 0.0f);
            },
            [node, last](Vector4 v) { node->SetLocalEuler(*last = Vector3(v)); }};
}

// Since q and -q are the same rotation, this picks the sign on the side of the other one. Mixed
// signs would cancel out or turn the long way round.
Vector4 Towards(Vector4 rotation, Vector4 other) {
    return glm::dot(rotation, other) < 0.0f ? -rotation : rotation;
}

}  // namespace

const std::vector<PoseBlender::Slot*>& PoseBlender::SlotsOf(const AnimationClip& clip) {
    std::erase_if(m_Clips, [](const BoundClip& bound) { return !bound.clip; });
    auto bound = std::ranges::find_if(m_Clips, [&clip](const BoundClip& b) { return b.clip.Get() == &clip; });
    if (bound == m_Clips.end()) bound = m_Clips.insert(bound, {&clip, {}});
    // Binds only the tracks that are not bound yet, so that slots[i] keeps matching track i when a
    // clip gains tracks later.
    while (bound->slots.size() < clip.Tracks().size()) {
        bound->slots.push_back(Bind(clip.Tracks()[bound->slots.size()]));
    }
    return bound->slots;
}

PoseBlender::Slot* PoseBlender::Bind(const AnimationTrack& track) {
    const auto refuse = [&](std::string_view reason) -> Slot* {
        if (!track.written.empty() && m_Root) {
            Log::Notice(LogLevel::Error, fmt::format("{}: a track of {} {}", track.written[0].value.Where(),
                                                     m_Root->Path(), reason));
        }
        return nullptr;
    };

    Slot slot;
    slot.node = FindNode(m_Root, track.node);
    if (!slot.node) return refuse(fmt::format("finds no node \"{}\"", track.node));
    slot.owner = FindOwner(slot.node, track.component);
    if (!slot.owner) return refuse(fmt::format("finds no {} on {}", track.component, slot.node->Name()));
    if (!Connect(slot, track)) return refuse(fmt::format("cannot set \"{}\" to its keys", track.property));

    // Lasts only if the slot is new: for a known property try_emplace keeps the old slot with its
    // first rest value.
    if (slot.blend != Blend::Written) slot.rest = slot.access.get();
    // The "=" keeps whole data keys apart from number keys of the same property, since a slot has
    // one way to blend. A std::map does not move its elements, so the slot pointers kept elsewhere
    // stay good as slots are added.
    std::pair name(slot.owner.Id(), slot.blend == Blend::Written ? track.property + "=" : track.property);
    return &m_Slots.try_emplace(std::move(name), std::move(slot)).first->second;
}

bool PoseBlender::Connect(Slot& slot, const AnimationTrack& track) {
    const bool ofNode = track.component.empty();
    slot.field = (ofNode ? TypeOf<SceneNode>() : slot.owner->GetType()).FindField(track.property);
    if (ofNode && track.property == "quaternion") {
        slot.access = QuaternionOf(slot.node);
        slot.blend = Blend::Rotation;
    } else if (ofNode && track.property == "rotation") {
        slot.access = EulerOf(slot.node);
    } else if (slot.field) {
        const FieldAccess* access = slot.field->access.get();
        // Without number channels or number keys the property is set from data as a whole, which a
        // track of one channel cannot do.
        if (access->ChannelCount() == 0 || track.keys.empty()) {
            slot.blend = Blend::Written;
            return track.channel < 0;
        }
        void* place = slot.field->Place(AddressOf(*slot.owner));
        slot.access = {access->ChannelCount(), [access, place] { return access->GetChannels(place); },
                       [access, place](Vector4 values) { access->SetChannels(place, values); }};
        if (access->IsDiscrete()) slot.blend = Blend::Discrete;
    } else {
        auto* animatable = dynamic_cast<Animatable*>(slot.owner.Get());
        std::optional<AnimatedValue> value;
        if (animatable) value = animatable->FindAnimatedValue(track.property);
        if (!value) return false;
        slot.access = std::move(*value);
    }
    return !track.keys.empty() && track.channel < slot.access.channels;
}

void PoseBlender::Add(const AnimationClip& clip, double seconds, float weight) {
    if (weight <= 0.0f) return;
    const float time = clip.WrapTime(seconds);
    const std::vector<Slot*>& slots = SlotsOf(clip);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i] || !slots[i]->owner) continue;
        Drive(*slots[i]);
        Accumulate(*slots[i], clip.Tracks()[i], time, weight);
    }
}

// Takes effect once per slot in an evaluation, at its first Add. The value before the animation is
// taken only after a break, since under steady driving the property holds the animation's own
// output. Clearing appliedKey lets the same written key apply again after a break. m_Evaluation
// starts at 2 so that a new slot, with drivenIn 0, counts as a break.
void PoseBlender::Drive(Slot& slot) {
    if (slot.drivenIn == m_Evaluation) return;
    if (slot.blend != Blend::Written) slot.value = slot.access.get();
    if (slot.drivenIn != m_Evaluation - 1) {
        slot.before = slot.value;
        slot.appliedKey = nullptr;
    }
    slot.under = slot.before;
    slot.drivenIn = m_Evaluation;
    m_Driven.push_back(&slot);
}

void PoseBlender::Accumulate(Slot& slot, const AnimationTrack& track, float time, float weight) const {
    if (slot.blend == Blend::Written || slot.blend == Blend::Discrete) {
        // These values cannot be mixed, so the heaviest clip of the layer wins, and the later one
        // on a tie.
        if (weight < slot.weights.x) return;
        slot.weights.x = weight;
        if (slot.blend == Blend::Written) {
            slot.key = &track.written[KeyIndexAt(track.written, time)].value;
        } else {
            slot.sum = track.keys[KeyIndexAt(track.keys, time)].value;
        }
        return;
    }

    Vector4 value = SampleKeys(track.keys, time);
    if (slot.blend == Blend::Rotation) value = Towards(value, slot.sum);
    if (track.relative ||
        (m_RootMotion && track.node.empty() && track.component.empty() && track.property == "position")) {
        value += slot.rest;
    }
    // Channel 2 fills only index 2, and a track of the whole value fills 0 up to its width.
    const int end = track.channel < 0 ? track.width : track.channel + 1;
    for (int i = std::max(track.channel, 0); i < end; ++i) {
        slot.sum[i] += value[i] * weight;
        slot.weights[i] += weight;
    }
}

void PoseBlender::EndLayer(float weight) {
    for (Slot* slot : m_Driven) {
        if (slot->blend == Blend::Discrete) {
            if (slot->weights.x > 0.0f) slot->value = slot->sum;
        } else if (slot->blend != Blend::Written) {
            if (slot->blend == Blend::Rotation) slot->under = Towards(slot->under, slot->sum);
            for (int i = 0; i < 4; ++i) {
                if (slot->weights[i] == 0.0f) continue;
                // The sum already holds the clip weights. A clip of weight 0.25 and value 8 over 4
                // gives 2 + 4 * 0.75 = 5, and with a layer weight of 0.5 it gives 1 + 4 * 0.875 =
                // 4.5. The next layer lies on this result.
                slot->under[i] = slot->sum[i] * weight + slot->under[i] * (1.0f - slot->weights[i] * weight);
                slot->value[i] = slot->under[i];
            }
        }
        slot->sum = slot->weights = Vector4(0.0f);
    }
}

void PoseBlender::Apply(const std::vector<AnimationEvent>& events) {
    // A setter may wake components, which may evaluate this blender anew.
    std::vector<Slot*> driven = std::exchange(m_Driven, {});
    // Moved on before the setters run, so that an evaluation begun by one of them drives its slots
    // afresh instead of stopping at Drive's first test.
    ++m_Evaluation;
    for (Slot* slot : driven) {
        if (!slot->owner) continue;
        if (slot->blend != Blend::Written) {
            slot->access.set(slot->value);
        } else if (std::exchange(slot->appliedKey, slot->key) != slot->key) {
            LoadContext context(slot->node);
            void* place = slot->field->Place(AddressOf(*slot->owner));
            Guarded("an animation key", [&] { slot->field->access->Read(place, *slot->key, context); });
        }
    }
    driven.clear();
    m_Driven = std::move(driven);

    for (const AnimationEvent& event : events) {
        if (m_Root) Guarded(event.function, [&] { Send(event); });
    }
}

void PoseBlender::Send(const AnimationEvent& event) const {
    const size_t dot = event.function.find('.');
    const std::string className = dot == std::string::npos ? "" : event.function.substr(0, dot);
    // Without a dot, npos + 1 is 0 and the whole string is the method name. "Door.Open" reaches
    // only components named Door.
    const std::string methodName = event.function.substr(dot + 1);

    bool received = false;
    SceneNode* node = FindNode(m_Root, event.target);
    for (const Ref<Component>& component :
         node ? node->GetComponents<Component>() : std::vector<Ref<Component>>()) {
        if (!component || (!className.empty() && !component->GetType().IsNamed(className))) continue;
        const MethodInfo* method = component->GetType().FindMethod(methodName);
        if (!method) continue;

        // The integer is passed unless the event has an argument and the method a parameter, whose
        // type then decides how that argument is read.
        Argument argument = static_cast<double>(event.intParameter);
        if (!event.argument.IsNull() && !method->parameters.empty()) {
            LoadContext context(m_Root);
            argument = method->parameters[0](event.argument, context);
        }
        method->Invoke(*component, {&argument, 1});
        received = true;
    }
    if (!received) Log::Error("The animation event {} of {} has no receiver", event.function, m_Root->Path());
}

}  // namespace engine
