#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Optional value names of an enum, so serialised fields can read "eGold" as
// well as 4, and dumps can write the name. Register once, from a static
// initialiser: ENGINE_REGISTER_ENUM_NAMES(ItemType, {{"eGold", ItemType::eGold}, ...});
class EnumNames {
public:
    using Table = std::vector<std::pair<std::string, std::int64_t>>;

    static void Register(std::type_index type, Table names);
    static const Table* Find(std::type_index type);
    static std::optional<std::int64_t> ValueOf(std::type_index type, std::string_view name);
    static std::optional<std::string_view> NameOf(std::type_index type, std::int64_t value);

    template <class E>
    static bool Register(std::initializer_list<std::pair<const char*, E>> names) {
        static_assert(std::is_enum_v<E>);
        Table t;
        for (const auto& [n, v] : names) t.emplace_back(n, static_cast<std::int64_t>(v));
        Register(std::type_index(typeid(E)), std::move(t));
        return true;
    }
};

}  // namespace engine

#define ENGINE_ENUM_NAMES_CAT2(a, b) a##b
#define ENGINE_ENUM_NAMES_CAT(a, b) ENGINE_ENUM_NAMES_CAT2(a, b)
#define ENGINE_REGISTER_ENUM_NAMES(E, ...)                                                    \
    [[maybe_unused]] static const bool ENGINE_ENUM_NAMES_CAT(engineEnumNames_, __COUNTER__) = \
        ::engine::EnumNames::Register<E>(__VA_ARGS__)
