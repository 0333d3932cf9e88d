/*
 * Holds the rules of the battle pass apart from its windows: when a level is reached, what a
 * reward tuple turns into, what is reported about it, and how the pass is bought. Claims are kept
 * as one bit per level in an int, and the bit helpers are the way to read and set them. Nothing is
 * stored here; the functions work on the model or the mask they are given, and BuyPass looks up
 * the live model.
 */
#include "screens/offers/BattlePass.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IUI_TokenBuy_Popup.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/PassAward.h"
#include "online/BackEnd.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHolderBinding.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Manager.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace game {

// An index outside the list counts as not reached, so callers need no range check of their own.
bool BattlePass::Reached(const GameRunningData& model, const std::vector<PassAward>& levels, int index) {
    return index >= 0 && index < static_cast<int>(levels.size()) &&
           model.mPassKillCount_ >= levels[static_cast<std::size_t>(index)].AcKillCount();
}

// The third entry is the amount; zero or less means that the level offers nothing on this track.
bool BattlePass::HasReward(const std::tuple<int, int, int>& award) {
    return std::get<2>(award) > 0;
}

// Gives null both for an empty award, silently, and for one the model cannot build, with a
// warning, so callers have to check the result.
std::shared_ptr<BaseItemData> BattlePass::MakeReward(GameRunningData& model, const std::tuple<int, int, int>& award) {
    if (!HasReward(award)) return nullptr;
    auto item = model.CreateBaseItem(std::get<0>(award), std::get<1>(award), std::get<2>(award), 1, 0);
    if (!item)
        engine::Log::Warningf("battle pass: reward ({}, {}) is no item; nothing made", std::get<0>(award),
                              std::get<1>(award));
    return item;
}

void BattlePass::TrackReward(const BaseItemData& item, bool single, bool token) {
    const int count = item.mCount_();
    if (const auto* plain = dynamic_cast<const ItemData*>(&item)) {
        if (plain->mItemType_() == ItemType::eGold)
            NimboSdk::Instance().TrackEvent("battlepass_coins", fmt::format("value,{}", count));
        // Diamonds are reported only for a single claim on the token track, while gold is reported
        // for every claim.
        if (single && token && plain->mItemType_() == ItemType::eDiamond)
            NimboSdk::Instance().TrackEvent("battlepass_gems", fmt::format("value,{}", count));
        if (GameManager* gm = LiveGameManager())
            gm->GoodsChangeByTypeDoDot(static_cast<int>(plain->mItemType_()), "local_battlepass_reward", count, true);
    }
}

// False means that no payment was begun here: there is no model, the pass is already owned or no
// product is found. Otherwise the result is that of Pay.
bool BattlePass::BuyPass() {
    const GameRunningData* model = LiveRunningData();
    if (!model || model->mHasPassToken_) return false;
    const auto product = OfferPayment::ProductOfType(kChargeType);
    if (!product) {
        engine::Log::Warning("battle pass: no product of the pass; nothing paid");
        return false;
    }
    // The pass's grant is its kind's bookkeeping: the payload carries nothing.
    return OfferPayment::Pay(product->payID, BackEnd::NewPaymentItems());
}

bool BattlePass::IsPassResult(const std::string& argument) {
    return OfferPayment::ChargeTypeOf(argument) == kChargeType;
}

namespace BattlePass {

// The shift is unsigned because level 31 uses the sign bit of the int mask. An index outside 0 to
// 31 gives 0, so HasBit answers false and SetBit changes nothing.
std::uint32_t Bit(int index) {
    return index >= 0 && index < kLevelCount ? (1u << static_cast<unsigned>(index)) : 0u;
}

bool HasBit(int bits, int index) {
    return (static_cast<std::uint32_t>(bits) & Bit(index)) != 0;
}

void SetBit(int& bits, int index) {
    bits = static_cast<int>(static_cast<std::uint32_t>(bits) | Bit(index));
}

std::string RemainingOf(const BattlePassConfig* config) {
    std::string text;
    // Without a season the text stays empty.
    if (config) ServerClock::GetRemainingTimeStr(config->expiretime(), text);
    return text;
}

}  // namespace BattlePass

}  // namespace game
