#pragma once

#include "framework/data/GameDataContainer.h"

#include <fmt/format.h>

#include <stdexcept>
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

// Value `i` of a link; a link that carries fewer values cannot be read, like a missing cell.
inline int LinkValue(const std::vector<int>& values, std::size_t i) {
    if (i >= values.size())
        throw std::out_of_range(fmt::format("a link with {} values has no value {}", values.size(), i));
    return values[i];
}

}  // namespace game
