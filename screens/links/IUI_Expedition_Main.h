#pragma once

#include <cstdint>

namespace game {

// The expedition hub ("UI_Expedition_Main"), opened by the menu's expedition return with the end time (ms) of the
// activity of id 8. A window without this interface is just opened.
class IUI_Expedition_Main {
public:
    virtual ~IUI_Expedition_Main() = default;

    virtual void SetActivityEndTime(std::uint64_t endTime, bool isShow) = 0;
};

}  // namespace game
