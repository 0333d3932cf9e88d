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

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

// Reading, writing and copying one serialised value of any supported type.
// Reading never throws: a value of the wrong shape logs one line through the
// context and leaves the field as it was (its default).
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
// The registered name of a type, else its unqualified C++ name.
std::string TypeNameOf(const std::type_info& type);
// Float arrays of `n` (or objects with the given keys) for the math types.
bool ReadFloats(const nlohmann::json& j, float* out, int n, const char* const* keys, ReadContext& ctx, int minCount);
nlohmann::json WriteFloats(const float* v, int n);
bool ReadColor(const nlohmann::json& j, Color& out, ReadContext& ctx);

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
nlohmann::json WriteValue(const V& v, WriteContext& ctx);
template <class V>
void CopyValue(const V& src, V& dst, const CopyContext& ctx);

// Nested records: their fields, provided by the type registry.
template <detail::Record R>
void ReadRecord(const nlohmann::json& j, R& out, ReadContext& ctx);
template <detail::Record R>
nlohmann::json WriteRecord(const R& v, WriteContext& ctx);
template <detail::Record R>
void CopyRecord(const R& src, R& dst, const CopyContext& ctx);

// Polymorphic records behind a std::unique_ptr or std::shared_ptr to their base, written with their
// "$type"; provided by the type registry (Polymorphic.h). In a list, an element of an unknown kind (or
// null) is logged and dropped, so lists of records never hold nulls.
template <class P>
void ReadPolymorphic(const nlohmann::json& j, P& out, ReadContext& ctx);
template <class P>
nlohmann::json WritePolymorphic(const P& v, WriteContext& ctx);
template <class P>
void CopyPolymorphic(const P& src, P& dst, const CopyContext& ctx);

template <class I>
void ReadInteger(const nlohmann::json& j, I& out, ReadContext& ctx) {
    using L = std::numeric_limits<I>;
    long double v = 0;
    if (j.is_number_integer() && j.is_number_unsigned())
        v = static_cast<long double>(j.get<std::uint64_t>());
    else if (j.is_number_integer())
        v = static_cast<long double>(j.get<std::int64_t>());
    else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>())
        v = j.get<double>();
    else
        return ctx.Problem(fmt::format("expected an integer, got {}", detail::Describe(j)));
    if (v < static_cast<long double>(L::min()) || v > static_cast<long double>(L::max())) {
        out = v < 0 ? L::min() : L::max();
        return ctx.Problem(fmt::format("{} is out of range, clamped to {}", detail::Describe(j), out));
    }
    out = static_cast<I>(v);
}

