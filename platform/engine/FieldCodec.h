#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SerialContext.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

// Reading, writing and copying one serialised value of any supported type.
// Reading never throws: a value of the wrong shape logs one line through the
// context and leaves the field as it was (its default).
// Every touch of the JSON value itself is a plain function in FieldCodec.cpp, so the
// templates below (instantiated by every reflected type) need only nlohmann/json_fwd.hpp.
namespace engine {

class Object;
class Component;
class GameObject;
class TextAsset;
template <class T>
class TypeBuilder;

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

// A record of a registered kind behind a pointer to its base (see Polymorphic).
template <class T>
inline constexpr bool IsPolymorphicPtr = IsSharedPtr<T>::value || IsUniquePtr<T>::value;

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// Fields of a nested record (a struct with its own static Reflect).
template <class R>
concept Record = !std::is_base_of_v<Object, R> && requires(TypeBuilder<R> & b) {
    R::Reflect(b);
};

std::string Describe(const nlohmann::json& j);
// One line "expected <what>, got <value>".
void ExpectedProblem(ReadContext& ctx, std::string_view what, const nlohmann::json& j);

// Scalars. A value of the wrong shape logs a line and leaves `out` as it was.
void ReadBool(const nlohmann::json& j, bool& out, ReadContext& ctx);
// False (with a line) for a value that is not a whole number; one outside [min, max] is clamped, with a line.
bool ReadSigned(const nlohmann::json& j, std::int64_t min, std::int64_t max, std::int64_t& out, ReadContext& ctx);
bool ReadUnsigned(const nlohmann::json& j, std::uint64_t max, std::uint64_t& out, ReadContext& ctx);
void ReadFloat(const nlohmann::json& j, float& out, ReadContext& ctx);
void ReadDouble(const nlohmann::json& j, double& out, ReadContext& ctx);
void ReadString(const nlohmann::json& j, std::string& out, ReadContext& ctx);
// The text of a string value, else null.
const std::string* StringOf(const nlohmann::json& j);
void ReadMath(const nlohmann::json& j, Vector2& out, ReadContext& ctx);
void ReadMath(const nlohmann::json& j, Vector3& out, ReadContext& ctx);
void ReadMath(const nlohmann::json& j, Vector4& out, ReadContext& ctx);
void ReadMath(const nlohmann::json& j, Rect& out, ReadContext& ctx);
void ReadMath(const nlohmann::json& j, Quaternion& out, ReadContext& ctx);

bool IsNull(const nlohmann::json& j);
// True for an object; else false with an "expected an object" line.
bool ExpectObject(const nlohmann::json& j, ReadContext& ctx);
// The size of a list; nullopt with an "expected a list" line for anything else.
std::optional<std::size_t> ListSize(const nlohmann::json& j, ReadContext& ctx);
const nlohmann::json& ListItem(const nlohmann::json& j, std::size_t i);
// Calls visit(state, key, value) for each member of an object (false with a line for anything else).
bool VisitMembers(const nlohmann::json& j, ReadContext& ctx,
                  void (*visit)(void* state, const std::string& key, const nlohmann::json& value), void* state);
// A "$type" string of an object, else null.
const std::string* RecordTypeOf(const nlohmann::json& j);

// Writing into `out`, whatever it held.
void WriteNull(nlohmann::json& out);
void WriteBool(nlohmann::json& out, bool v);
void WriteSigned(nlohmann::json& out, std::int64_t v);
void WriteUnsigned(nlohmann::json& out, std::uint64_t v);
void WriteNumber(nlohmann::json& out, double v);
void WriteString(nlohmann::json& out, const std::string& v);
// Makes `out` an empty list / object.
void WriteList(nlohmann::json& out);
void WriteObject(nlohmann::json& out);
// A new null element at the end of a list, to be written.
nlohmann::json& AppendItem(nlohmann::json& list);
// The member `key` of an object (made null if new), to be written.
nlohmann::json& Member(nlohmann::json& object, const std::string& key);
void WriteFloats(const float* v, int n, nlohmann::json& out);
void WriteRef(const Object* target, nlohmann::json& out, WriteContext& ctx);
// The registered name of a type, else its unqualified C++ name.
std::string TypeNameOf(const std::type_info& type);
// A JSON number as a float; one past the float range is clamped to it, with a line (a plain cast would
// make it infinite, and infinity is written back as null).
float FloatOf(const nlohmann::json& number, ReadContext& ctx);
// Float arrays of `n` (or objects with the given keys) for the math types.
bool ReadFloats(const nlohmann::json& j, float* out, int n, const char* const* keys, ReadContext& ctx, int minCount);
bool ReadColor(const nlohmann::json& j, Color& out, ReadContext& ctx);

// A reference: null, {"$asset": path} (loaded now through `pick`) or an in-file reference handed to `assign`
// once the tree exists. Answers true with `asset` set (null when the load failed) for the first two.
bool ReadRefNow(const nlohmann::json& j, AssetKind kind, const std::type_info& type, Object* (*pick)(Object*),
                Object*& asset, ReadContext& ctx);

template <class T>
constexpr AssetKind AssetKindOf() {
    if constexpr (std::is_same_v<T, TextAsset>)
        return AssetKind::Text;
    else if constexpr (std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>)
        return AssetKind::Template;
    else if constexpr (std::is_same_v<T, Object>)
        return AssetKind::Any;
    else
        return AssetKind::Data;
}

template <class T>
Object* AsObjectOrNull(T* p) {
    return p ? const_cast<Object*>(AsObject(p)) : nullptr;
}

// The components of a GameObject (empty for anything else).
std::vector<Object*> ComponentsOf(Object* gameObject);

// The asset itself, or for a component type the matching component of a template.
template <class T>
Object* PickAsset(Object* o) {
    if (!o) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        for (Object* c : ComponentsOf(o))
            if (dynamic_cast<T*>(c)) return c;
        return nullptr;
    } else {
        return dynamic_cast<T*>(o) ? o : nullptr;
    }
}

