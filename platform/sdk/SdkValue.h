#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// An object living on the SDK's side (the current activity, a map it built); 0 is null.
struct SdkObject {
    std::int64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SdkObject&) const = default;
};

// One argument or answer crossing the seam; monostate is the SDK's null.
using SdkValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, SdkObject>;

enum class SdkType { Void, Bool, Int, Long, Double, String, Object };

// A call crossing the seam: static on a class, on an object (target set), or a constructor ("<init>").
struct SdkCall {
    std::string className;
    std::string method;
    std::vector<SdkValue> args;
    SdkType result = SdkType::Void;
    SdkObject target;
};

// A failure raised by the SDK inside a call (its exception, seen from this side).
class SdkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What an absent SDK answers for each result type.
SdkValue SdkDefault(SdkType type);

// Text form of a value for logs and test messages: null, true, 5, 5L, 1.5, "text", object#3.
std::string ToString(const SdkValue& value);
std::string ToString(const SdkCall& call);

namespace sdk_detail {

template <class A>
SdkValue ToValue(A&& a) {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::monostate>) {
        return std::monostate{};
    } else if constexpr (std::is_same_v<T, bool>) {
        return a;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
        return static_cast<std::int32_t>(a);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<std::int64_t>(a);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, SdkObject> ||
                         std::is_same_v<T, SdkValue>) {
        return a;
    } else {
        static_assert(std::is_convertible_v<A, std::string_view>, "unsupported SDK argument type");
        return std::string(std::string_view(a));
    }
}

template <class R>
constexpr SdkType TypeOf() {
    if constexpr (std::is_void_v<R>)
        return SdkType::Void;
    else if constexpr (std::is_same_v<R, bool>)
        return SdkType::Bool;
    else if constexpr (std::is_same_v<R, std::int32_t>)
        return SdkType::Int;
    else if constexpr (std::is_same_v<R, std::int64_t>)
        return SdkType::Long;
    else if constexpr (std::is_same_v<R, double>)
        return SdkType::Double;
    else if constexpr (std::is_same_v<R, SdkObject>)
        return SdkType::Object;
    else {
        static_assert(std::is_same_v<R, std::string> || std::is_same_v<R, std::optional<std::string>>,
                      "results are void, bool, int32, int64, double, string or an object");
        return SdkType::String;
    }
}

double AsNumber(const SdkValue& v);

// Reads an answer as R; a null string is "" (or nullopt), a mismatched answer the type's default.
template <class R>
R FromValue(const SdkValue& v) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, std::string>) {
        const auto* s = std::get_if<std::string>(&v);
        return s ? *s : std::string();
    } else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
        const auto* s = std::get_if<std::string>(&v);
        return s ? std::optional<std::string>(*s) : std::nullopt;
    } else if constexpr (std::is_same_v<R, SdkObject>) {
        const auto* o = std::get_if<SdkObject>(&v);
        return o ? *o : SdkObject{};
    } else if constexpr (std::is_same_v<R, bool>) {
        const auto* b = std::get_if<bool>(&v);
        return b ? *b : AsNumber(v) != 0;
    } else {
        // Integers go across exactly; only other numbers pass through a double. A number the result type
        // cannot hold (NaN included) is a mismatch too.
        if constexpr (std::is_integral_v<R>) {
            using Limits = std::numeric_limits<R>;
            if (const auto* l = std::get_if<std::int64_t>(&v)) {
                return *l >= Limits::min() && *l <= Limits::max() ? static_cast<R>(*l) : R{};
            }
            if (const auto* i = std::get_if<std::int32_t>(&v)) return static_cast<R>(*i);
            const double d = AsNumber(v);
            // -min is a power of two, so both bounds are exact doubles.
            if (!(d >= static_cast<double>(Limits::min()) && d < -static_cast<double>(Limits::min()))) return R{};
            return static_cast<R>(d);
        } else {
            return static_cast<R>(AsNumber(v));
        }
    }
}

}  // namespace sdk_detail

}  // namespace engine
