/*
 * Turns tables of keys into JSON texts and back for the sections that use them. Store writes a
 * table as compact text; Load parses the text, applies the keys of the right kind, runs the
 * caller's fix-ups and only then throws SectionDamage for mistyped keys, so one bad key does not
 * stop the others from being read. The small free functions build or adjust single keys while a
 * table is put together.
 */
#include "persistence/sections/SectionKeys.h"

#include "persistence/DamagedKeys.h"

#include <algorithm>
#include <charconv>

namespace game {

SectionKey Custom(std::string_view key, KeyKind kind, std::string_view defaultValue,
                  std::function<nlohmann::ordered_json(const SaveOwners&)> get,
                  std::function<void(const SaveOwners&, const nlohmann::json&)> set, std::string_view sample) {
    return SectionKey{key, kind, defaultValue, std::move(get), std::move(set), false, sample};
}

int LooseInt(const nlohmann::json& v) {
    if (v.is_number()) return section_detail::Whole<int>(v);
    if (!v.is_string()) return 0;
    const std::string& text = v.get_ref<const std::string&>();
    int out = 0;
    // Parsing stops at the first character that cannot belong to the number, so "12ab" gives 12,
    // while a leading space or plus sign, or a value beyond int, gives 0. A JSON number beyond int
    // is clamped instead.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() ? out : 0;
}

SectionKey Paired(SectionKey key, std::string_view partner) {
    key.pairedWith = partner;
    return key;
}

void SkippedElements::Add(std::size_t index) {
    skipped_ += (skipped_.empty() ? "" : ", ") + std::to_string(index);
}

void SkippedElements::ThrowIfAny(const char* what) const {
    if (!skipped_.empty()) throw SectionDamage(std::string(what) + " skipped: " + skipped_);
}

SectionKey WriteOnly(SectionKey key) {
    key.writeOnly = true;
    return key;
}

bool SectionKeys::IsKind(const nlohmann::json& value, KeyKind kind) {
    switch (kind) {
        case KeyKind::Bool:
            return value.is_boolean();
        case KeyKind::Text:
            return value.is_string();
        case KeyKind::Array:
            return value.is_array();
        // Any JSON number passes for every numeric kind; narrowing happens when a bound field is
        // set, so for an int 2.7 becomes 2 and 5000000000 becomes 2147483647.
        case KeyKind::Int32:
        case KeyKind::UInt32:
        case KeyKind::Int64:
        case KeyKind::Float:
            return value.is_number();
    }
    return false;
}

nlohmann::ordered_json SectionKeys::Write(const KeyTable& table, const SaveOwners& owners) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const SectionKey& k : table) {
        nlohmann::ordered_json v = k.get(owners);
        // A getter can leave its key out of the text by returning null.
        if (!v.is_null()) out[std::string(k.key)] = std::move(v);
    }
    return out;
}

std::vector<std::string_view> SectionKeys::Read(const KeyTable& table, const SaveOwners& owners,
                                                const nlohmann::json& root) {
    std::vector<std::string_view> mistyped;
    for (const SectionKey& k : table) {
        if (k.writeOnly) continue;
        const auto it = root.find(k.key);
        if (it == root.end()) continue;
        if (!IsKind(*it, k.kind)) {
            mistyped.push_back(k.key);
            continue;
        }
        // A paired key is held back, without being reported, when its partner is absent from the
        // text, has another kind or has no entry in this table. The tie works one way unless the
        // partner names this key too.
        if (!k.pairedWith.empty()) {
            const auto partner =
                std::find_if(table.begin(), table.end(), [&](const SectionKey& p) { return p.key == k.pairedWith; });
            const auto other = root.find(k.pairedWith);
            if (partner == table.end() || other == root.end() || !IsKind(*other, partner->kind)) continue;
        }
        k.set(owners, *it);
    }
    return mistyped;
}

void SectionKeys::Reset(const KeyTable& table, const SaveOwners& owners) {
    for (const SectionKey& k : table) {
        if (k.writeOnly) continue;
        // Parsing without exceptions marks bad text as discarded; a start value that does not
        // parse or has the wrong kind leaves the field alone.
        const auto v = nlohmann::json::parse(k.defaultValue, nullptr, false);
        if (!v.is_discarded() && IsKind(v, k.kind)) k.set(owners, v);
    }
}

std::optional<nlohmann::json> SectionKeys::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) throw SectionDamage("the section text is not JSON");
    if (!root.is_object()) return std::nullopt;
    return root;
}

void SectionKeys::ThrowIfMistyped(const std::vector<std::string_view>& keys) {
    if (keys.empty()) return;
    std::string names;
    for (const auto k : keys) names += (names.empty() ? "" : ", ") + std::string(k);
    throw SectionDamage("keys of another kind, kept as they were: " + names);
}

void SectionKeys::Store(const KeyTable& table, const SaveOwners& owners, std::string& text) {
    text = Compact(Write(table, owners));
}

void SectionKeys::Load(const KeyTable& table, const SaveOwners& owners, const std::string& text,
                       const std::function<void(const nlohmann::json& root)>& fixUps) {
    const auto root = Parse(text);
    if (!root) return;
    // Mistyped keys are held until the fix-ups have run; throwing at once would leave the other
    // keys applied but not adjusted.
    const auto mistyped = Read(table, owners, *root);
    if (fixUps) fixUps(*root);
    ThrowIfMistyped(mistyped);
    // Reached only when no key was mistyped. Write-only keys are passed along too, and a non-empty
    // answer becomes the damage message.
    std::vector<std::string_view> keys;
    for (const SectionKey& k : table) keys.push_back(k.key);
    if (const std::string renamed = DamagedKeys::Find(*root, keys); !renamed.empty()) throw SectionDamage(renamed);
}

}  // namespace game
