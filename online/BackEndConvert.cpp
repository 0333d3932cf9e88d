/*
 * Translates between the game's item objects and the protobuf messages that carry goods,
 * equipment, rewards, rankings and payment payloads. A table, row and, for equipment, level are
 * packed into one decimal id on the way out; on the way in the id is split again and the item is
 * created from its table row. The larger conversions are built from the single-item ones, so both
 * id layouts and the handling of missing rows are settled in the small functions near the top.
 * Nothing is cached between calls; payment payloads additionally take the current login uuid.
 */
#include "framework/Debugger.h"
#include "framework/sdk/NimboSdk.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneItemData.h"
#include "model/records/RankingShowData.h"
#include "online/BackEnd.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

// Table 3, row 25 gives 30025. The row has to stay below 10000, since row 10000 of table 3 would
// give 40000, which reads back as table 4, row 0.
std::uint32_t GoodsId(const BaseItemData& item) {
    return static_cast<std::uint32_t>(item.mDataTypeIndex_) * 10000u + static_cast<std::uint32_t>(item.mDataIndex_);
}

// The count is clamped at 0 before the cast because a negative one would wrap: -1 would go out as
// 4294967295.
void AddGoods(BackEnd::Goods& goods, const BaseItemData& item) {
    GoodsItem* g = goods.Add();
    g->set_itemid(GoodsId(item));
    g->set_count(static_cast<std::uint32_t>(std::max(0, item.mCount_())));
}

// Adds one entry of count 1 per piece and does not look for an equal id already in the field.
// Readers must therefore accept the same id in several entries as well as a single entry with a
// higher count.
void AddEquipment(BackEnd::Equipments& equipments, const BaseEquipmentData& data) {
    EquipmentItem* e = equipments.Add();
    e->set_itemid(BackEnd::EquipmentId(data));
    e->set_count(1);
}

// Table, row and level of a wire equipment id.
std::shared_ptr<BaseEquipmentData> MakePiece(std::uint32_t itemId) {
    // 2003005 splits into table 2, row 3 and level 5. 2003000 has level 0 and becomes a level 1
    // piece, so encoding that piece again gives 2003001 rather than the id that came in.
    const auto table = static_cast<int>(itemId / 1000000u);
    const std::uint32_t rest = itemId % 1000000u;
    const auto row = static_cast<int>(rest / 1000u);
    const auto level = static_cast<int>(rest % 1000u);
    auto piece = BaseItemData::CreateBaseItem<BaseEquipmentData>(table, row);
    if (piece) piece->mLv_ = level == 0 ? 1 : level;
    return piece;
}

}  // namespace

// The inverse of MakePiece: table 2, row 3, level 5 gives 2003005. Row and level have three
// decimal digits each; a level of 1000 would carry into the row and name a different piece.
std::uint32_t BackEnd::EquipmentId(const BaseEquipmentData& data) {
    return static_cast<std::uint32_t>(data.mDataTypeIndex_) * 1000000u +
           static_cast<std::uint32_t>(data.mDataIndex_) * 1000u + static_cast<std::uint32_t>(data.mLv_.Value());
}

// A null piece gives null instead of an empty message, which lets the composite group leave that
// slot unset.
std::shared_ptr<EquipmentItem> BackEnd::ConvertFrom(const std::shared_ptr<BaseEquipmentData>& data) {
    if (!data) return nullptr;
    auto item = std::make_shared<EquipmentItem>();
    item->set_itemid(EquipmentId(*data));
    item->set_count(1);
    return item;
}

std::shared_ptr<GoodsItem> BackEnd::ConvertFrom(const std::shared_ptr<ItemData>& item) {
    if (!item) return nullptr;
    auto goods = std::make_shared<GoodsItem>();
    goods->set_itemid(GoodsId(*item));
    goods->set_count(static_cast<std::uint32_t>(std::max(0, item->mCount_())));
    return goods;
}

std::shared_ptr<ItemData> BackEnd::ConvertFrom(const GoodsItem& data) {
    const auto table = static_cast<int>(data.itemid() / 10000u);
    const auto row = static_cast<int>(data.itemid() % 10000u);
    auto item = BaseItemData::CreateBaseItem<ItemData>(table, row);
    // The wire count is unsigned and the item's count is an int, so anything above INT32_MAX is
    // capped there instead of turning negative in the cast.
    if (item) item->SetmCount_(static_cast<int>(std::min<std::uint32_t>(data.count(), INT32_MAX)));
    return item;
}

