#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Object;

// Every place where the engine calls game code (hooks, messages, handlers, callbacks, listeners, systems)
// calls it through Run: an exception the callee lets out is logged as one error line naming the callee, with
// the exception's text, and goes no further, so the caller goes on with its next callee and the frame ends.
class GameCall {
public:
    // `hook` of `target`: "Exception in Enemy.Update on 'Enemy(Clone)': <what>". False when it threw.
    template <class Fn>
    static bool Run(const Object* target, std::string_view hook, Fn&& fn) {
        try {
            std::forward<Fn>(fn)();
            return true;
        } catch (...) {
            Report(target, hook);
            return false;
        }
    }
    // A callee with no object: "Exception in <callee>: <what>".
    template <class Fn>
    static bool Run(std::string_view callee, Fn&& fn) {
        try {
            std::forward<Fn>(fn)();
            return true;
        } catch (...) {
            Report(callee);
            return false;
        }
    }

    // A callee whose name is built only if it threw: `describe()` answers it.
    template <class Describe, class Fn>
    static bool RunNamed(Describe&& describe, Fn&& fn) {
        try {
            std::forward<Fn>(fn)();
            return true;
        } catch (...) {
            Report(describe());
            return false;
        }
    }

    // Inside a catch block: logs the exception being handled. A null or destroyed target names the hook alone.
    static void Report(const Object* target, std::string_view hook);
    static void Report(std::string_view callee);
    // "Enemy on 'Enemy(Clone)'": the registered type name (else the C++ one) and the object's name.
    static std::string Describe(const Object* target);
};

}  // namespace engine
