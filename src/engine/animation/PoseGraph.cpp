/*
 * Walks clips and mixers from the output down and hands each clip its share of one PoseBlender
 * layer. The graph's body owns the node bodies, while PoseNode handles, including those stored as
 * inputs, hold them weakly, so a destroyed node drops out of the blend. Events are collected
 * during the walk and sent only after the whole pose is applied.
 */
#include "engine/animation/PoseGraph.h"

#include <limits>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PoseBlender.h"
#include "engine/base/Clocks.h"

namespace engine {

struct PoseNode::Body {
    struct Input {
        PoseNode source;
        float weight = 0.0f;
    };

    /// Null when the node or the input does not exist.
    static Input* InputOf(const PoseNode& node, int index) {
        Body* body = node.m_Body.lock().get();
        return body && index >= 0 && index < std::ssize(body->inputs) ? &body->inputs[index] : nullptr;
    }

    // Follows the inputs down in search of the other node, starting with this one. ConnectInput
    // uses it to refuse rings, in which Evaluate would call itself without end.
    bool Reaches(const Body* other) const {
        return this == other || std::ranges::any_of(inputs, [other](const Input& input) {
                   const auto source = input.source.m_Body.lock();
                   return source && source->Reaches(other);
               });
    }

    // The seconds come already scaled by the nodes above, so speeds multiply on the way down and a
    // paused mixer also halts its inputs.
    void Evaluate(double seconds, float weight, PoseBlender& blender, std::vector<AnimationEvent>& events) {
        const double before = time;
        seconds = playing ? seconds * speed : 0.0;
        // Time runs up to the duration but is not pulled back to it: with a duration of 2, a step
        // of 0.3 takes 1.9 to 2 and leaves 3 at 3.
        if (seconds != 0.0) time = std::min(time + seconds, std::max(time, duration));
        // Evaluating with 0 seconds or without weight gives no events.
        if (clip && seconds != 0.0 && weight > 0.0f) clip->CollectEvents(before, time, before == 0.0, events);
        if (clip) blender.Add(*clip, time, weight);

        // Only inputs with a living source count, and they share the whole weight: 1 and 3 under a
        // weight of 0.5 become 0.125 and 0.375. With a total of 0 the inputs are still visited, so
        // that their times move on.
        float total = 0.0f;
        for (const Input& input : inputs) total += input.source.IsValid() ? input.weight : 0.0f;
        for (const Input& input : inputs) {
            if (const auto source = input.source.m_Body.lock()) {
                source->Evaluate(seconds, total > 0.0f ? weight * input.weight / total : 0.0f, blender,
                                 events);
            }
        }
    }

