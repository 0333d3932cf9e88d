#pragma once

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace game {

// The dotted full name of T ("game.SoundManager"), or the name T declares with `static std::string
// FullTypeName()` where objects are named after it.
template <class T>
std::string FullTypeName() {
    if constexpr (requires { T::FullTypeName(); }) {
        return T::FullTypeName();
    } else {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
            name.replace(at, 2, ".");
        return name;
    }
}

// The unqualified name ("SoundManager").
template <class T>
std::string ShortTypeName() {
    std::string full = FullTypeName<T>();
    std::size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace game
