#pragma once

// Reflection registry: each component, asset and record type's name, factory, execution order, message handlers,
// named routines and serialised fields, which serve template loading, Instantiate and dumps.

#include "platform/engine/FieldCodec.h"
#include "platform/engine/Log.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using MessageHandler = std::function<void(Object* self, const MessageArg& arg)>;
using RoutineFactory = std::function<Routine(Object* self, const MessageArg& arg)>;

// One serialised field. `self` is the Object* of an object type (cast to
// void*), or the record itself for a nested record type.
// What Polymorphic<B>::Clone does with a field: copy it (the rule), or leave the copy's default (a
// field a clone must not inherit, such as a clock flag). Instantiate and other copies take every field.
enum class OnClone { Copy, KeepDefault };

// Data that tools read off a field (an editor label, a bound, a drop-down); the running game never does.
struct FieldAttribute {
    virtual ~FieldAttribute() = default;
};

struct FieldInfo {
    std::string name;
    std::function<void(void* self, const nlohmann::json& value, ReadContext& ctx)> read;
    std::function<void(const void* self, nlohmann::json& out, WriteContext& ctx)> write;
    std::function<void(const void* src, void* dst, const CopyContext& ctx)> copy;
    OnClone onClone = OnClone::Copy;
    std::vector<std::shared_ptr<const FieldAttribute>> attributes;  // in declaration order

    // The first attribute of kind A, or null.
    template <class A>
    const A* Attribute() const {
        for (const auto& a : attributes)
            if (const auto* found = dynamic_cast<const A*>(a.get())) return found;
        return nullptr;
    }
};

struct TypeInfo {
    explicit TypeInfo(std::type_index t) : type(t) {}

    std::string name;
    std::type_index type;
    std::optional<std::type_index> baseType;           // resolved at lookup: registration order is free
    std::function<std::unique_ptr<Object>()> factory;  // empty for abstract types
    int executionOrder = 0;
    std::map<std::string, MessageHandler, std::less<>> handlers;
    std::map<std::string, RoutineFactory, std::less<>> routines;
    std::vector<FieldInfo> fields;  // own, in declaration order
    bool isRecord = false;          // a nested record: no factory, not found by name
    // For a behaviour: the per-frame hooks it leaves to the base's empty ones, which the frame lists skip.
    static constexpr std::uint8_t kEmptyFixedUpdate = 1;
    static constexpr std::uint8_t kEmptyUpdate = 2;
    static constexpr std::uint8_t kEmptyLateUpdate = 4;
    static constexpr std::uint8_t kAllFrameHooksEmpty = 7;
    std::uint8_t emptyFrameHooks = 0;

    const TypeInfo* base() const;
    // The bases' fields first, then the type's own.
    std::vector<const FieldInfo*> AllFields() const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    // Own entries first, then the bases'.
    const MessageHandler* FindHandler(std::string_view method) const;
    const RoutineFactory* FindRoutine(std::string_view routine) const;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    // Registers T once under its unqualified name (then runs T::Reflect if T has one).
    template <class T>
    static TypeInfo& Register(std::string_view name);

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    template <class T>
    static const TypeInfo* Of() {
        return Find(std::type_index(typeid(T)));
    }
    static const TypeInfo* Of(const Object* obj) { return obj ? Find(std::type_index(typeid(*obj))) : nullptr; }
    // A new instance of the named type; null with a log line when unknown or abstract.
    static std::unique_ptr<Object> Create(std::string_view name);
    static std::vector<const TypeInfo*> All();

    // Handler of `method` for the object's dynamic type; null when there is none.
    static const MessageHandler* FindHandler(const Object* obj, std::string_view method);
    static const RoutineFactory* FindRoutine(const Object* obj, std::string_view routine);

    static TypeInfo& Entry(std::type_index type);
    static void IndexName(TypeInfo& info);
    static std::string UnqualifiedName(std::string_view name);
};