template <class E>
void ReadEnum(const nlohmann::json& j, E& out, ReadContext& ctx) {
    using U = std::underlying_type_t<E>;
    if (j.is_string()) {
        auto v = EnumNames::ValueOf(typeid(E), j.get<std::string>());
        if (!v) return ctx.Problem(fmt::format("unknown value {}", detail::Describe(j)));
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
        if (j.is_boolean())
            out = j.get<bool>();
        else if (j.is_number_integer() && (j.get<std::int64_t>() == 0 || j.get<std::int64_t>() == 1))
            out = j.get<std::int64_t>() == 1;
        else
            ctx.Problem(fmt::format("expected true or false, got {}", detail::Describe(j)));
    } else if constexpr (std::is_enum_v<V>) {
        ReadEnum(j, out, ctx);
    } else if constexpr (std::is_integral_v<V>) {
        ReadInteger(j, out, ctx);
    } else if constexpr (std::is_floating_point_v<V>) {
        if (j.is_number())
            out = j.get<V>();
        else
            ctx.Problem(fmt::format("expected a number, got {}", detail::Describe(j)));
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (j.is_string())
            out = j.get<std::string>();
        else
            ctx.Problem(fmt::format("expected a string, got {}", detail::Describe(j)));
    } else if constexpr (std::is_same_v<V, Vector2>) {
        static const char* const keys[] = {"x", "y"};
        detail::ReadFloats(j, &out.x, 2, keys, ctx, 2);
    } else if constexpr (std::is_same_v<V, Vector3>) {
        static const char* const keys[] = {"x", "y", "z"};
        detail::ReadFloats(j, &out.x, 3, keys, ctx, 2);
    } else if constexpr (std::is_same_v<V, Vector4>) {
        static const char* const keys[] = {"x", "y", "z", "w"};
        detail::ReadFloats(j, &out.x, 4, keys, ctx, 4);
    } else if constexpr (std::is_same_v<V, Rect>) {
        static const char* const keys[] = {"x", "y", "width", "height"};
        detail::ReadFloats(j, &out.x, 4, keys, ctx, 4);
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        // Four numbers are the quaternion itself, three are Euler angles.
        float v[4] = {0, 0, 0, 1};
        static const char* const keys[] = {"x", "y", "z", "w"};
        if (j.is_array() && j.size() == 3) {
            if (detail::ReadFloats(j, v, 3, keys, ctx, 3)) out = Quaternion::Euler(v[0], v[1], v[2]);
        } else if (detail::ReadFloats(j, v, 4, keys, ctx, 4)) {
            out = Quaternion(v[0], v[1], v[2], v[3]);
        }
    } else if constexpr (std::is_same_v<V, Color>) {
        detail::ReadColor(j, out, ctx);
    } else if constexpr (detail::IsVector<V>::value) {
        if (!j.is_array()) return ctx.Problem(fmt::format("expected a list, got {}", detail::Describe(j)));
        // Pending references point into `result`; moving it into `out` keeps
        // the elements where they are.
        V result;
        result.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope s(ctx, fmt::format("[{}]", i));
            ReadValue(j[i], result[i], ctx);
        }
        if constexpr (detail::IsPolymorphicPtr<typename V::value_type>)
            std::erase_if(result, [](const auto& p) { return !p; });
        out = std::move(result);
    } else if constexpr (detail::IsStringMap<V>::value) {
        if (!j.is_object()) return ctx.Problem(fmt::format("expected an object, got {}", detail::Describe(j)));
        V result;
        for (const auto& [key, item] : j.items()) {
            ReadContext::Scope s(ctx, fmt::format("[\"{}\"]", key));
            ReadValue(item, result[key], ctx);
        }
        out = std::move(result);
    } else if constexpr (detail::IsRef<V>::value) {
        using T = typename detail::IsRef<V>::Target;
        if (j.is_null()) {
            out = nullptr;
        } else if (j.is_object() && j.contains("$asset") && j["$asset"].is_string()) {
            Object* asset = detail::LoadAssetForField(j["$asset"].get<std::string>(), detail::AssetKindOf<T>(),
                                                      typeid(T), &detail::PickAsset<T>, ctx);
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
nlohmann::json WriteValue(const V& v, WriteContext& ctx) {
    if constexpr (std::is_enum_v<V>) {
        auto raw = static_cast<std::int64_t>(v);
        if (auto name = EnumNames::NameOf(typeid(V), raw)) return std::string(*name);
        return raw;
    } else if constexpr (std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4> ||
                         std::is_same_v<V, Quaternion> || std::is_same_v<V, Rect>) {
        return detail::WriteFloats(&v.x, static_cast<int>(sizeof(V) / sizeof(float)));
    } else if constexpr (std::is_same_v<V, Color>) {
        return detail::WriteFloats(&v.r, 4);
    } else if constexpr (detail::IsVector<V>::value) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& item : v) a.push_back(WriteValue(item, ctx));
        return a;
    } else if constexpr (detail::IsStringMap<V>::value) {
        nlohmann::json o = nlohmann::json::object();
        for (const auto& [key, item] : v) o[key] = WriteValue(item, ctx);
        return o;
    } else if constexpr (detail::IsRef<V>::value) {
        auto* p = v.get();
        return ctx.RefTo(p ? detail::AsObject(p) : nullptr);
    } else if constexpr (detail::IsPolymorphicPtr<V>) {
        return WritePolymorphic(v, ctx);
    } else if constexpr (detail::Record<V>) {
        return WriteRecord(v, ctx);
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
