#pragma once

#include "model/items/ItemEnums.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BaseItemData;

// What the world-boss and holiday exchange rows share.
namespace ExchangeRows {

int Owned(ItemType type);

void Fire(const std::string& group, const std::string& argument);

void Listen(engine::GameObject* owner, const std::string& group, std::function<void(const std::string&)> handler);

// Two numbers into a template of "{0}" and "{1}".
std::string Format2(const std::string& pattern, int first, int second);

// A pooled icon of the item under `anchor`, or the earlier one drawn again.
engine::GameObject* IconUnder(engine::Ref<engine::GameObject>& icon, const std::shared_ptr<BaseItemData>& item,
                              engine::Transform* anchor, bool clickable);

void ShowButtons(engine::Transform* root, bool redeem, bool redeemNot, bool redeemed);

}  // namespace ExchangeRows

}  // namespace game
