#pragma once

#include "ui_holders/GrandRewardSAComponent_Generated.h"
#include "ui_holders/Icon_TurnChestSAComponent_Generated.h"
#include "ui_holders/LootEpic_Wheel_ItemSAComponent_Generated.h"
#include "ui_holders/Panel_LootTicketSAComponent_Generated.h"
#include "ui_holders/WheelRewardSAComponent_Generated.h"

#include "model/records/GrandTotalAward.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

class BaseItemData;

// The epic lottery's small widgets: the prize cells of the wheel, of a five-spin run's row and of the milestone
// pop-up, the milestone chests on the grand-total bar, and the ticket panel.
namespace lootepic {

// What a prize cell shows: the count text, and the icon on its quality background for equipment (a skill piece
// on its skill background).
void DrawPrize(const BaseItemData& prize, const std::string& count, engine::Text* countLabel, engine::Image* bg,
               engine::Image* icon, engine::Image* skillBg, engine::Image* skillIcon);
// The count a milestone cell shows and a reward grants: experience as a share of the current rank's need.
int ShownCount(const BaseItemData& prize);

}  // namespace lootepic

class LootEpic_Wheel_ItemSAComponent : public LootEpic_Wheel_ItemSAComponent_Generated {
public:
    std::shared_ptr<BaseItemData> mData;
    int mIndex = 0;
    void InitWithData(int index, std::shared_ptr<BaseItemData> data);
    static void Reflect(engine::TypeBuilder<LootEpic_Wheel_ItemSAComponent>&) {}

protected:
    void Start() override;
};

class WheelRewardSAComponent : public WheelRewardSAComponent_Generated {
public:
    std::shared_ptr<BaseItemData> mData;
    void InitWithData(std::shared_ptr<BaseItemData> data);
    static void Reflect(engine::TypeBuilder<WheelRewardSAComponent>&) {}

protected:
    void Start() override;
};

class GrandRewardSAComponent : public GrandRewardSAComponent_Generated {
public:
    std::shared_ptr<BaseItemData> mData;
    int mIndex = 0;
    void InitWithData(std::shared_ptr<BaseItemData> data, int index);
    static void Reflect(engine::TypeBuilder<GrandRewardSAComponent>&) {}

protected:
    void Start() override;
};

// A grand-total milestone: locked, ready once the lottery's spins reach its need, claimed when tapped. The claim
// marks the row and grants its rewards in one step.
class Icon_TurnChestSAComponent : public Icon_TurnChestSAComponent_Generated {
public:
    std::optional<GrandTotalAward> mData;
    bool mGotTag = false;
    int mSkeloIndex = -1;  // -1 none yet, 1 locked, 3 ready, 5 claimed

    void InitWithData(const GrandTotalAward& data);
    void RefreshStatus(bool skeloTrans);
    void GetRewards(bool popGotUI);

    static void Reflect(engine::TypeBuilder<Icon_TurnChestSAComponent>&) {}

protected:
    void Start() override;

private:
    void OnTap();
};

// The lotto-ticket packs (charge types 76 to 79) for real money.
class Panel_LootTicketSAComponent : public Panel_LootTicketSAComponent_Generated {
public:
    static constexpr int kFirstPack = 76;
    static constexpr int kLastPack = 79;
    void Build();
    static void Reflect(engine::TypeBuilder<Panel_LootTicketSAComponent>&) {}

private:
    bool built_ = false;
};

}  // namespace game
