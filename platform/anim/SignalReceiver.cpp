/*
 * Keeps one table of named handlers, shared by all receivers, and runs them for the signals a
 * receiver gets. RegisterHandler stores a handler in one of two forms; Receive walks its
 * reactions, looks each handler up by name at that moment and calls it through GameCall with the
 * argument read from its text. A reaction that cannot be matched to a usable handler or target is
 * logged and skipped, and the walk goes on.
 */
#include "platform/anim/SignalReceiver.h"

#include "platform/engine/EnumNames.h"
#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"

#include <map>

namespace engine {

ENGINE_REGISTER_ENUM_NAMES(SignalReaction::ArgumentKind, {{"None", SignalReaction::ArgumentKind::None},
                                                          {"Bool", SignalReaction::ArgumentKind::Bool},
                                                          {"Int", SignalReaction::ArgumentKind::Int},
                                                          {"Float", SignalReaction::ArgumentKind::Float},
                                                          {"String", SignalReaction::ArgumentKind::String}});

namespace {

// Receive picks the form of call by whether `any` holds a function; `takes` matters only for
// `typed`.
struct Registered {
    SignalReceiver::Handler any;
    SignalReceiver::TargetHandler typed;
    SignalReaction::ArgumentKind takes = SignalReaction::ArgumentKind::None;
};

// Built on first use, so registering during static initialization works whatever the order of
// source files. The transparent comparator lets find take a string_view without making a string.
std::map<std::string, Registered, std::less<>>& Handlers() {
    // Handlers are code, registered once; they outlive engine resets like type registrations.
    static std::map<std::string, Registered, std::less<>> handlers;
    return handlers;
}

const char* KindName(SignalReaction::ArgumentKind k) {
    switch (k) {
        case SignalReaction::ArgumentKind::Bool:
            return "bool";
        case SignalReaction::ArgumentKind::Int:
            return "int";
        case SignalReaction::ArgumentKind::Float:
            return "float";
        case SignalReaction::ArgumentKind::String:
            return "string";
        case SignalReaction::ArgumentKind::None:
            break;
    }
    return "nothing";
}

// An unset target means the receiver's own object, and a component stands for its game object. Any
// other kind of object gives null, which Receive logs.
GameObject* TargetObject(const SignalReaction& r, GameObject* own) {
    Object* t = r.target.get();
    if (!t) return own;
    if (auto* go = dynamic_cast<GameObject*>(t)) return go;
    if (auto* c = dynamic_cast<Component*>(t)) return c->gameObject();
    return nullptr;
}

}  // namespace

void SignalReaction::Reflect(TypeBuilder<SignalReaction>& t) {
    t.Field("signal", &SignalReaction::signal);
    t.Field("handler", &SignalReaction::handler);
    t.Field("argument", &SignalReaction::argument);
    t.Field("argumentKind", &SignalReaction::argumentKind);
    t.Field("target", &SignalReaction::target);
}

// Reads the text anew on each call, so edits to `argument` or `argumentKind` count from the next
// signal.
MessageArg SignalReaction::Argument() const {
    switch (argumentKind) {
        case ArgumentKind::Bool:
            // Exact spellings only: "TRUE" or "yes" gives false.
            return argument == "true" || argument == "True" || argument == "1";
        case ArgumentKind::Int: {
            int32_t v = 0;
            StringFormat::TryParseInt(argument, v);
            return static_cast<int>(v);
        }
        case ArgumentKind::Float: {
            float v = 0;
            StringFormat::TryParseFloat(argument, v);
            return v;
        }
        case ArgumentKind::String:
            return argument;
        case ArgumentKind::None:
            break;
    }
    // With kind None the text is ignored and an empty argument is passed.
    return {};
}

void SignalReceiver::RegisterHandler(std::string name, Handler handler) {
    // Replaces the whole entry, so a name that was registered in the typed form keeps nothing of
    // it.
    Handlers()[std::move(name)] = Registered{std::move(handler), {}, SignalReaction::ArgumentKind::None};
}

void SignalReceiver::RegisterHandler(std::string name, SignalReaction::ArgumentKind takes, TargetHandler handler) {
    Handlers()[std::move(name)] = Registered{{}, std::move(handler), takes};
}

bool SignalReceiver::IsHandlerRegistered(std::string_view name) {
    return Handlers().find(name) != Handlers().end();
}

void SignalReceiver::UnregisterHandler(std::string_view name) {
    // Erased by iterator because std::map's erase takes a string_view key only from C++23; an
    // unknown name is ignored.
    if (auto it = Handlers().find(name); it != Handlers().end()) Handlers().erase(it);
}

void SignalReceiver::AddReaction(std::string signal, std::string handler, std::string argument,
                                 SignalReaction::ArgumentKind kind, Object* target) {
    reactions.push_back({std::move(signal), std::move(handler), std::move(argument), kind, Ref<Object>(target)});
}

bool SignalReceiver::Receive(std::string_view signal, const Origin& origin) {
    bool known = false;
    // Where the line points: the receiver, and the timeline and track when a director raised the signal.
    auto where = [&] {
        // Only the error branches call this, so a signal that runs without errors formats no text.
        if (origin.asset.empty() && origin.track.empty())
            return fmt::format("SignalReceiver on {}", gameObject()->name());
        return fmt::format("SignalReceiver on {} (timeline \"{}\", track \"{}\")", gameObject()->name(), origin.asset,
                           origin.track);
    };
    // Goes by index and reads the size again each time, since a handler that adds reactions may
    // reallocate the vector. A reaction appended for this same signal runs in this pass too.
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        const SignalReaction r = reactions[i];  // a handler may change the list
        if (r.signal != signal) continue;
        // Set before the handler lookup: a reaction that names an unregistered handler still makes
        // the result true.
        known = true;
        auto it = Handlers().find(r.handler);
        if (it == Handlers().end()) {
            Log::Errorf("{}: signal \"{}\" names the handler \"{}\", which is not registered", where(), signal,
                        r.handler);
            continue;
        }
        // A copy, because the handler may unregister or replace its own name, which would destroy
        // the function while it runs.
        const Registered h = it->second;
        // This form gets the receiver itself; the reaction's target and argument kind are not
        // checked.
        if (h.any) {
            GameCall::Run(this, r.handler, [&] { h.any(*this, r.Argument()); });
            continue;
        }
        // Kinds must be equal, with no conversion: an Int "1" does not reach a handler that takes
        // Float.
        if (r.argumentKind != h.takes) {
            Log::Errorf("{}: signal \"{}\" passes {} to the handler \"{}\", which takes {}", where(), signal,
                        KindName(r.argumentKind), r.handler, KindName(h.takes));
            continue;
        }
        GameObject* target = TargetObject(r, gameObject());
        if (!target) {
            Log::Errorf("{}: signal \"{}\" aims the handler \"{}\" at an object that is gone", where(), signal,
                        r.handler);
            continue;
        }
        GameCall::Run(this, r.handler, [&] { h.typed(*target, r.Argument()); });
    }
    return known;
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::SignalReceiver)
