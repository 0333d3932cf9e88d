#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace game {

// Asked for through Link<I>::Get() while nothing implements I: a wiring fault, not an answer. The engine's
// hooks log what escapes them and go on.
class UnboundLinkError : public std::logic_error {
public:
    explicit UnboundLinkError(const std::string& what) : std::logic_error(what) {}
};

namespace link_detail {
[[noreturn]] void ThrowUnbound(const char* interfaceName);
}  // namespace link_detail

// The ui layer's way to reach a subsystem above it (the player model, the controller, the chat, the battle
// screen): the subsystem implements the interface I and binds itself. The interfaces' members are pure, so the
// implementer answers every one. A binding lives as long as its Binding; when it goes, the binding it replaced
// (if that one still lives) answers again, so a test's double gives the game's own back.
template <class I>
class Link {
public:
    class Binding {
    public:
        Binding() = default;
        Binding(Binding&& o) noexcept : impl_(std::exchange(o.impl_, nullptr)) {}
        Binding& operator=(Binding&& o) noexcept {
            if (this != &o) {
                Release();
                impl_ = std::exchange(o.impl_, nullptr);
            }
            return *this;
        }
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;
        ~Binding() { Release(); }

        void Release() {
            if (!impl_) return;
            std::vector<I*>& bound = Bound();
            const auto it = std::find(bound.rbegin(), bound.rend(), std::exchange(impl_, nullptr));
            if (it != bound.rend()) bound.erase(std::next(it).base());
        }

    private:
        friend class Link;
        explicit Binding(I* impl) : impl_(impl) { Bound().push_back(impl); }

        I* impl_ = nullptr;
    };

    // The bound implementer, or the one the implementing subsystem makes on first use (InstallMaker); nothing to
    // answer is a wiring fault (UnboundLinkError). An interface whose members still have bodies answers with them.
    static I& Get() {
        if (I* bound = Find()) return *bound;
        if (maker_)
            if (I* made = maker_()) return *made;
        if (I* fallback = Null()) return *fallback;
        if constexpr (std::is_abstract_v<I>) {
            link_detail::ThrowUnbound(typeid(I).name());
        } else {
            static I null;
            return null;
        }
    }
    // The named class that answers while nothing is bound, where having none is the product's own answer (the
    // chat transport, the match service): specialised beside the interface; by default there is none.
    static I* Null() { return nullptr; }
    // The bound implementer, or null where its absence is a state of the game (no battle screen yet).
    static I* Find() { return Bound().empty() ? nullptr : Bound().back(); }
    static bool IsBound() { return !Bound().empty(); }

    // How Get() reaches an implementer that makes itself on first use (the chat manager), installed once by the
    // implementing subsystem; it answers null once that subsystem has closed.
    using Maker = I* (*)();
    static void InstallMaker(Maker maker) { maker_ = maker; }

    // Binds `impl`; the returned Binding must be kept (its end unbinds).
    [[nodiscard]] static Binding Bind(I& impl) { return Binding(&impl); }

private:
    // Live bindings, oldest first; the newest answers. Never destroyed: bindings held by objects that the
    // process tears down after its statics still release into it.
    static std::vector<I*>& Bound() {
        static auto* bound = new std::vector<I*>();
        return *bound;
    }
    static inline Maker maker_ = nullptr;
};

}  // namespace game
