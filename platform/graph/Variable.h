#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <string>
#include <type_traits>
#include <variant>

namespace engine {

// What a blackboard variable holds. Numbers convert between kinds on read; object references
// convert between a scene object and its components.
using VariableValue = std::variant<bool, int, float, std::string, Vector2, Vector3, Ref<Object>>;

namespace detail {

template <class T>
struct IsRefType : std::false_type {};
template <class T>
struct IsRefType<Ref<T>> : std::true_type {
    using Target = T;
};

// The scene object or the component of type T that `o` stands for.
template <class T>
T* ObjectAs(Object* o) {
    if (!o) return nullptr;
    if (T* t = dynamic_cast<T*>(o)) return t;
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* g = dynamic_cast<GameObject*>(o)) return g->GetComponent<T>();
        if (auto* c = dynamic_cast<Component*>(o)) return c->GetComponent<T>();
    } else if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    }
    return nullptr;
}

}  // namespace detail

// Reads a variable value as T; false when the kinds do not convert.
template <class T>
bool FromVariableValue(const VariableValue& v, T& out) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return std::visit(
            [&out](const auto& x) {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_arithmetic_v<X>) {
                    if constexpr (std::is_enum_v<T>)
                        out = static_cast<T>(static_cast<std::underlying_type_t<T>>(x));
                    else
                        out = static_cast<T>(x);
                    return true;
                } else {
                    return false;
                }
            },
            v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
        return false;
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
        const Vector3* v3 = std::get_if<Vector3>(&v);
        const Vector2* v2 = std::get_if<Vector2>(&v);
        if (!v3 && !v2) return false;
        const Vector3 w = v3 ? *v3 : Vector3(*v2);
        if constexpr (std::is_same_v<T, Vector2>)
            out = w.xy();
        else
            out = w;
        return true;
    } else if constexpr (detail::IsRefType<T>::value) {
        auto* r = std::get_if<Ref<Object>>(&v);
        if (!r) return false;
        out = detail::ObjectAs<typename detail::IsRefType<T>::Target>(r->get());
        return true;
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be read from a blackboard variable");
    }
}

template <class T>
VariableValue ToVariableValue(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(v);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<int>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<float>(v);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
        return v;
    } else if constexpr (detail::IsRefType<T>::value) {
        auto* p = v.get();
        return Ref<Object>(p ? const_cast<Object*>(detail::AsObject(p)) : nullptr);
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be stored in a blackboard variable");
    }
}

// One named, typed value of a blackboard. Polymorphic record: files write {"$type": "float",
// "name": "speed", "value": 2}; the kinds are bool, int, float, string, Vector2, Vector3 and
// Object (a reference to an asset or, in a template, a scene object or component).
class Variable {
public:
    virtual ~Variable() = default;

    std::string name;

    virtual VariableValue Get() const = 0;
    // Converts to the variable's own kind; false (value unchanged) when it cannot.
    virtual bool Set(const VariableValue& v) = 0;
    virtual std::string TypeName() const = 0;

    static void Reflect(TypeBuilder<Variable>& t) { t.Field("name", &Variable::name); }
};

// The kind name a variable of T is written with.
template <class T>
constexpr const char* VariableTypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, Vector2>)
        return "Vector2";
    else if constexpr (std::is_same_v<T, Vector3>)
        return "Vector3";
    else
        return "Object";
}

template <class T>
class VariableOf final : public Variable {
public:
    T value{};

    VariableValue Get() const override { return ToVariableValue(value); }
    bool Set(const VariableValue& v) override { return FromVariableValue(v, value); }
    std::string TypeName() const override { return VariableTypeName<T>(); }

    static void Reflect(TypeBuilder<VariableOf>& t) {
        t.template Base<Variable>();
        t.Field("value", &VariableOf::value);
    }
};

// The variable kind that stores values of type T.
template <class T>
struct VariableKind {
    using type = std::conditional_t<
        std::is_same_v<T, bool>, bool,
        std::conditional_t<std::is_integral_v<T> || std::is_enum_v<T>, int,
                           std::conditional_t<std::is_floating_point_v<T>, float,
                                              std::conditional_t<detail::IsRefType<T>::value, Ref<Object>, T>>>>;
};

}  // namespace engine
