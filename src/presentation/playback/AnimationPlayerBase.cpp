/*
 * Builds a pose graph with a mixer at its root and plays it on the node's Animator. Init runs on
 * waking or enabling, whichever first succeeds, and Play attaches the mixer to the Animator once
 * before starting the graph. The simple player feeds a single clip into input 0.
 */
#include "presentation/playback/AnimationPlayerBase.h"

using namespace engine;

void AnimationPlayerBase::AnimationPlayable::DisconnectInputs() const {
    for (int i = 0; i < _mixer.InputCount(); ++i) DisconnectInput(i);
}

void AnimationPlayerBase::Reflect(Type<AnimationPlayerBase>& type) {
    type.Field("PlayOnAwake", &AnimationPlayerBase::PlayOnAwake);
    type.Field("DeactivateOnEnd", &AnimationPlayerBase::DeactivateOnEnd);
}

Ref<Animator> AnimationPlayerBase::Animator() const {
    // The lookup is repeated until an Animator is found, then cached.
    if (!_animator) _animator = GetComponent<engine::Animator>();
    return _animator;
}

void AnimationPlayerBase::Init() {
    _graph = PoseGraph::Create();
    _graphConnected = false;
    _playable = AnimationPlayable(_graph);
    _initialized = true;
}

void AnimationPlayerBase::OnWake() {
    if (!_initialized) Init();
}

void AnimationPlayerBase::OnEnable() {
    if (!_initialized) Init();
    if (PlayOnAwake) Play();
}

void AnimationPlayerBase::Play() {
    // Without a valid graph, as before Init, there is nothing to start.
    if (!_graph.IsValid()) return;
    if (!std::exchange(_graphConnected, true)) _graph.SetOutput(Animator(), _playable.Mixer());
    _graph.Play();
}

void AnimationPlayerSimple::Reflect(Type<AnimationPlayerSimple>& type) {
    type.Base<AnimationPlayerBase>();
    type.Field("animClip", &AnimationPlayerSimple::animClip);
}

void AnimationPlayerSimple::Init() {
    // Leaving before the base call keeps the player uninitialised, so the next enable tries again.
    if (!animClip) return;
    AnimationPlayerBase::Init();
    clipPlayable = _graph.CreateClipNode(animClip);
    _playable.ConnectInput(0, clipPlayable);
    _playable.SetInputWeight(0, 1.0f);
}

void AnimationPlayerSimple::OnUpdate() {
    if (DeactivateOnEnd && animClip && clipPlayable.Time() > animClip->Length()) Node()->SetActive(false);
}
