#pragma once

#include <utility>

namespace game {

// The ui layer's way to reach a subsystem above it (the player model, the controller, the chat): the subsystem
// implements the interface I and binds itself; until then, and after it is gone, calls reach I's own null
// bodies. Every interface of ui/links is a plain class whose virtuals answer that null default. A binding
// lives as long as its Binding: an implementer that Runtime::Reset destroys takes its binding with it.
template <class I>
class Link {
public:
    // Unbinds when destroyed, unless another binding has replaced it meanwhile.
    class Binding {
    public:
        Binding() = default;
        explicit Binding(I* impl) : impl_(impl) {}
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
            if (impl_ && bound_ == impl_) bound_ = nullptr;
            impl_ = nullptr;
        }

    private:
        I* impl_ = nullptr;
    };

    static I& Get() { return bound_ ? *bound_ : Null(); }
    static bool IsBound() { return bound_ != nullptr; }
    [[nodiscard]] static Binding Bind(I& impl) {
        bound_ = &impl;
        return Binding(&impl);
    }

private:
    static I& Null() {
        static I null;
        return null;
    }
    static inline I* bound_ = nullptr;
};

}  // namespace game