namespace detail {

template <class A>
bool ConvertMessageArg(const MessageArg& in, std::decay_t<A>& out) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, MessageArg>) {
        out = in;
        return true;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&in)) return out = *s, true;
        if (std::holds_alternative<std::monostate>(in)) return out.clear(), true;
        return false;
    } else if constexpr (std::is_arithmetic_v<D>) {
        return std::visit(
            [&out](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_arithmetic_v<V>) {
                    out = static_cast<D>(v);
                    return true;
                } else {
                    return false;
                }
            },
            in);
    } else if constexpr (std::is_pointer_v<D>) {
        if (auto* o = std::get_if<Object*>(&in)) return out = dynamic_cast<D>(*o), true;
        if (std::holds_alternative<std::monostate>(in)) return out = nullptr, true;
        return false;
    } else {
        static_assert(sizeof(D) == 0, "unsupported message argument type");
    }
}

template <class M>
struct MethodTraits;
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    static constexpr std::size_t arity = sizeof...(A);
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};

void LogArgumentMismatch(std::string_view method, const Object* self);

// Calls `method` on `self` with the message argument converted to its parameter type.
template <class T, class M>
auto InvokeWithArg(M method, std::string_view name, Object* self, const MessageArg& arg) ->
    typename MethodTraits<M>::Result {
    using Traits = MethodTraits<M>;
    using R = typename Traits::Result;
    T* target = dynamic_cast<T*>(self);
    if (!target) return R();
    if constexpr (Traits::arity == 0) {
        return (target->*method)();
    } else {
        static_assert(Traits::arity == 1, "handlers take at most one argument");
        using A = std::tuple_element_t<0, typename Traits::Args>;
        std::decay_t<A> value{};
        if (!ConvertMessageArg<A>(arg, value)) {
            LogArgumentMismatch(name, self);
            return R();
        }
        return (target->*method)(value);
    }
}

