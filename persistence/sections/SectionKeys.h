#pragma once

#include "controller/GameManager.h"
#include "framework/ConfusionInt.h"
#include "model/GameRunningData.h"
#include "model/records/Cents.h"
#include "persistence/SectionRegistry.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

class ArchiveData;

// The JSON kind a section key is read as; a value of another kind leaves the field as it was.
enum class KeyKind { Bool, Int32, UInt32, Int64, Float, Text, Array };

// One key of a section text: its name, kind and start value, and how it is written from and read into its field.
// A section is a table of these, written in table order; tests walk the tables.
struct SectionKey {
    std::string_view key;
    KeyKind kind;
    // The field's value before any load, as JSON ("false", "0", "\"000000\"").
    std::string_view defaultValue;
    std::function<nlohmann::ordered_json(const SaveOwners&)> get;
    // Called with a value of the key's kind only.
    std::function<void(const SaveOwners&, const nlohmann::json&)> set;
    // Written but not read back.
    bool writeOnly = false;
    // Tests: a value other than the start value that reads back to itself (JSON); empty: made from the kind.
    std::string_view sample = {};
    // Applied only together with this key (both present with their kinds).
    std::string_view pairedWith = {};
};

using KeyTable = std::vector<SectionKey>;

// Section texts that do not parse, or keys of the wrong kind, end up here: the registry reports the loader's
// message and the file is kept aside.
class SectionDamage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Elements that cannot be read are skipped, so one damaged element costs only itself; the section then reports
// them once, after the rest was read.
class SkippedElements {
public:
    void Add(std::size_t index);
    // Throws SectionDamage naming the skipped elements, when there are any.
    void ThrowIfAny(const char* what) const;

private:
    std::string skipped_;
};

namespace section_detail {

template <class V>
constexpr KeyKind KindOf() {
    if constexpr (std::is_same_v<V, bool>)
        return KeyKind::Bool;
    else if constexpr (std::is_same_v<V, std::string>)
        return KeyKind::Text;
    else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
        return KeyKind::Float;
    else if constexpr (std::is_same_v<V, std::uint32_t>)
        return KeyKind::UInt32;
    else if constexpr (std::is_same_v<V, std::int64_t>)
        return KeyKind::Int64;
    else
        return KeyKind::Int32;  // int and the disguised ConfusionInt
}

// A JSON number, truncated toward zero and clamped into the field's range.
template <class V>
V Whole(const nlohmann::json& j) {
    // A long double holds every 64-bit whole number exactly.
    const long double d = j.is_number_unsigned()  ? static_cast<long double>(j.get<std::uint64_t>())
                          : j.is_number_integer() ? static_cast<long double>(j.get<std::int64_t>())
                                                  : std::trunc(static_cast<long double>(j.get<double>()));
    if (std::isnan(d)) return 0;
    if (d <= static_cast<long double>(std::numeric_limits<V>::min())) return std::numeric_limits<V>::min();
    if (d >= static_cast<long double>(std::numeric_limits<V>::max())) return std::numeric_limits<V>::max();
    return static_cast<V>(d);
}

template <class V>
nlohmann::ordered_json Get(const V& v) {
    if constexpr (std::is_same_v<V, ConfusionInt>)
        return v.Value();
    else
        return v;
}

template <class V>
void Set(V& field, const nlohmann::json& j) {
    if constexpr (std::is_same_v<V, ConfusionInt>)
        field = Whole<std::int32_t>(j);
    else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>)
        field = j.get<V>();
    else if constexpr (std::is_floating_point_v<V>)
        field = static_cast<V>(j.get<double>());
    else
        field = Whole<V>(j);
}

template <class Owner>
Owner& Pick(const SaveOwners& o) {
    // The controller's own fields and those of the run state it derives from.
    if constexpr (std::is_base_of_v<Owner, GameManager>)
        return o.C;
    else
        return o.M;
}

}  // namespace section_detail

// A key bound to a field of the controller (C) or the model (M).
template <class Owner, class V>
SectionKey Bind(std::string_view key, V Owner::*field, std::string_view defaultValue) {
    using section_detail::Pick;
    return SectionKey{
        key,
        section_detail::KindOf<V>(),
        defaultValue,
        [field](const SaveOwners& o) { return section_detail::Get(Pick<Owner>(o).*field); },
        [field](const SaveOwners& o, const nlohmann::json& j) { section_detail::Set(Pick<Owner>(o).*field, j); },
    };
}

