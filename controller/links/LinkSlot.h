#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace game {

// Where the module that implements a controller service link installs its factory (from a static initialiser,
// before the controller is made); without one the controller gets the null implementation.
template <class I, class Null>
class LinkSlot {
public:
    using Factory = std::function<std::unique_ptr<I>()>;

    static void Install(Factory factory) { Installed() = std::move(factory); }
    // Installs `factory` and gives back the one it replaces, so a test can put the program's own back.
    static Factory Exchange(Factory factory) { return std::exchange(Installed(), std::move(factory)); }
    static std::unique_ptr<I> Make() {
        if (const Factory& f = Installed()) {
            if (auto made = f()) return made;
        }
        return std::make_unique<Null>();
    }

private:
    static Factory& Installed() {
        static Factory factory;
        return factory;
    }
};

}  // namespace game
