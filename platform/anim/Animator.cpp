/*
 * Runs a controller's states, one set of playback data per layer, and sends clip events to the
 * game object. Play and CrossFade only store a request in the layer; Evaluate applies it, advances
 * the current state and, during a transition, the next one, and Advance sends the events passed on
 * the way. An enabled animator is in a shared list that calls AutoUpdate, but Evaluate can also be
 * called by hand. layers_ is built from the controller by Build and uses the same indices, so both
 * are checked before use.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/LiveList.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_ENUM_NAMES(Animator::AnimatorUpdateMode,
                           {{"Normal", Animator::AnimatorUpdateMode::Normal},
                            {"AnimatePhysics", Animator::AnimatorUpdateMode::AnimatePhysics},
                            {"UnscaledTime", Animator::AnimatorUpdateMode::UnscaledTime}});

namespace {

LiveList<Animator>& Animators() {
    static LiveList<Animator> list("animators", 10, [](Animator& a) { a.AutoUpdate(); });
    return list;
}

}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& t) {
    // Goes through the setter, since writing controller_ alone would leave layers_ built for the
    // previous controller.
    t.Property(
        "runtimeAnimatorController", [](const Animator& a) { return a.controller_; },
        [](Animator& a, Ref<RuntimeAnimatorController> c) { a.SetRuntimeAnimatorController(c); });
    t.Field("speed", &Animator::speed);
    t.Field("updateMode", &Animator::updateMode);
    t.Field("fireEvents", &Animator::fireEvents);
}

// The loop takes unsigned char so that bytes from 128 up are not sign-extended, and the result may
// be negative: an empty name gives 2166136261, which is -2128831035 as an int.
int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

void Animator::SetRuntimeAnimatorController(const Ref<RuntimeAnimatorController>& c) {
    controller_ = c;
    Build();
}

// Drops all playback, including pending requests and weights set at run time. Each layer with
// states gets a request for its default state, or for the first state when no default is named.
// The request's default transition of -1 makes it a plain start at the next Evaluate.
void Animator::Build() {
    layers_.clear();
    const RuntimeAnimatorController* c = controller_.get();
    if (!c) return;
    for (std::size_t i = 0; i < c->layers.size(); ++i) {
        const AnimatorLayerData& data = c->layers[i];
        Layer l;
        // The base layer has weight 1 whatever its data says, matching SetLayerWeight, which
        // refuses layer 0.
        l.weight = i == 0 ? 1.0f : data.defaultWeight;
        if (!data.states.empty()) {
            l.hasRequest = true;
            l.request.state = data.defaultState.empty() ? 0 : data.IndexOf(data.defaultState);
        }
        layers_.push_back(l);
    }
}

void Animator::Awake() {
    // Layers that exist already are kept, so a Play requested before Awake is not lost.
    if (layers_.empty()) Build();
}

void Animator::OnEnable() {
    Animators().Add(this);
}

void Animator::OnDisable() {
    Animators().Remove(this);
}

// Null for any index out of range, including the -1 that marks a layer playing nothing, so callers
// need only one check.
const AnimatorStateData* Animator::State(int layer, int state) const {
    const RuntimeAnimatorController* c = controller_.get();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) return nullptr;
    const auto& states = c->layers[static_cast<std::size_t>(layer)].states;
    return state >= 0 && state < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(state)] : nullptr;
}

// A negative layer searches in order and the first match wins; otherwise only the given layer is
// tried. The call name serves the log line alone.
int Animator::FindLayer(std::string_view stateName, int layer, const char* call) const {
    const RuntimeAnimatorController* c = controller_.get();
    if (c && layer < 0) {
        for (std::size_t i = 0; i < c->layers.size(); ++i)
            if (c->layers[i].IndexOf(stateName) >= 0) return static_cast<int>(i);
    } else if (c && layer < static_cast<int>(c->layers.size()) &&
               c->layers[static_cast<std::size_t>(layer)].IndexOf(stateName) >= 0) {
        return layer;
    }
    Log::Warningf("Animator.{} on {}: no state \"{}\" in layer {}", call, gameObject()->name(), stateName, layer);
    return -1;
}

// A layer holds one request, so a second Play or CrossFade before the next Evaluate replaces the
// first. The infinite default time becomes 0, the state's beginning.
void Animator::Enqueue(std::string_view stateName, int layer, float normalizedTime, float transition,
                       const char* call) {
    const int l = FindLayer(stateName, layer, call);
    if (l < 0 || l >= static_cast<int>(layers_.size())) return;
    Layer& L = layers_[static_cast<std::size_t>(l)];
    L.hasRequest = true;
    L.request.state = controller_->layers[static_cast<std::size_t>(l)].IndexOf(stateName);
    L.request.normalizedTime = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    L.request.transition = transition;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Enqueue(stateName, layer, normalizedTime, -1, "Play");
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    // A negative or non-finite duration becomes 0, which Evaluate treats as an immediate switch.
    // It must not stay negative, as that marks a Play.
    const float d = std::isfinite(normalizedTransitionDuration) ? std::max(0.0f, normalizedTransitionDuration) : 0.0f;
    Enqueue(stateName, layer, normalizedTimeOffset, d, "CrossFade");
}

AnimatorStateInfo Animator::Info(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    const AnimatorStateData* s = State(layer, p.state);
    if (!s) return info;
    const AnimationClip* clip = s->clip.get();
    info.name = s->name;
    info.shortNameHash = StringToHash(s->name);
    info.length = clip ? clip->length : 0;
    info.loop = clip && clip->loop;
    info.speed = s->speed;
    info.tag = s->tag;
    // Not wrapped or clamped: 3 s into a 1.2 s clip reads 2.5. Without a length there is nothing
    // to divide by, so it reads 0 until the first advance and 1 afterwards.
    info.normalizedTime = info.length > 0 ? static_cast<float>(p.time / info.length) : (p.fresh ? 0.0f : 1.0f);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return Info(layer, layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next.state >= 0;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    const RuntimeAnimatorController* c = controller_.get();
    return c && layer >= 0 && layer < static_cast<int>(c->layers.size()) &&
           c->layers[static_cast<std::size_t>(layer)].IndexOf(stateName) >= 0;
}

std::string Animator::GetLayerName(int layer) const {
    const RuntimeAnimatorController* c = controller_.get();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) return {};
    return c->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (GetLayerName(i) == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Layer 0 is refused to keep the base weight at 1. Weight also decides whether events are
    // sent: at 0 the layer's time runs on silently.
    if (layer <= 0 || layer >= layerCount() || !std::isfinite(weight)) return;
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::Internal_ShowTimelineClip(const Ref<AnimationClip>& clip, double time) {
    timelineClip_ = clip;
    timelineClipTime_ = time;
}

void Animator::AutoUpdate() {
    // AnimatePhysics takes the same scaled time as Normal.
    const double dt = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Evaluate(dt);
}

// Moves one state's time and sends the events it passed. Time moves before the checks for events,
// so a muted or weightless layer stays in step. During a transition it runs for both states, and
// both send events.
void Animator::Advance(int layer, Playing& p, double dt) {
    const AnimatorStateData* s = State(layer, p.state);
    if (!s) return;
    const double before = p.time;
    p.time += dt * s->speed;
    // Cleared even when no events are sent, so turning fireEvents on later does not bring back
    // those at the start time.
    const bool fresh = std::exchange(p.fresh, false);
    const AnimationClip* clip = s->clip.get();
    if (!clip || !fireEvents || clip->events().empty() || layers_[static_cast<std::size_t>(layer)].weight <= 0) return;
    const double after = p.time;
    // Time running backwards, as with a negative speed, sends no events.
    if (after < before) return;
    const double length = clip->length;
    // Copy: a handler may add events to the shared clip.
    const std::vector<AnimationEvent> events = clip->events();
    // Within 1e-6 s, so that sums of frame times meet the times they add up to.
    constexpr double kEps = 1e-6;
    // The window excludes its start and includes its end, so consecutive frames do not send an
    // event twice. If a frame ends at 0.4999999, an event at 0.5 is due then, and not again in the
    // frame that starts there. Only a fresh state includes its start time.
    auto due = [&](double at) { return (at > before + kEps || (fresh && at >= before - kEps)) && at <= after + kEps; };
    std::vector<std::pair<double, const AnimationEvent*>> fire;
    for (const AnimationEvent& e : events) {
        if (clip->loop && length > 0) {
            // An event beyond the clip's end wraps into the loop: 1.5 on a 1.2 s clip comes at
            // 0.3. The loop below then tries each repeat in the window: with length 1 and local
            // 0.25, going from 0.9 to 2.3 sends it at 1.25 and 2.25.
            const double local = std::fmod(static_cast<double>(e.time), length);
            for (double k = std::floor((before - local) / length); k * length + local <= after + kEps; k += 1)
                if (due(k * length + local)) fire.emplace_back(k * length + local, &e);
        } else if (due(e.time)) {
            fire.emplace_back(e.time, &e);
        }
    }
    // Events were gathered one by one with all their repeats, so they are sorted into playback
    // order; equal times keep the clip's order.
    std::stable_sort(fire.begin(), fire.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [at, e] : fire) gameObject()->SendMessage(e->functionName, e->Argument());
}

// Applies each layer's request before advancing, so a new state already moves by this step.
// Negative or non-finite steps are ignored whole, leaving requests pending.
void Animator::Evaluate(double deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0) return;
    const double dt = deltaTime * speed;
    for (int i = 0; i < layerCount(); ++i) {
        Layer& L = layers_[static_cast<std::size_t>(i)];
        if (L.hasRequest) {
            L.hasRequest = false;
            const AnimatorStateData* target = State(i, L.request.state);
            const double length = target && target->clip ? target->clip->length : 0;
            // Normalized time becomes seconds: 0.25 of a 1.2 s clip starts at 0.3. Without a clip
            // the state starts at 0.
            Playing start{L.request.state, L.request.normalizedTime * length, true};
            const AnimatorStateInfo from = Info(i, L.current);
            // The blend is a share of the current state's length, not the target's: 0.25 of a 2 s
            // state lasts 0.5 s. With nothing playing, or a current state of no length, there is
            // nothing to blend over and the switch is immediate.
            const double blend = L.request.transition * from.length;
            if (L.request.transition < 0 || L.current.state < 0 || blend <= 0) {
                L.current = start;
                L.next = Playing{};
            } else {
                // A CrossFade during a transition replaces the target and restarts the blend; the
                // current state plays on.
                L.next = start;
                L.transitionLength = blend;
                L.transitionElapsed = 0;
            }
        }
        Advance(i, L.current, dt);
        if (L.next.state < 0) continue;
        Advance(i, L.next, dt);
        L.transitionElapsed += dt;
        // The tolerance keeps rounding in summed frame times from stretching the transition by
        // another frame.
        if (L.transitionElapsed >= L.transitionLength - 1e-5) {
            // The next state carries its time over, so it continues rather than starting again.
            L.current = L.next;
            L.next = Playing{};
        }
    }
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Animator)
