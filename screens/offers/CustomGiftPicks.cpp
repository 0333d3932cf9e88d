/*
 * Reads what a custom row offers and turns picks into slot art, texts and finally a payment.
 * Candidates come out of the data table grouped by slot, and a pick is matched to them by value,
 * so it can be stored and checked again later. Drawing, describing and paying each split on the
 * pick's table: planes come from the running model, everything else goes through ItemOf. No state
 * is kept here, and Payload does not check the picks itself, so IsCandidate has to run before it.
 */
#include "screens/offers/CustomGiftPicks.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataTables.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/TableLinks.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "persistence/PlayerSnapshot.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/CustomGiftCells.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace game {

namespace {

constexpr int kGoldRow = 4;

// Indexed by row, so row 1 uses 16; ReadRow checks that the row is 0 to 2 before indexing.
constexpr std::array<int, 3> kGoldHours{8, 16, 72};

}  // namespace

// An empty list matches nothing. The count is compared too, so a stored gold pick matches only if
// its amount equals the one ReadRow worked out.
bool CustomGiftPicks::IsCandidate(const NewComerSign& pick, const std::vector<NewComerSign>& candidates) {
    return std::any_of(candidates.begin(), candidates.end(), [&](const NewComerSign& c) { return Same(c, pick); });
}

// Row 2 reads the links of charge type 32. A link carries its count in values[0] and its group in
// values[1]. If the read throws a standard exception, it stops here and the links gathered before
// it are still returned.
CustomGiftGroups CustomGiftPicks::ReadRow(int row) {
    CustomGiftGroups groups;
    GameManager* gm = LiveGameManager();
    const int chargeType = kFirstChargeType + row;
    try {
        const VornGameData vorn = BaseItemData::GetVornData();
        ForEachLink(vorn, VornGameDataId::GD_TYPE_PayID, chargeType,
                    [&](int table, int linked, const std::vector<int>& values) {
                        if (values.size() < 2) {
                            engine::Log::Warningf("GetCustomGift_{}Data: a link without count and group", row);
                            return;
                        }
                        NewComerSign sign;
                        sign.mRewardTypeIndex_ = table;
                        sign.mRewardDataIndex_ = linked;
                        sign.mRewardCount_ = values[0];
                        // For gold, values[0] is an input to the calculation, not the final count;
                        // without a game manager the table's number stays.
                        if (gm && table == ItemTable::kItem && linked == kGoldRow && row >= 0 && row < 3)
                            sign.mRewardCount_ = PlayerSnapshot::CaculateGoldCount(
                                *gm, values[0], kGoldHours[static_cast<std::size_t>(row)]);
                        groups[values[1]].push_back(sign);
                    });
    } catch (const std::exception& e) {
        engine::Log::Warningf("GetCustomGift_{}Data: {}", row, e.what());
    }
    if (groups.empty()) engine::Log::Error(fmt::format("GetCustomGift_{}Data-Error", row));
    return groups;
}

bool CustomGiftPicks::KnownPlane(int planeRow, bool* owned) {
    const auto plane = CustomGiftCells::PlaneOf(planeRow);
    // Written in both outcomes, so an unknown plane reports false instead of leaving the caller's
    // old value.
    if (owned) *owned = plane && plane->mGotTag_;
    return plane != nullptr;
}

