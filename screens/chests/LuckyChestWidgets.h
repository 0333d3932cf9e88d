#pragma once

#include "ui_holders/Chest_ItemSAComponent_Generated.h"
#include "ui_holders/EquipItemSAComponent_Generated.h"
#include "ui_holders/RewardItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>

namespace game {

class BaseItemData;

// A closed box of the lucky-chest board: paid by diamonds when its diamond badge shows, else by the ad-or-ticket
// chooser when its video badge shows; once paid it fires "LuckyChest_ReqReward" with its position.
class Chest_ItemSAComponent : public Chest_ItemSAComponent_Generated {
public:
    static constexpr const char* kIdle = "box9";

    int mUiIndex = 0;
    int mGemCost = 0;

    // A cost above 0 shows the diamond badge with it, 0 the video badge.
    void SetCost(int cost);
    void ShowBadges(bool gem, bool video);
    void SetOpenEnabled(bool on);
    // The clip once, then the idle loop.
    void Play(const char* clip);
    // The clip the box shows now; empty before any.
    std::string Animation() const;
    void Pay();

    static void Reflect(engine::TypeBuilder<Chest_ItemSAComponent>&) {}

protected:
    void Awake() override;
};

// A revealed reward of the board: icon, the count above 1, the quality frame of equipment.
class RewardItemSAComponent : public RewardItemSAComponent_Generated {
public:
    std::shared_ptr<BaseItemData> mData;

    void InitWithData(std::shared_ptr<BaseItemData> data, bool epic);

    static void Reflect(engine::TypeBuilder<RewardItemSAComponent>&) {}
};

// A grand-prize candidate; a tap fires "LuckyChest_SelectEquip" with its place in its group.
class EquipItemSAComponent : public EquipItemSAComponent_Generated {
public:
    std::shared_ptr<BaseItemData> mData;
    int mIndex = 0;

    void InitWithData(std::shared_ptr<BaseItemData> data, int index);

    static void Reflect(engine::TypeBuilder<EquipItemSAComponent>&) {}

protected:
    void Awake() override;
};

}  // namespace game
