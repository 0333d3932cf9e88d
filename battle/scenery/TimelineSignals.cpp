// The battle operations that timeline signals may call, by name, each with the one kind of argument it takes:
// a signal names "<Component>.<Operation>" and acts on that component of its target object. The engine refuses
// any other name or argument with one line naming the timeline, the track and the name.
#include "battle/enemies/Enemy.h"
#include "battle/enemies/WaveController.h"
#include "battle/scenery/ScrollMapObject.h"
#include "battle/scenery/TimelineCallbacks.h"
#include "battle/scenery/TimelineChangeResolution.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <string>
#include <variant>

namespace game {

namespace {

using Kind = engine::SignalReaction::ArgumentKind;

// Looks the component up on the signal's target at the moment of the call. If it is missing, the
// result is null and one warning names the handler and the object; the helpers below then skip the
// operation, so a signal aimed at the wrong object costs a log line and nothing more.
template <class C>
C* On(engine::GameObject& target, const char* handler) {
    C* c = target.GetComponent<C>();
    if (!c) engine::Log::Warning(std::string("Signal ") + handler + ": " + target.name() + " has no such component");
    return c;
}

// Registers an operation without an argument. `C` has to be spelled out at the call, as it cannot
// be deduced from `fn`.
template <class C, class Fn>
void None(const char* name, Fn fn) {
    // The handler runs long after this helper has returned, so it captures copies. `name` is
    // copied only as a pointer: the text must live as long as the registration, which string
    // literals do.
    engine::SignalReceiver::RegisterHandler(name, Kind::None,
                                            [name, fn](engine::GameObject& t, const engine::MessageArg&) {
                                                if (C* c = On<C>(t, name)) fn(*c);
                                            });
}

// The same for an operation with an int. The kind registered here and the type read by `std::get`
// must agree, because `std::get` throws when the variant holds another type.
template <class C, class Fn>
void Int(const char* name, Fn fn) {
    engine::SignalReceiver::RegisterHandler(name, Kind::Int,
                                            [name, fn](engine::GameObject& t, const engine::MessageArg& a) {
                                                // The component is looked up first, so the argument
                                                // is not read when there is nothing to act on.
                                                if (C* c = On<C>(t, name)) fn(*c, std::get<int>(a));
                                            });
}

// `std::get<float>` does not convert: a whole rate such as 1 must arrive as a float, not as an
// int.
template <class C, class Fn>
void Float(const char* name, Fn fn) {
    engine::SignalReceiver::RegisterHandler(name, Kind::Float,
                                            [name, fn](engine::GameObject& t, const engine::MessageArg& a) {
                                                if (C* c = On<C>(t, name)) fn(*c, std::get<float>(a));
                                            });
}

// A Bool reaction to "TimelineCallbacks.ShowOrHideBossHp" with the argument false ends in
// `ShowOrHideBossHp(false)`.
template <class C, class Fn>
void Bool(const char* name, Fn fn) {
    engine::SignalReceiver::RegisterHandler(name, Kind::Bool,
                                            [name, fn](engine::GameObject& t, const engine::MessageArg& a) {
                                                if (C* c = On<C>(t, name)) fn(*c, std::get<bool>(a));
                                            });
}

// The operation gets a reference to the string inside the message, so one that needs the text
// after the call must copy it.
template <class C, class Fn>
void String(const char* name, Fn fn) {
    engine::SignalReceiver::RegisterHandler(name, Kind::String,
                                            [name, fn](engine::GameObject& t, const engine::MessageArg& a) {
                                                if (C* c = On<C>(t, name)) fn(*c, std::get<std::string>(a));
                                            });
}

// Registration happens while this unit's static objects are initialised; the constant exists only
// to run the lambda. Nothing refers to it by name, so if the unit sits in a static library the
// linker may drop it, and the operations with it, unless the whole library is linked in.
[[maybe_unused]] const bool kRegistered = [] {
    using TC = TimelineCallbacks;
    // Timeline data refers to these strings as text. Renaming a method needs a change only in its
    // lambda, while changing a string, odd spelling included, cuts off the timelines that use it.
    None<TC>("TimelineCallbacks.ClearLoopMapSystem", [](TC& c) { c.ClearLoopMapSystem(); });
    Bool<TC>("TimelineCallbacks.ShowOrHideBossHp", [](TC& c, bool show) { c.ShowOrHideBossHp(show); });
    String<TC>("TimelineCallbacks.DestoryLastScrollMapObject",
               [](TC& c, const std::string& name) { c.DestoryLastScrollMapObject(name); });
    None<TC>("TimelineCallbacks.InitAndShowNextScrollMap", [](TC& c) { c.InitAndShowNextScrollMap(); });
    Float<TimelineChangeResolution>("TimelineChangeResolution.ChangeResolution",
                                    [](TimelineChangeResolution& c, float rate) { c.ChangeResolution(rate); });

    using SM = ScrollMapObject;
    // These act on the map object the signal targets, not on the map as a whole.
    None<SM>("ScrollMapObject.CheckPositionChanged", [](SM& c) { c.CheckPositionChanged(); });
    None<SM>("ScrollMapObject.DestroySelf", [](SM& c) { c.DestroySelf(); });
    None<SM>("ScrollMapObject.InitLoopMapSystemInActivityMode", [](SM& c) { c.InitLoopMapSystemInActivityMode(); });
    Int<SM>("ScrollMapObject.ShowBossWarning", [](SM& c, int s) { c.ShowBossWarning(s); });
    Int<SM>("ScrollMapObject.ControlPlayerPauseEmitter", [](SM& c, int s) { c.ControlPlayerPauseEmitter(s); });
    String<SM>("ScrollMapObject.PlayMusic", [](SM& c, const std::string& path) { c.PlayMusic(path); });

    using W = WaveController;
    // Some operations below exist for both the wave and a single enemy. The prefix keeps them
    // apart: "WaveController.ControlAISystem" needs a target with a `WaveController`,
    // "Enemy.ControlAISystem" one with an `Enemy`.
    Int<W>("WaveController.ControlAllBulletEmitter", [](W& w, int s) { w.ControlAllBulletEmitter(s); });
    Int<W>("WaveController.ControlAISystem", [](W& w, int s) { w.ControlAISystem(s); });
    Int<W>("WaveController.ControlAllColliders", [](W& w, int s) { w.ControlAllColliders(s); });
    Int<W>("WaveController.ControlIgnoreAttack", [](W& w, int s) { w.ControlIgnoreAttack(s); });

    Int<Enemy>("Enemy.ControlBehaviourTree", [](Enemy& e, int s) { e.ControlBehaviourTree(s); });
    Int<Enemy>("Enemy.ControlAllBulletEmitter", [](Enemy& e, int s) { e.ControlAllBulletEmitter(s); });
    Int<Enemy>("Enemy.ControlAISystem", [](Enemy& e, int s) { e.ControlAISystem(s); });
    Int<Enemy>("Enemy.ControlAllColliders", [](Enemy& e, int s) { e.ControlAllColliders(s); });
    Int<Enemy>("Enemy.ControlIgnoreAttack", [](Enemy& e, int s) { e.ControlIgnoreAttack(s); });
    Int<Enemy>("Enemy.ControlUpdateLiveTime", [](Enemy& e, int s) { e.ControlUpdateLiveTime(s); });
    return true;
}();

}  // namespace

}  // namespace game