bool CustomGiftPicks::Draw(engine::Transform* root, const NewComerSign* pick) {
    if (!root) return false;
    engine::Transform* plane = root->Find("Plane");
    auto* frame = ScreenControls::Find<engine::Image>(root, "Img_Frame");
    auto* icon = ScreenControls::Find<engine::Image>(root, "Img_Icon");
    auto* count = ScreenControls::Find<engine::Text>(root, "Text_Count");
    const auto show = [](auto* control, bool shown) {
        if (control) UI_WindowBase::SetShown(control, shown);
    };
    const auto showPlane = [&](bool shown) {
        if (plane) UI_WindowBase::SetShown(plane, shown);
    };
    if (!pick) {
        UI_WindowBase::SetShown(root, "Img_Add", true);
        show(frame, false), show(icon, false), showPlane(false);
        if (count) count->SetText("");
        return true;
    }
    if (pick->mRewardTypeIndex_ == kPlaneTable) {
        UI_WindowBase::SetShown(root, "Img_Add", false);
        show(frame, false), show(icon, false);
        const auto data = CustomGiftCells::PlaneOf(pick->mRewardDataIndex_);
        // A plane the model does not know still returns true: the slot then shows neither plus
        // sign nor art.
        showPlane(data != nullptr);
        if (data) CustomGiftCells::DrawPlaneArt(plane, *data);
        if (count) count->SetText("");
        return true;
    }
    // The item is made before any control is touched, because a false return promises an unchanged
    // slot.
    const auto item = CustomGiftCells::ItemOf(*pick);
    if (!item) return false;
    UI_WindowBase::SetShown(root, "Img_Add", false);
    showPlane(false);
    show(icon, true);
    if (icon) item->GetIcon(WidgetSupport::IntoImage(icon));
    // The cast tells equipment apart from other items; the frame is hidden for everything else.
    const auto* piece = dynamic_cast<const BaseEquipmentData*>(item.get());
    show(frame, piece != nullptr);
    if (piece && frame)
        if (GameRunningData* model = LiveRunningData())
            model->GetBackIconByType(piece->mQualityType_, WidgetSupport::IntoImage(frame));
    if (count)
        count->SetText(pick->mRewardTypeIndex_ == ItemTable::kItem ? std::to_string(item->mCount_()) : std::string());
    return true;
}

// On false, both strings keep what they held. An item with count 5 gets its name followed by X5;
// other tables get the name alone.
bool CustomGiftPicks::Describe(const NewComerSign& pick, std::string& title, std::string& description) {
    if (pick.mRewardTypeIndex_ == kPlaneTable) {
        const auto plane = CustomGiftCells::PlaneOf(pick.mRewardDataIndex_);
        if (!plane) return false;
        title = plane->mName_();
        description = plane->mDescription_();
        return true;
    }
    const auto item = CustomGiftCells::ItemOf(pick);
    if (!item) return false;
    title = pick.mRewardTypeIndex_ == ItemTable::kItem ? fmt::format("{} X{}", item->mName_(), item->mCount_())
                                                       : item->mName_();
    description = item->mDescription_();
    return true;
}

// The plane travels apart from the rewards, as its row number in text, while ConvertFrom sorts the
// diamonds and items into the payload's gold, diamond, goods and equipments.
PaymentItems CustomGiftPicks::Payload(const std::shared_ptr<ItemData>& diamonds,
                                      const std::map<int, NewComerSign>& picks) {
    BackEnd::ItemList rewards;
    if (diamonds) rewards.push_back(diamonds);
    std::string planeRow;
    for (const auto& [slot, pick] : picks) {
        if (pick.mRewardTypeIndex_ == kPlaneTable) {
            planeRow = std::to_string(pick.mRewardDataIndex_);
            continue;
        }
        auto item = CustomGiftCells::ItemOf(pick);
        if (!item) continue;
        auto* data = dynamic_cast<ItemData*>(item.get());
        // A pick of 3 such pieces becomes three items of count 1; a single one takes the normal
        // path below.
        if (pick.mRewardTypeIndex_ == ItemTable::kItem && data && data->RandomItemType() == 0 && data->mCount_() >= 2) {
            // Each random piece is drawn on its own.
            GameRunningData* model = LiveRunningData();
            for (int i = 0; model && i < pick.mRewardCount_; ++i)
                rewards.push_back(model->CreateBaseItem(ItemTable::kItem, pick.mRewardDataIndex_, 1, 1, 0));
            continue;
        }
        // ItemOf passed no count for these tables, so it is set here; item-table rewards already
        // carry theirs.
        if (pick.mRewardTypeIndex_ != ItemTable::kItem) item->SetmCount_(pick.mRewardCount_);
        rewards.push_back(std::move(item));
    }
    PaymentItems payload = BackEnd::NewPaymentItems();
    std::uint32_t gold = 0;
    std::uint32_t diamond = 0;
    // ConvertFrom needs somewhere to write a plane index, but the payload takes planeRow instead.
    int unusedPlane = -1;
    BackEnd::ConvertFrom(rewards, gold, diamond, *payload.mutable_goods(), *payload.mutable_equipments(), unusedPlane);
    payload.set_gold(gold);
    payload.set_diamond(diamond);
    payload.set_getplaneindex(planeRow);
    return payload;
}

}  // namespace game