// Each unit becomes its own object, so 2003005 with count 3 gives three separate level 5 pieces. A
// count of 0 gives an empty list and logs nothing.
BackEnd::EquipmentList BackEnd::ConvertFrom(const EquipmentItem& data) {
    EquipmentList list;
    for (std::uint32_t i = 0; i < data.count(); ++i) {
        if (auto piece = MakePiece(data.itemid())) {
            list.push_back(std::move(piece));
        } else {
            Debugger::Log(Debugger::Level::Error, Debugger::Type::eNetCheck, " Convert EquipmentItem result Error", "");
            break;  // every further unit of the record names the same missing row
        }
    }
    return list;
}

// Unlike the list conversions, this hands the failure to the caller: a missing row is logged and
// null is returned, so the result must be checked before use.
std::shared_ptr<BaseEquipmentData> BackEnd::ConvertFrom(std::uint32_t itemId) {
    auto piece = MakePiece(itemId);
    if (!piece) Debugger::Log(Debugger::Level::Error, Debugger::Type::eNetCheck, " Convert itemId result Error", "");
    return piece;
}

// Entries whose row is missing are dropped without a log line. The result can be shorter than the
// input, so positions need not match, but it holds no null pointers; ConvertFromKAC relies on that
// when it dereferences the items unchecked.
std::vector<std::shared_ptr<ItemData>> BackEnd::ConvertFrom(const Goods& goodsItems) {
    std::vector<std::shared_ptr<ItemData>> list;
    for (const GoodsItem& g : goodsItems)
        if (auto item = ConvertFrom(g)) list.push_back(std::move(item));
    return list;
}

BackEnd::EquipmentList BackEnd::ConvertFrom(const Equipments& equipmentItems) {
    EquipmentList list;
    for (const EquipmentItem& e : equipmentItems) {
        // The try block sits inside the loop so that one bad entry is reported and skipped while
        // the entries after it are still converted.
        try {
            auto pieces = ConvertFrom(e);
            // A shortfall means the row was missing. Throwing before the insert keeps any part of
            // that entry out of the list and sends it to the one place that logs and tracks the id
            // and count.
            if (pieces.size() < e.count()) throw std::runtime_error("missing row");
            list.insert(list.end(), pieces.begin(), pieces.end());
        } catch (const std::exception& ex) {
            engine::Log::Warningf("EquipmentItem {} x{} did not convert: {}", e.itemid(), e.count(), ex.what());
            NimboSdk::Instance().TrackEvent(
                "EquipmentItemConvert", fmt::format("EquipmentItemID,{},EquipmentItemCount,{}", e.itemid(), e.count()));
        }
    }
    return list;
}

bool BackEnd::ConvertFrom(std::uint32_t goldCount, std::uint32_t diamondCount, const Goods& items,
                          const Equipments& equipments, ItemList& rewards) {
    // Items are appended and `rewards` is not cleared first, so a caller can gather several
    // sources in one list. An amount of 0 adds no item at all.
    if (goldCount > 0) rewards.push_back(ItemData::CreateGoldItem(static_cast<int>(goldCount)));
    if (diamondCount > 0) rewards.push_back(ItemData::CreateDiamondItem(static_cast<int>(diamondCount)));
    // The temporary list lives until the loop ends and nobody else reads it, so its pointers can
    // be moved out.
    for (auto& item : ConvertFrom(items)) rewards.push_back(std::move(item));
    for (auto& piece : ConvertFrom(equipments)) rewards.push_back(std::move(piece));
    return true;
}

void BackEnd::ConvertFrom(const ItemList& rewards, std::uint32_t& goldCount, std::uint32_t& diamondCount, Goods& items,
                          Equipments& equipments, int& planeIndex) {
    // All outputs are reset first because the loop adds to them; values left from an earlier call
    // would otherwise be counted again.
    goldCount = 0;
    diamondCount = 0;
    items.Clear();
    equipments.Clear();
    // Row 0 is a valid plane index, so "no plane" needs a value outside the rows.
    planeIndex = -1;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        if (auto* item = dynamic_cast<ItemData*>(reward.get())) {
            const auto count = static_cast<std::uint32_t>(std::max(0, item->mCount_()));
            if (item->mItemType_() == ItemType::eGold) {
                goldCount += count;
            } else if (item->mItemType_() == ItemType::eDiamond) {
                diamondCount += count;
            } else if (item->IsRandomItem()) {
                // The random type decides how much of the draw counts. With a non-zero type every
                // drawn ItemData is added as goods; with type 0 only the first drawn entry is
                // used, and only if it is equipment. An empty draw adds nothing.
                const bool material = item->RandomItemType() != 0;
                const auto& drawn = item->GetRandomList();
                if (drawn.empty()) continue;
                if (material) {
                    for (const auto& d : drawn)
                        if (d && dynamic_cast<ItemData*>(d.get())) AddGoods(items, *d);
                } else if (auto* piece = dynamic_cast<BaseEquipmentData*>(drawn.front().get())) {
                    AddEquipment(equipments, *piece);
                }
            } else {
                AddGoods(items, *item);
            }
        } else if (auto* piece = dynamic_cast<BaseEquipmentData*>(reward.get())) {
            AddEquipment(equipments, *piece);
        } else if (dynamic_cast<PlaneItemData*>(reward.get())) {
            // Each plane overwrites the one before it, since the output has room for a single
            // index.
            planeIndex = reward->mDataIndex_;
        }
    }
}

