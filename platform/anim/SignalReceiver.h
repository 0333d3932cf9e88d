#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MessageArg.h"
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

    MessageArg Argument() const;

    static void Reflect(TypeBuilder<SignalReaction>& t);
};

// Reacts to the signals that timelines raise on its object. A reaction names a handler that code
// registered with SignalReceiver::RegisterHandler: timelines can call those and nothing else; a
// name that no one registered is logged and skipped.
class SignalReceiver : public Behaviour {
public:
    using Handler = std::function<void(SignalReceiver& receiver, const MessageArg& arg)>;

    std::vector<SignalReaction> reactions;

    // Registers (or replaces) a handler under `name` for every receiver.
    static void RegisterHandler(std::string name, Handler handler);
    static void UnregisterHandler(std::string_view name);

    void AddReaction(std::string signal, std::string handler, std::string argument = {},
                     SignalReaction::ArgumentKind kind = SignalReaction::ArgumentKind::None);
    // Runs every reaction to `signal`, in order; false when none knows it.
    bool Receive(std::string_view signal);

    static void Reflect(TypeBuilder<SignalReceiver>& t) { t.Field("reactions", &SignalReceiver::reactions); }
};

}  // namespace engine
