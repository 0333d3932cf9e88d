/*
 * Turns SDK values into defaults, text and numbers. SdkDefault supplies the answers of an absent
 * SDK, the ToString pair renders values and whole calls, and AsNumber is what FromValue in the
 * header falls back on when an answer holds another type than the one asked for.
 */
#include "SdkValue.h"

#include <fmt/format.h>

namespace engine {

SdkValue SdkDefault(SdkType type) {
    switch (type) {
        case SdkType::Bool:
            return false;
        case SdkType::Int:
            // The integer width is spelled out so that the variant holds the alternative matching
            // the result type.
            return std::int32_t{0};
        case SdkType::Long:
            return std::int64_t{0};
        case SdkType::Double:
            return 0.0;
        case SdkType::Object:
            return SdkObject{};
        // Both answer null, which FromValue reads as an empty string or nullopt.
        case SdkType::Void:
        case SdkType::String:
            break;
    }
    return std::monostate{};
}

std::string ToString(const SdkValue& value) {
    struct Printer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return fmt::format("{}", i); }
        // The L and f suffixes keep 5 and 5L, or 1.5 and 1.5f, apart in the text.
        std::string operator()(std::int64_t i) const { return fmt::format("{}L", i); }
        std::string operator()(float f) const { return fmt::format("{}f", f); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return fmt::format("\"{}\"", s); }
        std::string operator()(SdkObject o) const { return fmt::format("object#{}", o.id); }
    };
    return std::visit(Printer{}, value);
}

std::string ToString(const SdkCall& call) {
    // A call on an object prints its handle instead of the class name, as in object#3.size().
    std::string out =
        (call.target ? fmt::format("object#{}", call.target.id) : call.className) + "." + call.method + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (i) out += ", ";
        out += ToString(call.args[i]);
    }
    return out + ")";
}

namespace sdk_detail {

double AsNumber(const SdkValue& v) {
    struct Number {
        double operator()(bool b) const { return b ? 1 : 0; }
        double operator()(std::int32_t i) const { return i; }
        double operator()(std::int64_t i) const { return static_cast<double>(i); }
        double operator()(float f) const { return f; }
        double operator()(double d) const { return d; }
        // Null, text and objects count as 0, so reading them as a bool gives false.
        double operator()(std::monostate) const { return 0; }
        double operator()(const std::string&) const { return 0; }
        double operator()(SdkObject) const { return 0; }
    };
    return std::visit(Number{}, v);
}

}  // namespace sdk_detail

}  // namespace engine
