#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

namespace detail {

// One entry per live object. A slot is reused after its object dies, so a handle
// also keeps the instance id it was made for: ids are never reused.
struct Slot {
    Object* object = nullptr;
    int id = 0;
};

inline std::vector<Slot> g_slots(1);  // slot 0 is the null handle

inline Object* LookupSlot(std::uint32_t slot, int id) {
    const Slot& s = g_slots[slot];
    return s.id == id ? s.object : nullptr;
}

std::uint32_t SlotOf(const Object* o);
int IdOf(const Object* o);

template <class T>
const Object* AsObject(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object*>(p);
    } else {
        return dynamic_cast<const Object*>(p);
    }
}

template <class T>
T* FromObject(Object* o) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T*>(o);
    } else {
        return dynamic_cast<T*>(o);
    }
}

}  // namespace detail

// Weak handle to an engine object: tests false once the target is destroyed.
// Two handles are equal when they were made for the same instance.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}    // NOLINT: implicit, like assigning null
    Ref(T* p) { Assign(p); }  // NOLINT: implicit, fields are assigned raw pointers
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& o) : slot_(o.slot_), id_(o.id_) {}  // NOLINT: derived-to-base

    T* get() const {
        Object* o = detail::LookupSlot(slot_, id_);
        return o ? detail::FromObject<T>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: a handle is used where a pointer is taken

    int InstanceID() const { return id_; }
    void Reset() { slot_ = 0, id_ = 0; }

    // Dynamic cast to another handle type; null when the target is not a U.
    template <class U>
    Ref<U> As() const {
        T* p = get();
        if (!p) return {};
        if constexpr (std::is_base_of_v<Object, U>) {
            return Ref<U>(dynamic_cast<U*>(const_cast<Object*>(detail::AsObject(p))));
        } else {
            return Ref<U>(dynamic_cast<U*>(p));
        }
    }

    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return id_ == o.id_;
    }
    bool operator==(const T* p) const { return get() == p; }
    template <class U>
    bool operator<(const Ref<U>& o) const {
        return id_ < o.id_;
    }

private:
    template <class U>
    friend class Ref;
    void Assign(T* p) {
        const Object* o = p ? detail::AsObject(p) : nullptr;
        if (!o) return;
        slot_ = detail::SlotOf(o);
        id_ = detail::IdOf(o);
    }
    std::uint32_t slot_ = 0;
    int id_ = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<int>()(r.InstanceID()); }
};
