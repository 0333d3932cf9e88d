#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What one signal does on a receiver: the handler it calls, by registered name, with an argument.
struct SignalReaction {
    std::string signal;
    std::string handler;
    // Passed to the handler: a text, or, when `argumentKind` says so, a bool, int or float read from
    // it ("true", "1", "0.5").
    std::string argument;
    enum class ArgumentKind { None = 0, Bool = 1, Int = 2, Float = 3, String = 4 };
    ArgumentKind argumentKind = ArgumentKind::None;
    // The object the handler acts on (a scene object, or a component's object); the receiver's own object
    // when not set.
    Ref<Object> target;

    MessageArg Argument() const;

    static void Reflect(TypeBuilder<SignalReaction>& t);
};

// Reacts to the signals that timelines raise on its object. A reaction names a handler that code
// registered with SignalReceiver::RegisterHandler: timelines can call those and nothing else; a
// name that no one registered is logged and skipped.
class SignalReceiver : public Behaviour {
public:
    using Handler = std::function<void(SignalReceiver& receiver, const MessageArg& arg)>;
    // A handler that takes one kind of argument and acts on the reaction's target object.
    using TargetHandler = std::function<void(GameObject& target, const MessageArg& arg)>;

    // Where a signal came from, for the log: the timeline asset and the track (empty: the timeline's own).
    struct Origin {
        std::string_view asset;
        std::string_view track;
    };

    std::vector<SignalReaction> reactions;

    // Registers (or replaces) a handler under `name` for every receiver; it takes any argument.
    static void RegisterHandler(std::string name, Handler handler);
    // Registers (or replaces) a handler that takes exactly one kind of argument: a reaction passing another
    // kind is logged and makes no call.
    static void RegisterHandler(std::string name, SignalReaction::ArgumentKind takes, TargetHandler handler);
    static void UnregisterHandler(std::string_view name);
    static bool IsHandlerRegistered(std::string_view name);

    void AddReaction(std::string signal, std::string handler, std::string argument = {},
                     SignalReaction::ArgumentKind kind = SignalReaction::ArgumentKind::None, Object* target = nullptr);
    // Runs every reaction to `signal`, in order; false when none knows it.
    bool Receive(std::string_view signal, const Origin& origin = {});

    static void Reflect(TypeBuilder<SignalReceiver>& t) { t.Field("reactions", &SignalReceiver::reactions); }
};

}  // namespace engine
