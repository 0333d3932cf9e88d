/*
 * Holds the rewards and the icons made for them, from SetRewards until the window is destroyed.
 */
#pragma once

#include "ui_holders/UI_LuckyChest_RewardContent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <map>
#include <memory>
#include <vector>

namespace game {

class BaseItemData;

// The board's rewards, shown in a random order.
class UI_LuckyChest_RewardContent : public UI_LuckyChest_RewardContent_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_LuckyChest_RewardContent;
    std::map<int, std::shared_ptr<BaseItemData>> mRewards;

    void Init() override;
    void SetRewards(std::map<int, std::shared_ptr<BaseItemData>> rewards);
    // Raw pointers to the icons SetRewards made; OnDestroy resets each one and then empties the
    // list.
    std::vector<engine::GameObject*> mIcons;

    static void Reflect(engine::TypeBuilder<UI_LuckyChest_RewardContent>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void Leave();
    // Set by the first Leave, which makes later calls do nothing.
    bool closed_ = false;
};

}  // namespace game
