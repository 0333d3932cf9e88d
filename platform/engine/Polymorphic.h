#pragma once

// Included at the end of TypeRegistry.h: include that header, not this one.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// The one registry of polymorphic records: plain structs (no Object) deriving from a base B, held as
// std::unique_ptr<B> or std::shared_ptr<B> (alone or in lists), written with their kind name as "$type",
// and copied through their reflected fields. Register each kind once, in its .cpp, with
// ENGINE_REGISTER_RECORD(Base, Derived); the kind name is the class name without its namespace.
template <class B>
class Polymorphic {
public:
    struct Kind {
        std::string name;
        std::type_index type;
        std::unique_ptr<B> (*make)();
        const TypeInfo& (*info)();
        void* (*self)(B*);  // the derived record, as its fields take it
    };

    template <class D>
    static bool Register(std::string_view name) {
        static_assert(std::is_base_of_v<B, D> && detail::Record<D>, "a registered kind is a record deriving from B");
        std::string kindName = TypeRegistry::UnqualifiedName(name);
        if (Named(kindName) || Find(std::type_index(typeid(D)))) {
            Log::Errorf("Record kind '{}' is registered twice; keeping the first", kindName);
            return false;
        }
        Kinds().push_back(Kind{std::move(kindName), std::type_index(typeid(D)),
                               []() -> std::unique_ptr<B> { return std::make_unique<D>(); }, &RecordInfo<D>,
                               [](B* b) -> void* { return static_cast<D*>(b); }});
        return true;
    }

    static const Kind* Named(std::string_view name) {
        for (const Kind& k : Kinds())
            if (k.name == name) return &k;
        return nullptr;
    }
    static const Kind* Of(const B& value) { return Find(std::type_index(typeid(value))); }
    // The kind name of `value`'s dynamic type; empty when that type was never registered.
    static std::string_view NameOf(const B& value) {
        const Kind* k = Of(value);
        return k ? std::string_view(k->name) : std::string_view();
    }
    // Every kind, in registration order (an editor's add menu).
    static const std::vector<Kind>& All() { return Kinds(); }

    // A family whose owner must refuse to run on a lost record (a graph, a timeline) names a placeholder
    // kind with a `missingType` string: a record of an unknown or missing "$type" is then read as one, after
    // one error line naming the file, the place, `what` ("task") and the type. Families without one log a
    // warning and leave the record null (lists drop it).
    struct Placeholder {
        std::string what;
        std::unique_ptr<B> (*make)(std::string_view missingType);
    };
    template <class Missing>
    static bool SetPlaceholder(std::string_view what) {
        static_assert(std::is_base_of_v<B, Missing>, "a placeholder derives from B");
        if (PlaceholderSlot()) {
            Log::Errorf("A placeholder for '{}' records is set twice; keeping the first", what);
            return false;
        }
        PlaceholderSlot() = Placeholder{std::string(what), [](std::string_view missingType) -> std::unique_ptr<B> {
                                            auto m = std::make_unique<Missing>();
                                            m->missingType = std::string(missingType);
                                            return m;
                                        }};
        return true;
    }
    static const Placeholder* placeholder() { return PlaceholderSlot() ? &*PlaceholderSlot() : nullptr; }

    // A new record of the named kind with its defaults; null with a log line when the name is unknown.
    static std::unique_ptr<B> Create(std::string_view name) {
        if (const Kind* k = Named(name)) return k->make();
        Log::Errorf("Unknown record kind '{}'", name);
        return nullptr;
    }

    // A new record of value's kind with every reflected field copied, except those declared with
    // OnClone::KeepDefault, which keep the new record's defaults (nested records and lists follow the same
    // rule). Object and asset references are shared, not copied. Null with a log line for an unregistered kind.
    static std::unique_ptr<B> Clone(const B& value) {
        const Kind* k = Of(value);
        if (!k) {
            Log::Errorf("Record kind '{}' is not registered; it cannot be cloned", detail::TypeNameOf(typeid(value)));
            return nullptr;
        }
        std::unique_ptr<B> copy = k->make();
        CopyContext ctx;
        ctx.clone = true;
        CopyFields(k->info(), k->self(const_cast<B*>(&value)), k->self(copy.get()), ctx);
        return copy;
    }

private:
    static const Kind* Find(std::type_index type) {
        for (const Kind& k : Kinds())
            if (k.type == type) return &k;
        return nullptr;
    }
    static std::vector<Kind>& Kinds() {
        static std::vector<Kind> kinds;  // first use may come from another file's static initialiser
        return kinds;
    }
    static std::optional<Placeholder>& PlaceholderSlot() {
        static std::optional<Placeholder> slot;
        return slot;
    }
};