template <class T, class M, class V>
Routine HoldArgument(T* target, M method, V value) {
    co_await (target->*method)(value);
}

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    TypeBuilder& Name(std::string name) {
        info_.name = std::move(name);
        return *this;
    }
    TypeBuilder& ExecutionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B>() needs a base class of the type");
        if constexpr (std::is_base_of_v<Object, T>) {
            info_.baseType = std::type_index(typeid(B));
        } else if constexpr (detail::Record<B>) {
            InheritRecordFields<B>();
        }
        return *this;
    }
    // A method taking nothing, a MessageArg, a string, a number, a bool or an object pointer.
    template <class M>
    TypeBuilder& Handler(std::string name, M method) {
        std::string key = name;
        info_.handlers[key] = [method, name = std::move(name)](Object* self, const MessageArg& arg) {
            detail::InvokeWithArg<T>(method, name, self, arg);
        };
        return *this;
    }
    // A method returning Routine, taking nothing or one argument as for handlers. The
    // converted argument lives in a wrapping routine, so a routine may take it by reference.
    template <class M>
    TypeBuilder& Routine(std::string name, M method) {
        using Traits = detail::MethodTraits<M>;
        static_assert(std::is_same_v<typename Traits::Result, engine::Routine>,
                      "named routines return engine::Routine");
        std::string key = name;
        info_.routines[key] = [method, name = std::move(name)](Object* self, const MessageArg& arg) -> engine::Routine {
            T* target = dynamic_cast<T*>(self);
            if (!target) return {};
            if constexpr (Traits::arity == 0) {
                return (target->*method)();
            } else {
                using A = std::tuple_element_t<0, typename Traits::Args>;
                std::decay_t<A> value{};
                if (!detail::ConvertMessageArg<A>(arg, value)) {
                    detail::LogArgumentMismatch(name, self);
                    return {};
                }
                return detail::HoldArgument<T, M, std::decay_t<A>>(target, method, std::move(value));
            }
        };
        return *this;
    }

    // A serialised field: a data member of T or of one of its bases.
    template <class V, class C>
    TypeBuilder& Field(std::string name, V C::*member, OnClone onClone = OnClone::Copy) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "Field needs a member of the type");
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](void* self, const nlohmann::json& j, ReadContext& ctx) {
            ReadValue(j, Self(self)->*member, ctx);
        };
        f.write = [member](const void* self, nlohmann::json& out, WriteContext& ctx) {
            WriteValue(Self(self)->*member, out, ctx);
        };
        f.copy = [member](const void* src, void* dst, const CopyContext& ctx) {
            CopyValue(Self(src)->*member, Self(dst)->*member, ctx);
        };
        f.onClone = onClone;
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // Attaches attributes to the field declared last.
    template <class... A>
    TypeBuilder& With(A... attributes) {
        static_assert((std::is_base_of_v<FieldAttribute, A> && ...), "field attributes derive from FieldAttribute");
        if (info_.fields.empty()) return *this;
        auto& list = info_.fields.back().attributes;
        (list.push_back(std::make_shared<const A>(std::move(attributes))), ...);
        return *this;
    }
    // A serialised value behind a getter and a setter (for state kept in another form).
    template <class G, class S>
    TypeBuilder& Property(std::string name, G getter, S setter, OnClone onClone = OnClone::Copy) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        FieldInfo f;
        f.name = std::move(name);
        f.read = [getter, setter](void* self, const nlohmann::json& j, ReadContext& ctx) {
            V v = std::invoke(getter, *Self(self));
            const int before = ctx.problems();
            // The value is a temporary: an in-file reference could not be stored back later.
            const bool refs = ctx.AcceptsRefs();
            ctx.SetAcceptsRefs(false);
            ReadValue(j, v, ctx);
            ctx.SetAcceptsRefs(refs);
            if (ctx.problems() == before) std::invoke(setter, *Self(self), std::move(v));
        };
        f.write = [getter](const void* self, nlohmann::json& out, WriteContext& ctx) {
            WriteValue<V>(std::invoke(getter, *Self(self)), out, ctx);
        };
        f.copy = [getter, setter](const void* src, void* dst, const CopyContext& ctx) {
            V v = std::invoke(getter, *Self(dst));
            CopyValue<V>(std::invoke(getter, *Self(src)), v, ctx);
            std::invoke(setter, *Self(dst), std::move(v));
        };
        f.onClone = onClone;
        info_.fields.push_back(std::move(f));
        return *this;
    }

    TypeInfo& info() { return info_; }

    static T* Self(void* p) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(static_cast<Object*>(p));
        else
            return static_cast<T*>(p);
    }
    static const T* Self(const void* p) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const T*>(static_cast<const Object*>(p));
        else
            return static_cast<const T*>(p);
    }

private:
    // A record's base fields, adapted to take the derived record (whose base
    // part need not start at the same address).
    template <class B>
    void InheritRecordFields();

    TypeInfo& info_;
    std::size_t inherited_ = 0;
};

// The field table of a nested record type, built on first use from R::Reflect.
template <class R>
const TypeInfo& RecordInfo() {
    static TypeInfo& info = []() -> TypeInfo& {
        std::string name = detail::TypeNameOf(typeid(R));  // before the entry exists, with no name yet
        TypeInfo& entry = TypeRegistry::Entry(std::type_index(typeid(R)));
        entry.isRecord = true;
        if (entry.name.empty()) entry.name = std::move(name);
        TypeBuilder<R> builder(entry);
        R::Reflect(builder);
        return entry;
    }();
    return info;
}

// Reads every field of `info` present in `j` into `self`; keys that name no
// field are logged, except those in `skip` ("$type" always).
void ReadFields(const TypeInfo& info, void* self, const nlohmann::json& j, ReadContext& ctx,
                std::initializer_list<std::string_view> skip = {});
