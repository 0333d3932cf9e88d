#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {

inline constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

struct CastAnswer {
    const std::type_info* type;
    std::ptrdiff_t offset;  // from the object to its T part, or kNotA
};

}  // namespace detail

// dynamic_cast for objects that are whole while they can be asked (a game object's listed components): the
// answer depends only on the complete type, so each wanted type remembers it per complete type. A miss under
// dynamic_cast compares type names along the hierarchy, and component lookups ask the same few questions
// thousands of times a frame. Direct-mapped and per thread: a collision only costs a fresh dynamic_cast.
template <class T, class From>
T* CachedCast(From* p) {
    static_assert(std::is_polymorphic_v<From>);
    if constexpr (std::is_convertible_v<From*, T*>) {
        return p;
    } else {
        if (!p) return nullptr;
        constexpr std::uintptr_t kSlots = 32;
        thread_local detail::CastAnswer answers[kSlots];
        const std::type_info* type = &typeid(*p);
        detail::CastAnswer& a = answers[(reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1)];
        auto* bytes = reinterpret_cast<char*>(const_cast<std::remove_cv_t<From>*>(p));
        if (a.type != type) {
            T* t = dynamic_cast<T*>(p);
            a.type = type;
            a.offset = t ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(t)) - bytes : detail::kNotA;
            return t;
        }
        return a.offset == detail::kNotA ? nullptr : reinterpret_cast<T*>(bytes + a.offset);
    }
}

}  // namespace engine
