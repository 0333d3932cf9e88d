#pragma once

#include <memory>
#include <vector>

namespace game {

class BaseItemData;

// The main menu window on the scene object "UI_MainMenu": its storage fly effect.
class IUI_MainMenu {
public:
    virtual ~IUI_MainMenu() = default;

    // Adds each item to storage when `isAddStorage` and flies its icon to the storage tab.
    virtual void ShowItemFlyToStorageEffect(const std::vector<std::shared_ptr<BaseItemData>>& items,
                                            bool isAddStorage) = 0;
};

}  // namespace game
