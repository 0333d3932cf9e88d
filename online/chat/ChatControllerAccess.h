#pragma once

#include "controller/GameManager.h"
#include "model/items/BaseItemData.h"

#include <exception>

namespace game::chat_detail {

// The rows of a second-container table; 0 without the tables.
inline int Rows(VornGameDataId table) {
    try {
        return BaseItemData::GetVornData().GetGameDataCount(table);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace game::chat_detail
