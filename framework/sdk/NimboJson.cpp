#include "NimboJson.h"

#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

// Unsigned numbers are an artefact of the parser; callers see one integer kind.
void NormaliseNumbers(NimboJson::Node& n) {
    if (n.is_number_unsigned()) {
        const auto u = n.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            n = static_cast<std::int64_t>(u);
        } else {
            n = static_cast<double>(u);
        }
    } else if (n.is_structured()) {
        for (auto& child : n) NormaliseNumbers(child);
    }
}

}  // namespace

std::optional<NimboJson::Node> NimboJson::Deserialize(std::string_view text) {
    std::string why;
    std::optional<Node> n = engine::JsonText::Parse<Node>(text, &why);
    if (!n) {
        engine::Log::Warningf("NimboJson: not valid JSON ({} characters): {}", text.size(), why);
        return std::nullopt;
    }
    NormaliseNumbers(*n);
    return n;
}

std::string NimboJson::Serialize(const Node& value) {
    return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

const NimboJson::Node* NimboJson::Find(const Node& map, std::string_view key) {
    if (!map.is_object()) return nullptr;
    auto it = map.find(key);
    return it == map.end() ? nullptr : &*it;
}

std::int64_t NimboJson::AsLong(const Node* n, std::int64_t fallback) {
    if (!n) return fallback;
    if (n->is_number_integer()) return n->get<std::int64_t>();
    if (n->is_number_float()) {
        const double d = n->get<double>();
        // Out-of-range doubles have no integer part to keep.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return fallback;
        return static_cast<std::int64_t>(d);
    }
    return fallback;
}

double NimboJson::AsDouble(const Node* n, double fallback) {
    if (!n || !n->is_number()) return fallback;
    return n->get<double>();
}

bool NimboJson::AsBool(const Node* n, bool fallback) {
    if (!n || !n->is_boolean()) return fallback;
    return n->get<bool>();
}

std::string NimboJson::AsString(const Node* n, std::string fallback) {
    if (!n || !n->is_string()) return fallback;
    return n->get<std::string>();
}

}  // namespace game
