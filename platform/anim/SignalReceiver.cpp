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

std::map<std::string, SignalReceiver::Handler, std::less<>>& Handlers() {
    // Handlers are code, registered once; they outlive engine resets like type registrations.
    static std::map<std::string, SignalReceiver::Handler, std::less<>> handlers;
    return handlers;
}

}  // namespace

void SignalReaction::Reflect(TypeBuilder<SignalReaction>& t) {
    t.Field("signal", &SignalReaction::signal);
    t.Field("handler", &SignalReaction::handler);
    t.Field("argument", &SignalReaction::argument);
    t.Field("argumentKind", &SignalReaction::argumentKind);
}

MessageArg SignalReaction::Argument() const {
    switch (argumentKind) {
        case ArgumentKind::Bool:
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
    return {};
}

void SignalReceiver::RegisterHandler(std::string name, Handler handler) {
    Handlers()[std::move(name)] = std::move(handler);
}

void SignalReceiver::UnregisterHandler(std::string_view name) {
    if (auto it = Handlers().find(name); it != Handlers().end()) Handlers().erase(it);
}

void SignalReceiver::AddReaction(std::string signal, std::string handler, std::string argument,
                                 SignalReaction::ArgumentKind kind) {
    reactions.push_back({std::move(signal), std::move(handler), std::move(argument), kind});
}

bool SignalReceiver::Receive(std::string_view signal) {
    bool known = false;
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        const SignalReaction r = reactions[i];  // a handler may change the list
        if (r.signal != signal) continue;
        known = true;
        auto it = Handlers().find(r.handler);
        if (it == Handlers().end()) {
            Log::Errorf("SignalReceiver on {}: signal \"{}\" names the handler \"{}\", which is not registered",
                        gameObject()->name(), signal, r.handler);
            continue;
        }
        const Handler h = it->second;
        GameCall::Run(this, r.handler, [&] { h(*this, r.Argument()); });
    }
    return known;
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::SignalReceiver)
