#pragma once

#include "platform/engine/EnumNames.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

namespace game {

// Enum values with a description text, registered once beside the enum.
struct EnumExtenstion {
    template <class E>
    static bool RegisterDescriptions(std::initializer_list<std::pair<E, const char*>> descriptions) {
        auto& table = Table()[std::type_index(typeid(E))];
        for (const auto& [v, d] : descriptions) table[static_cast<int64_t>(v)] = d;
        return true;
    }

    // The description, else the value's name (engine enum names), else none.
    template <class E>
    static std::optional<std::string> GetDescription(E value) {
        auto type = Table().find(std::type_index(typeid(E)));
        if (type != Table().end()) {
            auto it = type->second.find(static_cast<int64_t>(value));
            if (it != type->second.end()) return it->second;
        }
        if (auto name = engine::EnumNames::NameOf(std::type_index(typeid(E)), static_cast<int64_t>(value)))
            return std::string(*name);
        return std::nullopt;
    }

private:
    static std::map<std::type_index, std::map<int64_t, std::string>>& Table() {
        static std::map<std::type_index, std::map<int64_t, std::string>> table;
        return table;
    }
};

}  // namespace game