BackEnd::ItemList BackEnd::ConvertFrom(const RewardItems& rewardItems) {
    ItemList list;
    if (rewardItems.diamond() != 0)
        list.push_back(ItemData::CreateDiamondItem(static_cast<int>(rewardItems.diamond())));
    if (rewardItems.gold() != 0) list.push_back(ItemData::CreateGoldItem(static_cast<int>(rewardItems.gold())));
    for (auto& item : ConvertFrom(rewardItems.goods())) list.push_back(std::move(item));
    for (auto& piece : ConvertFrom(rewardItems.equipments())) list.push_back(std::move(piece));
    return list;
}

// The level is part of the id, so only pieces of the same row and level merge: 2003005, 2003006,
// 2003005 becomes 2003005 with count 2, then 2003006 with count 1. Null pieces are skipped. The
// search is linear in the number of distinct ids.
std::vector<EquipmentItem> BackEnd::ConvertFrom(const EquipmentList& datas) {
    std::vector<EquipmentItem> list;
    for (const auto& data : datas) {
        if (!data) continue;
        const std::uint32_t id = EquipmentId(*data);
        const auto it =
            std::find_if(list.begin(), list.end(), [id](const EquipmentItem& e) { return e.itemid() == id; });
        if (it != list.end()) {
            it->set_count(it->count() + 1);
        } else {
            EquipmentItem& e = list.emplace_back();
            e.set_itemid(id);
            e.set_count(1);
        }
    }
    return list;
}

// Copies the entries as they are, without merging; pass the list through the piece-list conversion
// first when equal ids should share one entry.
EquipmentPackage BackEnd::ConvertFrom(const std::vector<EquipmentItem>& data) {
    EquipmentPackage package;
    for (const auto& e : data) *package.add_items() = e;
    return package;
}

GoodsPackage BackEnd::ConvertFrom(const std::vector<std::shared_ptr<ItemData>>& items) {
    GoodsPackage package;
    for (const auto& item : items)
        if (item) AddGoods(*package.mutable_items(), *item);
    return package;
}

// The three positions are kept: a null piece leaves its own field unset and the later ones do not
// move up.
EquipmentCompositeGroup BackEnd::ConvertFrom(const std::array<std::shared_ptr<BaseEquipmentData>, 3>& equipmentDatas) {
    EquipmentCompositeGroup group;
    if (auto e = ConvertFrom(equipmentDatas[0])) *group.mutable_equipment1() = *e;
    if (auto e = ConvertFrom(equipmentDatas[1])) *group.mutable_equipment2() = *e;
    if (auto e = ConvertFrom(equipmentDatas[2])) *group.mutable_equipment3() = *e;
    return group;
}

std::vector<RankingShowData> BackEnd::ConvertFrom(
    const google::protobuf::RepeatedPtrField<RankingListSimpleShowData>& rankingListSimpleShowData) {
    std::vector<RankingShowData> list;
    list.reserve(static_cast<std::size_t>(rankingListSimpleShowData.size()));
    for (const auto& r : rankingListSimpleShowData)
        list.emplace_back(static_cast<int>(r.iconindex()), std::int64_t{r.score()}, r.namestr(), r.countrycode(),
                          r.uuid(), static_cast<int>(r.vipindex()), r.time(), static_cast<int>(r.monthcardindex()));
    return list;
}

std::vector<RedEnvelopePlayerInfo> BackEnd::ConvertFrom(
    const google::protobuf::RepeatedPtrField<RedEnvelopePlayerInfo>& redEnvelopePlayerInfo) {
    // The messages are copied, so the result stays valid after the reply that held the field is
    // gone.
    return {redEnvelopePlayerInfo.begin(), redEnvelopePlayerInfo.end()};
}

bool BackEnd::IsHaveAttachment(const Email& mail) {
    const RewardItems& r = mail.rewards();
    return r.diamond() > 0 || r.gold() > 0 || r.equipments_size() > 0 || r.goods_size() > 0;
}

// Starting point of every payload built here: it carries the uuid at the time of the call and the
// protocol version, with the grants still empty.
PaymentItems BackEnd::NewPaymentItems() {
    PaymentItems payload;
    payload.set_uuid(UUID());
    payload.set_apiversion(API_VERSION);
    return payload;
}

