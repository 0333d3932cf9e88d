#pragma once

#include "ui/links/IBaseItemData.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

// The equipment link JSON carried in chat text between square brackets: {"equipType", "equipIndex",
// "equipLv"}, exactly three integer members in that order. Links come from other players, so the reader checks
// the shape, the table id and the row before the player model makes a record, and drops a bad link with one
// log line.
class EquipLink {
public:
    static std::string CreateEquipJson(const IBaseEquipmentData& equipment);
    // A new equipment record at the link's level; null for anything that is no valid link.
    static std::shared_ptr<IBaseEquipmentData> GetEquipByJson(std::string_view text);
};

}  // namespace game
