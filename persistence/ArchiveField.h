#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

class ArchiveBase;

// One serialised field of a save file: its key (the field's name exactly as declared) and how its value is
// written and read. Each file class declares its fields once, base fields first, in declaration order.
struct ArchiveField {
    std::string_view name;
    std::function<void(const ArchiveBase& self, nlohmann::ordered_json& out)> write;
    // Overlays the value; false (the field left as it was) when the value is not of the field's kind.
    std::function<bool(ArchiveBase& self, const nlohmann::json& value)> read;
};

using ArchiveFieldList = std::vector<ArchiveField>;

// A nested serialisable record: writes itself as a JSON object and overlays one.
template <class R>
concept ArchiveRecord = requires(R r, const R cr, nlohmann::ordered_json& out, const nlohmann::json& in) {
    {cr.WriteJson(out)};
    { r.ReadJson(in) } -> std::same_as<bool>;
};

namespace archive_detail {

template <class V>
nlohmann::ordered_json Write(const V& v) {
    if constexpr (ArchiveRecord<V>) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        v.WriteJson(out);
        return out;
    } else {
        return nlohmann::ordered_json(v);
    }
}

template <class V>
bool Read(const nlohmann::json& j, V& v) {
    if constexpr (std::is_same_v<V, std::string>) {
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<V, bool>) {
        if (!j.is_boolean()) return false;
        v = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<V>::max())) return false;
            v = static_cast<V>(u);
            return true;
        }
        if (!j.is_number_integer()) return false;
        const auto s = j.get<std::int64_t>();
        if (s < static_cast<std::int64_t>(std::numeric_limits<V>::min()) ||
            (s > 0 && static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<V>::max())))
            return false;
        v = static_cast<V>(s);
        return true;
    } else if constexpr (std::is_same_v<V, std::vector<std::uint8_t>>) {
        if (!j.is_array()) return false;
        std::vector<std::uint8_t> bytes;
        bytes.reserve(j.size());
        for (const auto& e : j) {
            std::uint8_t b = 0;
            if (!Read(e, b)) return false;
            bytes.push_back(b);
        }
        v = std::move(bytes);
        return true;
    } else {
        static_assert(ArchiveRecord<V>, "unsupported save field type");
        return j.is_object() && v.ReadJson(j);
    }
}

}  // namespace archive_detail

// The field `member` of the file class T under the key `name`.
template <class T, class V>
ArchiveField Field(std::string_view name, V T::*member) {
    return ArchiveField{
        name,
        [name, member](const ArchiveBase& self, nlohmann::ordered_json& out) {
            out[std::string(name)] = archive_detail::Write(static_cast<const T&>(self).*member);
        },
        [member](ArchiveBase& self, const nlohmann::json& value) {
            return archive_detail::Read(value, static_cast<T&>(self).*member);
        },
    };
}

// The base class's list followed by the class's own fields.
inline ArchiveFieldList Concat(const ArchiveFieldList& base, std::initializer_list<ArchiveField> own) {
    ArchiveFieldList all = base;
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

}  // namespace game