// Makes `out` an object of every field.
void WriteFields(const TypeInfo& info, const void* self, nlohmann::json& out, WriteContext& ctx);
nlohmann::json WriteFields(const TypeInfo& info, const void* self, WriteContext& ctx);
void CopyFields(const TypeInfo& info, const void* src, void* dst, const CopyContext& ctx);

template <detail::Record R>
void ReadRecord(const nlohmann::json& j, R& out, ReadContext& ctx) {
    if (detail::ExpectObject(j, ctx)) ReadFields(RecordInfo<R>(), &out, j, ctx);
}
template <detail::Record R>
void WriteRecord(const R& v, nlohmann::json& out, WriteContext& ctx) {
    WriteFields(RecordInfo<R>(), &v, out, ctx);
}
template <detail::Record R>
void CopyRecord(const R& src, R& dst, const CopyContext& ctx) {
    CopyFields(RecordInfo<R>(), &src, &dst, ctx);
}

template <class T>
template <class B>
void TypeBuilder<T>::InheritRecordFields() {
    auto toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
    auto toConstBase = [](const void* self) -> const void* {
        return static_cast<const B*>(static_cast<const T*>(self));
    };
    for (const FieldInfo* base : RecordInfo<B>().AllFields()) {
        FieldInfo f;
        f.name = base->name;
        f.read = [read = base->read, toBase](void* self, const nlohmann::json& j, ReadContext& ctx) {
            read(toBase(self), j, ctx);
        };
        f.write = [write = base->write, toConstBase](const void* self, nlohmann::json& out, WriteContext& ctx) {
            write(toConstBase(self), out, ctx);
        };
        f.copy = [copy = base->copy, toBase, toConstBase](const void* src, void* dst, const CopyContext& ctx) {
            copy(toConstBase(src), toBase(dst), ctx);
        };
        f.onClone = base->onClone;
        f.attributes = base->attributes;
        info_.fields.insert(info_.fields.begin() + static_cast<std::ptrdiff_t>(inherited_++), std::move(f));
    }
}

class Behaviour;

namespace detail {
// `&T::Update` names the base's own hook exactly when no class down to T declares one; a hook redeclared
// out of reach (protected) counts as declared.
template <class T>
constexpr std::uint8_t EmptyFrameHooks() {
    using Hook = void (Behaviour::*)();
    std::uint8_t empty = 0;
    if constexpr (requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; })
        empty |= TypeInfo::kEmptyFixedUpdate;
    if constexpr (requires { requires std::is_same_v<decltype(&T::Update), Hook>; }) empty |= TypeInfo::kEmptyUpdate;
    if constexpr (requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; })
        empty |= TypeInfo::kEmptyLateUpdate;
    return empty;
}
}  // namespace detail

template <class T>
TypeInfo& TypeRegistry::Register(std::string_view name) {
    TypeInfo& info = Entry(std::type_index(typeid(T)));
    info.name = UnqualifiedName(name);
    info.emptyFrameHooks = detail::EmptyFrameHooks<T>();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> && std::is_base_of_v<Object, T>) {
        info.factory = [] { return std::unique_ptr<Object>(new T()); };
    }
    if constexpr (requires(TypeBuilder<T> & b) { T::Reflect(b); }) {
        TypeBuilder<T> builder(info);
        T::Reflect(builder);
    }
    IndexName(info);
    return info;
}

}  // namespace engine

#define ENGINE_TYPE_CAT_(a, b) a##b
#define ENGINE_TYPE_CAT(a, b) ENGINE_TYPE_CAT_(a, b)
// At namespace scope in the type's .cpp.
#define ENGINE_REGISTER_TYPE(T)                                                                                 \
    namespace {                                                                                                 \
    [[maybe_unused]] const bool ENGINE_TYPE_CAT(engine_type_registered_,                                        \
                                                __COUNTER__) = (::engine::TypeRegistry::Register<T>(#T), true); \
    }

#include "platform/engine/Polymorphic.h"