// Sorts a reward list into the payload's fields, skipping null entries. Equipment and goods get
// one entry per reward, while the plane field holds one row as text, so a later plane replaces an
// earlier one.
PaymentItems BackEnd::ConstructNewPaymentItems(const ItemList& rewards) {
    PaymentItems payload = NewPaymentItems();
    for (const auto& reward : rewards) {
        if (!reward) continue;
        if (dynamic_cast<PlaneItemData*>(reward.get())) {
            payload.set_getplaneindex(std::to_string(reward->mDataIndex_));
        } else if (auto* piece = dynamic_cast<BaseEquipmentData*>(reward.get())) {
            AddEquipment(*payload.mutable_equipments(), *piece);
        } else if (auto* item = dynamic_cast<ItemData*>(reward.get())) {
            const auto count = static_cast<std::uint32_t>(std::max(0, item->mCount_()));
            // Summed, as the reward-list conversion does: a list with two gold entries grants both.
            if (item->mItemType_() == ItemType::eGold) {
                payload.set_gold(payload.gold() + count);
            } else if (item->mItemType_() == ItemType::eDiamond) {
                payload.set_diamond(payload.diamond() + count);
            } else if (item->IsRandomItem()) {
                // Everything drawn is added here, equipment and goods alike, whatever the random
                // type. The reward-list conversion reads GetRandomList instead and filters by
                // type.
                for (const auto& d : item->GetNewRandomList()) {
                    if (auto* dp = dynamic_cast<BaseEquipmentData*>(d.get()))
                        AddEquipment(*payload.mutable_equipments(), *dp);
                    else if (d && dynamic_cast<ItemData*>(d.get()))
                        AddGoods(*payload.mutable_goods(), *d);
                }
            } else {
                AddGoods(*payload.mutable_goods(), *item);
            }
        }
    }
    return payload;
}

// The equipment field is copied over unchanged, so its ids and counts are not checked against the
// tables. Goods do pass through ItemData, because random items have to be drawn before they can be
// written, and goods with a missing row drop out on the way.
PaymentItems BackEnd::ConvertFromKAC(const KAC& kac) {
    PaymentItems payload = NewPaymentItems();
    payload.set_diamond(kac.diamond());
    payload.set_gold(kac.gold());
    *payload.mutable_equipments() = kac.equipments();
    // The plane number is stored one higher than the row so that 0 can mean none: 1 becomes "0"
    // and 5 becomes "4".
    if (kac.planeindexes() != 0) payload.set_getplaneindex(std::to_string(static_cast<int>(kac.planeindexes()) - 1));
    // A draw may hold equipment or goods, so the type is tested for each entry; null and other
    // kinds are ignored.
    const auto append = [&payload](const std::shared_ptr<BaseItemData>& d) {
        if (auto* piece = dynamic_cast<BaseEquipmentData*>(d.get()))
            AddEquipment(*payload.mutable_equipments(), *piece);
        else if (d && dynamic_cast<ItemData*>(d.get()))
            AddGoods(*payload.mutable_goods(), *d);
    };
    for (const auto& item : ConvertFrom(kac.goods())) {
        if (!item->IsRandomItem()) {
            AddGoods(*payload.mutable_goods(), *item);
        } else if (item->RandomItemType() == 1) {
            // Type 1 adds its whole list once, without regard to the item's count.
            for (const auto& d : item->GetRandomList()) append(d);
        } else {
            // Other random types give one entry per unit. A count of 3 creates three new items
            // from the same table and row and takes the first entry of each one's list, so every
            // unit has its own list rather than sharing that of `item`.
            for (int i = 0; i < item->mCount_(); ++i) {
                auto fresh = BaseItemData::CreateBaseItem<ItemData>(item->mDataTypeIndex_, item->mDataIndex_);
                if (!fresh) break;
                const auto& drawn = fresh->GetRandomList();
                if (!drawn.empty()) append(drawn.front());
            }
        }
    }
    return payload;
}

// Reads back the amounts, goods and equipment of a payload. The plane index is not turned into an
// item, so a caller that needs it reads it from the payload. Zero amounts add nothing, and goods
// or equipment with missing rows are left out by the list conversions.
BackEnd::ItemList BackEnd::TransPaymentItems(const PaymentItems& items) {
    ItemList list;
    if (items.gold() != 0) list.push_back(ItemData::CreateGoldItem(static_cast<int>(items.gold())));
    if (items.diamond() != 0) list.push_back(ItemData::CreateDiamondItem(static_cast<int>(items.diamond())));
    for (auto& item : ConvertFrom(items.goods())) list.push_back(std::move(item));
    for (auto& piece : ConvertFrom(items.equipments())) list.push_back(std::move(piece));
    return list;
}

}  // namespace game