// A key holding an amount of money kept in whole cents: written as a decimal number of units (499 as 4.99), read
// back rounded half away from zero to the cent.
template <class Owner>
SectionKey BindCents(std::string_view key, std::int64_t Owner::*field, std::string_view defaultValue) {
    using section_detail::Pick;
    return SectionKey{
        key,
        KeyKind::Float,
        defaultValue,
        [field](const SaveOwners& o) {
            return nlohmann::ordered_json(static_cast<double>(Pick<Owner>(o).*field) / 100.0);
        },
        [field](const SaveOwners& o, const nlohmann::json& j) { Pick<Owner>(o).*field = Cents::Of(j.get<double>()); },
    };
}

// A list element read as a whole number: a number as its value, a text as the number it spells, anything else 0.
int LooseInt(const nlohmann::json& v);

// A key holding a list of whole numbers: a present array replaces the list with its number elements, in order.
template <class Owner>
SectionKey IntList(std::string_view key, std::vector<int> Owner::*field) {
    using section_detail::Pick;
    return SectionKey{
        key,
        KeyKind::Array,
        "[]",
        [field](const SaveOwners& o) { return nlohmann::ordered_json(Pick<Owner>(o).*field); },
        [field](const SaveOwners& o, const nlohmann::json& j) {
            auto& list = Pick<Owner>(o).*field;
            list.clear();
            for (const auto& v : j)
                if (v.is_number()) list.push_back(section_detail::Whole<int>(v));
        },
        false,
        "[2,5]",
    };
}

// A key with its own reading and writing.
SectionKey Custom(std::string_view key, KeyKind kind, std::string_view defaultValue,
                  std::function<nlohmann::ordered_json(const SaveOwners&)> get,
                  std::function<void(const SaveOwners&, const nlohmann::json&)> set, std::string_view sample = {});

// The same key, applied only together with `partner`.
SectionKey Paired(SectionKey key, std::string_view partner);

// The same key, written but never read back.
SectionKey WriteOnly(SectionKey key);

class SectionKeys {
public:
    static bool IsKind(const nlohmann::json& value, KeyKind kind);
    // The object has the key, with a number.
    template <class Json>
    static bool HasNumber(const Json& object, const char* key) {
        const auto it = object.find(key);
        return it != object.end() && it->is_number();
    }
    // The table's keys in order (write-only ones included).
    static nlohmann::ordered_json Write(const KeyTable& table, const SaveOwners& owners);
    // Applies every key present with its kind; answers the keys that were present with another kind.
    static std::vector<std::string_view> Read(const KeyTable& table, const SaveOwners& owners,
                                              const nlohmann::json& root);
    // Every key back to its start value.
    static void Reset(const KeyTable& table, const SaveOwners& owners);
    // Parses a section text; empty text, or a root that is not an object, gives nothing (no change). Text that is
    // not JSON throws SectionDamage.
    static std::optional<nlohmann::json> Parse(std::string_view text);
    // Throws SectionDamage naming the mistyped keys, when there are any (after everything else was applied).
    static void ThrowIfMistyped(const std::vector<std::string_view>& keys);
    static std::string Compact(const nlohmann::ordered_json& j) { return j.dump(); }

    // A section whose text is the table's object: stores the compact text.
    static void Store(const KeyTable& table, const SaveOwners& owners, std::string& text);
    // Reads the text (nothing for an empty text or a root that is not an object), runs the fix-ups on the root,
    // then reports keys of another kind.
    static void Load(const KeyTable& table, const SaveOwners& owners, const std::string& text,
                     const std::function<void(const nlohmann::json& root)>& fixUps = {});
};

// A section whose text is its key table, in the given field of the save object.
template <const KeyTable& (*Keys)(), std::string ArchiveData::*Field>
struct TableSection {
    static void Save(const SaveOwners& o, ArchiveData& archive) { SectionKeys::Store(Keys(), o, archive.*Field); }
    static void Load(const SaveOwners& o, ArchiveData& archive) { SectionKeys::Load(Keys(), o, archive.*Field); }
    static void Reset(const SaveOwners& o) { SectionKeys::Reset(Keys(), o); }
};

}  // namespace game