namespace detail {

template <class P>
using PointeeOf = typename std::pointer_traits<P>::element_type;

}  // namespace detail

template <class P>
void ReadPolymorphic(const nlohmann::json& j, P& out, ReadContext& ctx) {
    using B = detail::PointeeOf<P>;
    if (detail::IsNull(j)) {
        out.reset();
        return;
    }
    const std::string* typeName = detail::RecordTypeOf(j);
    const auto* kind = typeName ? Polymorphic<B>::Named(*typeName) : nullptr;
    if (!kind) {
        if (const auto* missing = Polymorphic<B>::placeholder()) {
            if (typeName)
                Log::Errorf("{}: {}: unknown {} type \"{}\"", ctx.file(), ctx.where(), missing->what, *typeName);
            else
                Log::Errorf("{}: {}: expected a {} object with a \"$type\", got {}", ctx.file(), ctx.where(),
                            missing->what, detail::Describe(j));
            out = missing->make(typeName ? std::string_view(*typeName) : std::string_view("?"));
            return;
        }
        if (!typeName) return detail::ExpectedProblem(ctx, "an object with a \"$type\"", j);
        return ctx.Problem("unknown type \"" + *typeName + "\"");
    }
    std::unique_ptr<B> made = kind->make();
    ReadFields(kind->info(), kind->self(made.get()), j, ctx);
    out = std::move(made);
}

template <class P>
void WritePolymorphic(const P& v, nlohmann::json& out, WriteContext& ctx) {
    using B = detail::PointeeOf<P>;
    if (!v) return detail::WriteNull(out);
    const auto* kind = Polymorphic<B>::Of(*v);
    if (!kind) {
        detail::WriteObject(out);
        detail::WriteString(detail::Member(out, "$type"), detail::TypeNameOf(typeid(*v)));
        return;
    }
    WriteFields(kind->info(), kind->self(v.get()), out, ctx);
    detail::WriteString(detail::Member(out, "$type"), kind->name);
}

template <class P>
void CopyPolymorphic(const P& src, P& dst, const CopyContext& ctx) {
    using B = detail::PointeeOf<P>;
    const auto* kind = src ? Polymorphic<B>::Of(*src) : nullptr;
    if (!kind) {
        // Null, or a kind nobody registered: a shared pointer shares it rather than lose it.
        if constexpr (detail::IsSharedPtr<P>::value)
            dst = src;
        else
            dst.reset();
        return;
    }
    std::unique_ptr<B> copy = kind->make();
    CopyFields(kind->info(), kind->self(src.get()), kind->self(copy.get()), ctx);
    dst = std::move(copy);
}

}  // namespace engine

// At namespace scope in the record's .cpp: Derived is read from {"$type": "Derived", ...} into a
// std::unique_ptr<Base> or std::shared_ptr<Base> field, and Polymorphic<Base>::Clone copies it.
#define ENGINE_REGISTER_RECORD(Base, Derived)                                             \
    namespace {                                                                           \
    [[maybe_unused]] const bool ENGINE_TYPE_CAT(engine_record_registered_, __COUNTER__) = \
        ::engine::Polymorphic<Base>::Register<Derived>(#Derived);                         \
    }

// At namespace scope in the family's .cpp: records of an unknown kind are read as Missing (see SetPlaceholder).
#define ENGINE_REGISTER_RECORD_PLACEHOLDER(Base, Missing, what)                            \
    namespace {                                                                            \
    [[maybe_unused]] const bool ENGINE_TYPE_CAT(engine_record_placeholder_, __COUNTER__) = \
        ::engine::Polymorphic<Base>::SetPlaceholder<Missing>(what);                        \
    }