// Assets by resource path; loads through Resources (defined there).
Object* LoadAssetForField(const std::string& path, AssetKind kind, const std::type_info& type, Object* (*pick)(Object*),
                          ReadContext& ctx);
void DeferRef(const nlohmann::json& j, ReadContext& ctx, std::function<bool(Object*)> assign);

}  // namespace detail

template <class V>
void ReadValue(const nlohmann::json& j, V& out, ReadContext& ctx);
template <class V>
void WriteValue(const V& v, nlohmann::json& out, WriteContext& ctx);
// The written value itself, where the caller has the whole JSON library.
template <class V, class Json = nlohmann::json>
Json WriteValue(const V& v, WriteContext& ctx) {
    Json out;
    WriteValue(v, out, ctx);
    return out;
}
template <class V>
void CopyValue(const V& src, V& dst, const CopyContext& ctx);

// Nested records: their fields, provided by the type registry.
template <detail::Record R>
void ReadRecord(const nlohmann::json& j, R& out, ReadContext& ctx);
template <detail::Record R>
void WriteRecord(const R& v, nlohmann::json& out, WriteContext& ctx);
template <detail::Record R>
void CopyRecord(const R& src, R& dst, const CopyContext& ctx);

// Polymorphic records behind a std::unique_ptr or std::shared_ptr to their base, written with their
// "$type"; provided by the type registry (Polymorphic.h). In a list, an element of an unknown kind (or
// null) is logged and dropped, so lists of records never hold nulls.
template <class P>
void ReadPolymorphic(const nlohmann::json& j, P& out, ReadContext& ctx);
template <class P>
void WritePolymorphic(const P& v, nlohmann::json& out, WriteContext& ctx);
template <class P>
void CopyPolymorphic(const P& src, P& dst, const CopyContext& ctx);

template <class I>
void ReadInteger(const nlohmann::json& j, I& out, ReadContext& ctx) {
    using L = std::numeric_limits<I>;
    if constexpr (std::is_signed_v<I>) {
        std::int64_t v = 0;
        if (detail::ReadSigned(j, L::min(), L::max(), v, ctx)) out = static_cast<I>(v);
    } else {
        std::uint64_t v = 0;
        if (detail::ReadUnsigned(j, L::max(), v, ctx)) out = static_cast<I>(v);
    }
}

template <class E>
void ReadEnum(const nlohmann::json& j, E& out, ReadContext& ctx) {
    using U = std::underlying_type_t<E>;
    if (const std::string* name = detail::StringOf(j)) {
        auto v = EnumNames::ValueOf(typeid(E), *name);
        if (!v) return ctx.Problem("unknown value " + detail::Describe(j));
        out = static_cast<E>(*v);
        return;
    }
    U raw = static_cast<U>(out);
    int before = ctx.problems();
    ReadInteger(j, raw, ctx);
    if (ctx.problems() == before) out = static_cast<E>(raw);
}