    // Not an owner: the graph holds its nodes, and a shared pointer back would keep both alive for
    // good.
    PoseGraph::Body* graph = nullptr;
    std::shared_ptr<AnimationClip> clip;  ///< Null in a mixer.
    std::vector<Input> inputs;
    double time = 0.0;
    double speed = 1.0;
    double duration = std::numeric_limits<double>::infinity();
    bool playing = true;
};

struct PoseGraph::Body {
    std::vector<std::shared_ptr<PoseNode::Body>> nodes;
    Ref<Animator> animator;
    PoseNode output;
    bool playing = false;
    bool destroyed = false;
};

void PoseNode::Destroy() const {
    // This list holds the lasting shared pointers to the nodes, so erasing here is what makes the
    // handles invalid.
    if (const auto body = m_Body.lock()) std::erase(body->graph->nodes, body);
}

double PoseNode::Time() const {
    return IsValid() ? m_Body.lock()->time : 0.0;
}

void PoseNode::SetTime(double seconds) const {
    if (const auto body = m_Body.lock()) body->time = seconds;
}

double PoseNode::Speed() const {
    return IsValid() ? m_Body.lock()->speed : 0.0;
}

void PoseNode::SetSpeed(double speed) const {
    if (const auto body = m_Body.lock()) body->speed = speed;
}

void PoseNode::SetDuration(double seconds) const {
    if (const auto body = m_Body.lock()) body->duration = seconds;
}

void PoseNode::Play() const {
    if (const auto body = m_Body.lock()) body->playing = true;
}

void PoseNode::Pause() const {
    if (const auto body = m_Body.lock()) body->playing = false;
}

bool PoseNode::IsPlaying() const {
    return IsValid() && m_Body.lock()->playing;
}

int PoseNode::InputCount() const {
    return IsValid() ? static_cast<int>(m_Body.lock()->inputs.size()) : 0;
}

void PoseNode::SetInputCount(int count) const {
    // A clip node takes no inputs. Shrinking drops the last inputs together with their weights.
    if (const auto body = m_Body.lock(); body && !body->clip) body->inputs.resize(std::max(count, 0));
}

void PoseNode::ConnectInput(int index, const PoseNode& source) const {
    // An invalid source passes, which is how DisconnectInput empties an input; the weight stays.
    if (source.IsValid() && source.m_Body.lock()->Reaches(m_Body.lock().get())) return;
    if (Body::Input* input = Body::InputOf(*this, index)) input->source = source;
}

PoseNode PoseNode::Input(int index) const {
    const Body::Input* input = Body::InputOf(*this, index);
    return input ? input->source : PoseNode();
}

void PoseNode::SetInputWeight(int index, float weight) const {
    if (Body::Input* input = Body::InputOf(*this, index)) input->weight = std::max(weight, 0.0f);
}

PoseGraph PoseGraph::Create() {
    PoseGraph graph;
    graph.m_Body = std::make_shared<Body>();
    AnimationSystem::Get().Add(graph);
    return graph;
}

bool PoseGraph::IsValid() const {
    return m_Body && !m_Body->destroyed;
}

void PoseGraph::Destroy() {
    if (!m_Body) return;
    // Other copies of the handle still share the body, and this flag is what makes them invalid.
    m_Body->destroyed = true;
    m_Body->nodes.clear();
    m_Body = nullptr;
}

PoseNode PoseGraph::CreateClipNode(std::shared_ptr<AnimationClip> clip) const {
    PoseNode node = clip ? CreateMixer(0) : PoseNode();
    if (const auto body = node.m_Body.lock()) body->clip = std::move(clip);
    return node;
}

PoseNode PoseGraph::CreateMixer(int inputCount) const {
    PoseNode node;
    if (!IsValid()) return node;
    node.m_Body = m_Body->nodes.emplace_back(std::make_shared<PoseNode::Body>());
    m_Body->nodes.back()->graph = m_Body.get();
    node.SetInputCount(inputCount);
    return node;
}

void PoseGraph::SetOutput(Animator* animator, const PoseNode& source) const {
    if (!IsValid()) return;
    m_Body->animator = animator;
    m_Body->output = source;
}

void PoseGraph::Play() const {
    if (IsValid()) m_Body->playing = true;
}

void PoseGraph::Stop() const {
    if (IsValid()) m_Body->playing = false;
}

bool PoseGraph::IsPlaying() const {
    return IsValid() && m_Body->playing;
}

void PoseGraph::StepFrame() const {
    const Animator* animator = IsPlaying() ? m_Body->animator.Get() : nullptr;
    if (!animator || !animator->IsActiveAndEnabled()) return;
    // For a culled animator the whole step is skipped, so the node times stand still too.
    if (!AnimationSystem::IsCulled(*animator->Node(), animator->CullingMode())) Evaluate(FrameClock::Delta());
}

void PoseGraph::Evaluate(float seconds) const {
    if (!IsValid() || !m_Body->animator || !m_Body->output.IsValid()) return;
    // What the pose sets off may destroy the graph, whose clips must last until it is applied.
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const auto& node : m_Body->nodes) clips.push_back(node->clip);
    // Held here so that the blender lasts through Apply even if a setter or an event removes the
    // animator.
    const std::shared_ptr<PoseBlender> blender = m_Body->animator->Blender();

    std::vector<AnimationEvent> events;
    m_Body->output.m_Body.lock()->Evaluate(seconds, 1.0f, *blender, events);
    blender->EndLayer();
    blender->Apply(events);
}

}  // namespace engine
