#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace game {

// Where the module that implements a controller service link installs its factory (from a static initialiser,
// before the controller is made). With a `Null` class, a slot nothing filled makes that one; without one (the
// links the game always installs) making from an empty slot is a wiring fault and throws, so a program that
// leaves the implementing module out (a lower layer's tests) must install a stand-in of its own first.
template <class I, class Null = void>
class LinkSlot {
public:
    using Factory = std::function<std::unique_ptr<I>()>;

    static void Install(Factory factory) { Installed() = std::move(factory); }
    // Installs `factory` and gives back the one it replaces, so a test can put the program's own back.
    static Factory Exchange(Factory factory) { return std::exchange(Installed(), std::move(factory)); }
    static bool IsInstalled() { return static_cast<bool>(Installed()); }
    static std::unique_ptr<I> Make() {
        if (const Factory& f = Installed()) {
            if (auto made = f()) return made;
        }
        if constexpr (std::is_void_v<Null>) {
            throw std::logic_error(std::string("LinkSlot: nothing installed for ") + typeid(I).name());
        } else {
            return std::make_unique<Null>();
        }
    }

private:
    static Factory& Installed() {
        static Factory factory;
        return factory;
    }
};

}  // namespace game
