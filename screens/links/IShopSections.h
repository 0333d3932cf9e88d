#pragma once

#include "controller/links/LinkSlot.h"

#include <memory>

class KAC;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ChargePointInfo;

// The shop page's sections that later screens fill: the chest block and its count epic box, the stage and
// special gift cells, the fighter-pack cells and the super-value pack. The page keeps a section hidden while its
// part answers nothing (ShopChestBlock answers the chest block, the OfferSections it derives from the rest).
class IShopSections {
public:
    virtual ~IShopSections() = default;

    // The chest block inside `block`: true when it is to be shown.
    virtual bool CheckOpenTreasureBoxUI(engine::GameObject& block) = 0;
    virtual void RefreshKeyCount(engine::GameObject& block) = 0;
    // The chest timers and the count epic box's window end, once a second.
    virtual void UpdateChestTimers(engine::GameObject& block) = 0;
    // The count epic box's start check, once a second.
    virtual void CheckCountEpicBox(engine::GameObject& block) = 0;
    // The free gold chest's video or movie-ticket icon.
    virtual void RefreshShowAd(engine::GameObject& block) = 0;
    // A gift cell made from `cellTemplate` under `content`; null makes none.
    virtual engine::GameObject* MakeSpecialGiftCell(const KAC& kac, engine::GameObject& cellTemplate,
                                                    engine::Transform& content) = 0;
    virtual engine::GameObject* MakeStageGiftCell(const std::shared_ptr<ChargePointInfo>& product, int position,
                                                  engine::GameObject& cellTemplate, engine::Transform& content) = 0;
    // A fighter-pack cell for the product, from `cellTemplate` under `content`; null makes none.
    virtual engine::GameObject* MakeFighterPackCell(const std::shared_ptr<ChargePointInfo>& product,
                                                    engine::GameObject& cellTemplate, engine::Transform& content) = 0;
    // Fills the super-value section (`section`) and wires its purchase; false leaves it hidden.
    virtual bool FillSuperValuePack(engine::GameObject& section) = 0;
};

// The sections the shop pages make: the game's (the shop's chest block over the offers' sections, installed by
// screens/chests/ShopChestBlock.cpp) unless a test installs others.
using ShopSectionsSlot = LinkSlot<IShopSections>;

}  // namespace game