template <class V>
void ReadValue(const nlohmann::json& j, V& out, ReadContext& ctx) {
    if constexpr (std::is_same_v<V, bool>) {
        detail::ReadBool(j, out, ctx);
    } else if constexpr (std::is_enum_v<V>) {
        ReadEnum(j, out, ctx);
    } else if constexpr (std::is_integral_v<V>) {
        ReadInteger(j, out, ctx);
    } else if constexpr (std::is_same_v<V, float>) {
        detail::ReadFloat(j, out, ctx);
    } else if constexpr (std::is_floating_point_v<V>) {
        double v = static_cast<double>(out);
        detail::ReadDouble(j, v, ctx);
        out = static_cast<V>(v);
    } else if constexpr (std::is_same_v<V, std::string>) {
        detail::ReadString(j, out, ctx);
    } else if constexpr (std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4> ||
                         std::is_same_v<V, Rect> || std::is_same_v<V, Quaternion>) {
        detail::ReadMath(j, out, ctx);
    } else if constexpr (std::is_same_v<V, Color>) {
        detail::ReadColor(j, out, ctx);
    } else if constexpr (detail::IsVector<V>::value) {
        const std::optional<std::size_t> size = detail::ListSize(j, ctx);
        if (!size) return;
        // Pending references point into `result`; moving it into `out` keeps
        // the elements where they are.
        V result;
        result.resize(*size);
        for (std::size_t i = 0; i < *size; ++i) {
            ReadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
            ReadValue(detail::ListItem(j, i), result[i], ctx);
        }
        if constexpr (detail::IsPolymorphicPtr<typename V::value_type>)
            std::erase_if(result, [](const auto& p) { return !p; });
        out = std::move(result);
    } else if constexpr (detail::IsStringMap<V>::value) {
        V result;
        struct State {
            V& result;
            ReadContext& ctx;
        } state{result, ctx};
        auto visit = [](void* p, const std::string& key, const nlohmann::json& item) {
            auto& s = *static_cast<State*>(p);
            ReadContext::Scope scope(s.ctx, "[\"" + key + "\"]");
            ReadValue(item, s.result[key], s.ctx);
        };
        if (detail::VisitMembers(j, ctx, visit, &state)) out = std::move(result);
    } else if constexpr (detail::IsRef<V>::value) {
        using T = typename detail::IsRef<V>::Target;
        Object* asset = nullptr;
        if (detail::ReadRefNow(j, detail::AssetKindOf<T>(), typeid(T), &detail::PickAsset<T>, asset, ctx)) {
            out = asset ? detail::FromObject<T>(asset) : nullptr;
        } else {
            detail::DeferRef(j, ctx, [&out](Object* o) {
                T* t = dynamic_cast<T*>(o);
                if (!t) return false;
                out = t;
                return true;
            });
        }
    } else if constexpr (detail::IsPolymorphicPtr<V>) {
        ReadPolymorphic(j, out, ctx);
    } else if constexpr (detail::Record<V>) {
        ReadRecord(j, out, ctx);
    } else {
        static_assert(sizeof(V) == 0, "this field type cannot be serialised");
    }
}

template <class V>
void WriteValue(const V& v, nlohmann::json& out, WriteContext& ctx) {
    if constexpr (std::is_enum_v<V>) {
        auto raw = static_cast<std::int64_t>(v);
        if (auto name = EnumNames::NameOf(typeid(V), raw))
            detail::WriteString(out, std::string(*name));
        else
            detail::WriteSigned(out, raw);
    } else if constexpr (std::is_same_v<V, bool>) {
        detail::WriteBool(out, v);
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
        detail::WriteSigned(out, v);
    } else if constexpr (std::is_integral_v<V>) {
        detail::WriteUnsigned(out, v);
    } else if constexpr (std::is_floating_point_v<V>) {
        detail::WriteNumber(out, static_cast<double>(v));
    } else if constexpr (std::is_same_v<V, std::string>) {
        detail::WriteString(out, v);
    } else if constexpr (std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4> ||
                         std::is_same_v<V, Quaternion> || std::is_same_v<V, Rect>) {
        detail::WriteFloats(&v.x, static_cast<int>(sizeof(V) / sizeof(float)), out);
    } else if constexpr (std::is_same_v<V, Color>) {
        detail::WriteFloats(&v.r, 4, out);
    } else if constexpr (detail::IsVector<V>::value) {
        detail::WriteList(out);
        for (const auto& item : v) WriteValue(item, detail::AppendItem(out), ctx);
    } else if constexpr (detail::IsStringMap<V>::value) {
        detail::WriteObject(out);
        for (const auto& [key, item] : v) WriteValue(item, detail::Member(out, key), ctx);
    } else if constexpr (detail::IsRef<V>::value) {
        auto* p = v.get();
        detail::WriteRef(p ? detail::AsObject(p) : nullptr, out, ctx);
    } else if constexpr (detail::IsPolymorphicPtr<V>) {
        WritePolymorphic(v, out, ctx);
    } else if constexpr (detail::Record<V>) {
        WriteRecord(v, out, ctx);
    } else {
        static_assert(sizeof(V) == 0, "this field type cannot be serialised");
    }
}

template <class V>
void CopyValue(const V& src, V& dst, const CopyContext& ctx) {
    if constexpr (detail::IsVector<V>::value) {
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) CopyValue(src[i], dst[i], ctx);
        if constexpr (detail::IsPolymorphicPtr<typename V::value_type>)
            std::erase_if(dst, [](const auto& p) { return !p; });
    } else if constexpr (detail::IsStringMap<V>::value) {
        dst.clear();
        for (const auto& [key, item] : src) CopyValue(item, dst[key], ctx);
    } else if constexpr (detail::IsRef<V>::value) {
        using T = typename detail::IsRef<V>::Target;
        auto* p = src.get();
        if (!p) {
            dst = src;
            return;
        }
        Object* mapped = ctx.Map(const_cast<Object*>(detail::AsObject(p)));
        dst = detail::FromObject<T>(mapped);
    } else if constexpr (detail::IsPolymorphicPtr<V>) {
        CopyPolymorphic(src, dst, ctx);
    } else if constexpr (detail::Record<V>) {
        CopyRecord(src, dst, ctx);
    } else {
        dst = src;
    }
}

}  // namespace engine
