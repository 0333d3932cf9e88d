#pragma once

#include "framework/data/GameDataContainer.h"
#include "framework/data/GameDataError.h"
#include "framework/data/GameDataTables.h"

#include <fmt/format.h>

#include <stdexcept>
#include <type_traits>
#include <vector>

namespace game {

// Calls f(linked table, linked row, values) for every filled link of a row, in stored order.
template <class F>
void ForEachLink(const GameDataContainer& container, int table, int row, F&& f) {
    const int links = container.GetGameDataLinkCount(table, row);
    for (int i = 0; i < links; ++i) {
        if (const auto link = container.GetGameDataLinkList(table, row, i))
            f(std::get<0>(*link), std::get<1>(*link), std::get<2>(*link));
    }
}

// The same through a typed view of a container; a view without its container throws like a missing table.
template <class Id, class F>
void ForEachLink(const GameDataTables<Id>& view, Id table, int row, F&& f) {
    const int links = view.GetGameDataLinkCount(table, row);
    for (int i = 0; i < links; ++i) {
        if (const auto link = view.GetGameDataLinkList(table, row, i))
            f(std::get<0>(*link), std::get<1>(*link), std::get<2>(*link));
    }
}

// The number of a generated table or column name, for readers that take a container and a table number.
template <class Id>
requires std::is_enum_v<Id>
constexpr int Num(Id id) {
    return static_cast<int>(id);
}

// The container behind a view; a view without one throws like a missing table.
template <class Id>
const GameDataContainer& ContainerOf(const GameDataTables<Id>& view) {
    if (!view) throw GameDataArgumentError("the data container is not loaded");
    return view.container();
}

// Value `i` of a link; a link that carries fewer values cannot be read, like a missing cell.
inline int LinkValue(const std::vector<int>& values, std::size_t i) {
    if (i >= values.size())
        throw std::out_of_range(fmt::format("a link with {} values has no value {}", values.size(), i));
    return values[i];
}

}  // namespace game
