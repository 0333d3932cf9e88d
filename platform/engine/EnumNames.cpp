/*
 * Keeps one name table per enum type and searches it linearly in both directions.
 */
#include "platform/engine/EnumNames.h"

#include <unordered_map>

namespace engine {
namespace {

// A function-local static is built on first use, so registrations from static initialisers work in
// whatever order they run.
std::unordered_map<std::type_index, EnumNames::Table>& Tables() {
    static std::unordered_map<std::type_index, EnumNames::Table> t;
    return t;
}

}  // namespace

// Registering a type again replaces its table.
void EnumNames::Register(std::type_index type, Table names) {
    Tables()[type] = std::move(names);
}

const EnumNames::Table* EnumNames::Find(std::type_index type) {
    auto it = Tables().find(type);
    return it == Tables().end() ? nullptr : &it->second;
}

std::optional<std::int64_t> EnumNames::ValueOf(std::type_index type, std::string_view name) {
    if (const Table* t = Find(type))
        for (const auto& [n, v] : *t)
            if (n == name) return v;
    return std::nullopt;
}

// If several names share a value, the first listed wins. The view points into the table and ends
// with it.
std::optional<std::string_view> EnumNames::NameOf(std::type_index type, std::int64_t value) {
    if (const Table* t = Find(type))
        for (const auto& [n, v] : *t)
            if (v == value) return std::string_view(n);
    return std::nullopt;
}

}  // namespace engine
