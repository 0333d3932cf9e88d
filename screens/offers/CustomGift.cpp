/*
 * Runs an offer of three rows in which the player fills two slots from candidate lists and then
 * pays for both picks together with a fixed diamond amount. A row reads its links into groups:
 * group 0 holds the diamonds, and group slot + 1 holds the candidates of that slot. Clicking a
 * slot opens the picker, which works on copies and hands its picks back on confirm, followed by a
 * refresh event that makes the row redraw and save. Picks live in the row and, once both slots are
 * filled, in the player's saved data under a key of row and slot. Buying checks the picks against
 * the groups again, and a payment result event makes the rows reload from the saved data.
 */
#include "screens/offers/CustomGift.h"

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
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Selectable.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace game {

namespace {

constexpr int kGoldRow = 4;
// One entry for each offer row, so adding a fourth row with calculated gold needs a fourth entry
// and a wider check in ReadRow.
constexpr std::array<int, 3> kGoldHours{8, 16, 72};
constexpr int kNoPickText = 74;
constexpr int kMaxSortingOrder = 30;

void SaveCustomGiftData(GameManager& gm) {
    gm.SaveSection("SaveCustomGiftData", gm.mArchiveData_.get(), true, false);
}

// The result points into the map and is good only until that entry is erased; null means the slot
// has no pick.
const NewComerSign* Find(const std::map<int, NewComerSign>& picks, int slot) {
    const auto it = picks.find(slot);
    return it == picks.end() ? nullptr : &it->second;
}

// Only the plain item table gets its count here. Items from other tables are built from type and
// row alone, so a caller that needs their count has to set it afterwards, as Payload and the
// candidate cells do. The result can be null, for instance when there is no player model.
std::shared_ptr<BaseItemData> ItemOf(const NewComerSign& pick) {
    if (pick.mRewardTypeIndex_ == ItemTable::kItem) {
        GameRunningData* model = LiveRunningData();
        return model ? model->CreateBaseItem(ItemTable::kItem, pick.mRewardDataIndex_, pick.mRewardCount_, 1, 0)
                     : nullptr;
    }
    return BaseItemData::CreateBaseItem<BaseItemData>(pick.mRewardTypeIndex_, pick.mRewardDataIndex_);
}

// Gives null both when there is no player model and when the row is unknown, so callers can't tell
// the two apart.
std::shared_ptr<PlayerPlaneData> PlaneOf(int row) {
    GameRunningData* model = LiveRunningData();
    if (!model) return nullptr;
    const auto it = model->mAllPlaneDataDic_.find(row);
    return it == model->mAllPlaneDataDic_.end() ? nullptr : it->second;
}

void DrawPlaneArt(engine::Transform* plane, const PlayerPlaneData& data) {
    auto* art = ScreenControls::Find<engine::Image>(plane, "Img_Plane");
    // Only the plane picture is resized to its sprite; the quality background and badge keep their
    // layout size.
    data.GetUnLockedIcon(WidgetSupport::IntoImage(art, [](engine::Image& image) { image.SetNativeSize(); }));
    data.GetQualityBgImg(WidgetSupport::IntoImage(ScreenControls::Find<engine::Image>(plane, "Img_QualityBg")));
    data.GetQualityIcon(WidgetSupport::IntoImage(ScreenControls::Find<engine::Image>(plane, "Img_Quality")));
}

}  // namespace

// ---- CustomGiftPicks ----

bool CustomGiftPicks::IsCandidate(const NewComerSign& pick, const std::vector<NewComerSign>& candidates) {
    return std::any_of(candidates.begin(), candidates.end(), [&](const NewComerSign& c) { return Same(c, pick); });
}

CustomGiftGroups CustomGiftPicks::ReadRow(int row) {
    // Each link carries its count first and its group second. Values of 5 and 2, for example, add
    // a candidate with count 5 to group 2, which serves slot 1.
    CustomGiftGroups groups;
    GameManager* gm = LiveGameManager();
    const int chargeType = kFirstChargeType + row;
    try {
        const VornGameData vorn = BaseItemData::GetVornData();
        ForEachLink(vorn, VornGameDataId::GD_TYPE_PayID, chargeType,
                    [&](int table, int linked, const std::vector<int>& values) {
                        // Both values are read below without further checks, so a shorter link is
                        // logged and left out while the others are still read.
                        if (values.size() < 2) {
                            engine::Log::Warningf("GetCustomGift_{}Data: a link without count and group", row);
                            return;
                        }
                        NewComerSign sign;
                        sign.mRewardTypeIndex_ = table;
                        sign.mRewardDataIndex_ = linked;
                        sign.mRewardCount_ = values[0];
                        // For gold in rows 0 to 2 the linked number is an input to the calculation
                        // with 8, 16 or 72, not the final count. Without a manager the linked
                        // number itself stays as the count. The range check also protects the
                        // array index.
                        if (gm && table == ItemTable::kItem && linked == kGoldRow && row >= 0 && row < 3)
                            sign.mRewardCount_ = PlayerSnapshot::CaculateGoldCount(
                                *gm, values[0], kGoldHours[static_cast<std::size_t>(row)]);
                        groups[values[1]].push_back(sign);
                    });
    } catch (const std::exception& e) {
        // A failure while reading keeps the groups collected so far, so callers must cope with a
        // missing or partly filled group.
        engine::Log::Warningf("GetCustomGift_{}Data: {}", row, e.what());
    }
    // An empty result is only logged and still returned; the row then has no diamonds and no
    // candidates, and Buy refuses stored picks.
    if (groups.empty()) engine::Log::Error(fmt::format("GetCustomGift_{}Data-Error", row));
    return groups;
}

bool CustomGiftPicks::KnownPlane(int planeRow, bool* owned) {
    const auto plane = PlaneOf(planeRow);
    // `owned` is written even for an unknown plane, where it becomes false. The return value is
    // what tells unknown from not owned.
    if (owned) *owned = plane && plane->mGotTag_;
    return plane != nullptr;
}

// Shared by the slots of a row and the two slots at the top of the picker. It switches one set of
// child controls between an empty slot, a plane and an item. Since a view is reused for different
// picks, each branch also hides what the other states show.
bool CustomGiftPicks::Draw(engine::Transform* root, const NewComerSign* pick) {
    if (!root) return false;
    engine::Transform* plane = root->Find("Plane");
    auto* frame = ScreenControls::Find<engine::Image>(root, "Img_Frame");
    auto* icon = ScreenControls::Find<engine::Image>(root, "Img_Icon");
    auto* count = ScreenControls::Find<engine::Text>(root, "Text_Count");
    const auto show = [](auto* control, bool shown) {
        if (control) WidgetSupport::SetActive(control, shown);
    };
    const auto showPlane = [&](bool shown) {
        if (plane) plane->gameObject()->SetActive(shown);
    };
    if (!pick) {
        ScreenControls::SetShown(root, "Img_Add", true);
        show(frame, false), show(icon, false), showPlane(false);
        if (count) count->SetText("");
        return true;
    }
    if (pick->mRewardTypeIndex_ == kPlaneTable) {
        ScreenControls::SetShown(root, "Img_Add", false);
        show(frame, false), show(icon, false);
        // A plane missing from the player model leaves the slot blank, without the add sign, and
        // still counts as drawn.
        const auto data = PlaneOf(pick->mRewardDataIndex_);
        showPlane(data != nullptr);
        if (data) DrawPlaneArt(plane, *data);
        if (count) count->SetText("");
        return true;
    }
    const auto item = ItemOf(*pick);
    // This leaves before any control is touched, so a pick that can't be built keeps the previous
    // picture.
    if (!item) return false;
    ScreenControls::SetShown(root, "Img_Add", false);
    showPlane(false);
    show(icon, true);
    if (icon) item->GetIcon(WidgetSupport::IntoImage(icon));
    // Only equipment has a quality to show, so the frame is hidden for other items.
    const auto* piece = dynamic_cast<const BaseEquipmentData*>(item.get());
    show(frame, piece != nullptr);
    if (piece && frame)
        if (GameRunningData* model = LiveRunningData())
            model->GetBackIconByType(piece->mQualityType_, WidgetSupport::IntoImage(frame));
    // The label is cleared for other tables rather than left alone, or a count from an earlier
    // pick would remain.
    if (count)
        count->SetText(pick->mRewardTypeIndex_ == ItemTable::kItem ? std::to_string(item->mCount_()) : std::string());
    return true;
}

// Fills both texts or neither: on false the caller's strings are unchanged. A plain item's title
// includes its count, so a count of 3 reads as the name followed by X3, while equipment and planes
// show the name only.
bool CustomGiftPicks::Describe(const NewComerSign& pick, std::string& title, std::string& description) {
    if (pick.mRewardTypeIndex_ == kPlaneTable) {
        const auto plane = PlaneOf(pick.mRewardDataIndex_);
        if (!plane) return false;
        title = plane->mName_();
        description = plane->mDescription_();
        return true;
    }
    const auto item = ItemOf(pick);
    if (!item) return false;
    title = pick.mRewardTypeIndex_ == ItemTable::kItem ? fmt::format("{} X{}", item->mName_(), item->mCount_())
                                                       : item->mName_();
    description = item->mDescription_();
    return true;
}

PaymentItems CustomGiftPicks::Payload(const std::shared_ptr<ItemData>& diamonds,
                                      const std::map<int, NewComerSign>& picks) {
    // Rewards are gathered as item objects first and converted in one go at the end. The map is
    // ordered by slot, so the diamonds come first, then slot 0, then slot 1.
    BackEnd::ItemList rewards;
    if (diamonds) rewards.push_back(diamonds);
    std::string planeRow;
    for (const auto& [slot, pick] : picks) {
        // A plane doesn't join the reward list; its row number travels in a payload field of its
        // own.
        if (pick.mRewardTypeIndex_ == kPlaneTable) {
            planeRow = std::to_string(pick.mRewardDataIndex_);
            continue;
        }
        auto item = ItemOf(pick);
        // An item that can't be built is left out of the payload, and the remaining rewards still
        // go in.
        if (!item) continue;
        auto* data = dynamic_cast<ItemData*>(item.get());
        // A pick of 3 that passes this test becomes three entries with a count of 1. Below a count
        // of 2 there is nothing to split, and the item already built is used.
        if (pick.mRewardTypeIndex_ == ItemTable::kItem && data && data->RandomItemType() == 0 && data->mCount_() >= 2) {
            // Each random piece is drawn on its own.
            GameRunningData* model = LiveRunningData();
            for (int i = 0; model && i < pick.mRewardCount_; ++i)
                rewards.push_back(model->CreateBaseItem(ItemTable::kItem, pick.mRewardDataIndex_, 1, 1, 0));
            continue;
        }
        // ItemOf ignored the count for these tables, so without this line the payload would carry
        // the count the item was created with.
        if (pick.mRewardTypeIndex_ != ItemTable::kItem) item->SetmCount_(pick.mRewardCount_);
        rewards.push_back(std::move(item));
    }
    PaymentItems payload = BackEnd::NewPaymentItems();
    std::uint32_t gold = 0;
    std::uint32_t diamond = 0;
    int unusedPlane = -1;
    // Gold and diamonds come back as plain totals, while the other rewards fill the two lists
    // inside the payload. The plane result is dropped because planeRow already holds the picked
    // plane.
    BackEnd::ConvertFrom(rewards, gold, diamond, *payload.mutable_goods(), *payload.mutable_equipments(), unusedPlane);
    payload.set_gold(gold);
    payload.set_diamond(diamond);
    payload.set_getplaneindex(planeRow);
    return payload;
}

// ---- CustomGiftSAComponent ----

void CustomGiftSAComponent::InitInfoData(int row) {
    // This has to run before Start, which uses the index to build the saved keys and to filter
    // refresh events. The groups must also be read before InitUIInfo, which takes the diamonds
    // from group 0.
    mIndex_ = row;
    mAllItemData_ = CustomGiftPicks::ReadRow(row);
    InitUIInfo();
}

void CustomGiftSAComponent::InitUIInfo() {
    engine::Transform* root = transform();
    if (const auto it = mAllItemData_.find(0); it != mAllItemData_.end() && !it->second.empty()) {
        // Only the first link of group 0 counts. The item made from it is kept, because Buy passes
        // it to Payload as the fixed part of the purchase.
        const int count = it->second.front().mRewardCount_;
        if (auto* num = ScreenControls::Find<engine::Text>(root, "Text_Num")) num->SetText(std::to_string(count));
        mDiamond_ = ItemData::CreateDiamondItem(count);
    }
    // The same price goes on the enabled button, the disabled button and the separate label, so it
    // stays right whichever is showing. Without a product the labels are cleared.
    const auto product = OfferPayment::ProductOfType(CustomGiftPicks::kFirstChargeType + mIndex_);
    for (const char* path : {"Btn_Buy/Text_Price1", "Btn_Buy_Dis/Text_Price2", "Text_Price3"})
        if (auto* price = ScreenControls::Find<engine::Text>(root, path))
            price->SetText(product ? product->price_real : std::string());
}

void CustomGiftSAComponent::Start() {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string& argument) {
                // All three rows listen to the same event, and the argument names the row meant:
                // "1" refreshes only the row with index 1.
                if (argument == std::to_string(mIndex_)) RefreshUI(false);
            },
            "RefreshItemDataShow");
    engine::Transform* root = transform();
    engine::Transform* slotTemplate = root->Find("Slots/Item_Select");
    // The template is hidden and serves only as a source for the two slots, so each copy is
    // switched on separately.
    if (slotTemplate) slotTemplate->gameObject()->SetActive(false);
    if (auto* buy = ScreenControls::Find<engine::Button>(root, "Btn_Buy"))
        buy->onClick().AddListener([this] { Buy(); });
    GameManager* gm = LiveGameManager();
    int ownedSlot = -1;
    for (int slot = 0; slot < 2; ++slot) {
        if (slotTemplate) {
            engine::GameObject* copy = engine::Object::Instantiate(slotTemplate->gameObject(), slotTemplate->parent());
            copy->SetActive(true);
            copy->AddComponent<Item_SelectSAComponent>();
            mItemButton_.emplace_back(copy);
        }
        // Key combines row and slot, which lets the three rows share one saved map.
        const NewComerSign* stored = gm ? Find(gm->mCustomGiftData_, CustomGiftPicks::Key(mIndex_, slot)) : nullptr;
        if (!stored) continue;
        if (stored->mRewardTypeIndex_ == CustomGiftPicks::kPlaneTable) {
            bool owned = false;
            // A saved plane the player model doesn't know is not loaded, but its saved entry is
            // kept. Only a plane that is already owned is marked for removal.
            if (!CustomGiftPicks::KnownPlane(stored->mRewardDataIndex_, &owned)) continue;
            if (owned) {
                ownedSlot = slot;
                continue;
            }
        }
        // This fills only a slot that is still empty; a pick already held by the row is not
        // replaced by the saved one.
        mSelectNewData_.try_emplace(slot, *stored);
    }
    // The save is written after the loop and only when an entry was dropped, so opening the window
    // normally writes nothing.
    if (gm && ownedSlot >= 0) {
        gm->mCustomGiftData_.erase(CustomGiftPicks::Key(mIndex_, ownedSlot));
        SaveCustomGiftData(*gm);
    }
    // Passing true draws the loaded picks without storing them straight back.
    RefreshUI(true);
}

void CustomGiftSAComponent::ShowBuy(bool enabled) {
    ScreenControls::SetShown(transform(), "Btn_Buy", enabled);
    ScreenControls::SetShown(transform(), "Btn_Buy_Dis", !enabled);
}

void CustomGiftSAComponent::RefreshUI(bool isInit) {
    // The flag makes repeated calls cheap. Confirming in the picker leads here twice, first by the
    // event and again when the picker is destroyed, and the second call ends on this line.
    if (!mIsNeedRefresh_) return;
    mIsNeedRefresh_ = false;
    const bool both = mSelectNewData_.size() >= 2;
    ShowBuy(both);
    // Picks are saved only as a pair. With one slot filled the pick stays in this row alone and is
    // lost when the row goes away.
    if (both && !isInit) Store();
    DrawSlots();
}

void CustomGiftSAComponent::Store() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // All entries are written before the single save, so the stored section never holds just one
    // half of a new pair.
    for (const auto& [slot, pick] : mSelectNewData_)
        gm->mCustomGiftData_.insert_or_assign(CustomGiftPicks::Key(mIndex_, slot), pick);
    SaveCustomGiftData(*gm);
}

void CustomGiftSAComponent::DrawSlots() {
    // Fewer than two slot views means the template was absent, and the indexing below would run
    // past the end.
    if (mItemButton_.size() < 2) return;
    for (int slot = 0; slot < 2; ++slot)
        if (auto& button = mItemButton_[static_cast<std::size_t>(slot)])
            if (auto* view = button->GetComponent<Item_SelectSAComponent>())
                view->InitUIInfo(Find(mSelectNewData_, slot), slot, this, false);
}

void CustomGiftSAComponent::Reload(int chargeType) {
    // A negative type reloads this row whatever its index; otherwise only the row whose product
    // was paid for goes on.
    if (chargeType >= 0 && chargeType != CustomGiftPicks::kFirstChargeType + mIndex_) return;
    // Nothing further down turns Buy on again, even when both picks are read back. That takes a
    // RefreshUI call with the refresh flag set.
    ShowBuy(false);
    GameManager* gm = LiveGameManager();
    for (int slot = 0; slot < 2; ++slot) {
        const NewComerSign* stored = gm ? Find(gm->mCustomGiftData_, CustomGiftPicks::Key(mIndex_, slot)) : nullptr;
        // The saved data decides here: a slot with no saved entry is emptied, which also discards
        // a pick that was never stored.
        if (stored)
            mSelectNewData_.insert_or_assign(slot, *stored);
        else
            mSelectNewData_.erase(slot);
    }
    DrawSlots();
}

void CustomGiftSAComponent::SetSelectNewData(const NewComerSign* pick, int slot) {
    if (!pick) return;
    // The pick is copied, so the caller's pointer need not outlive the call. Nothing is drawn or
    // saved until RefreshUI(false) sees the flag set here.
    mSelectNewData_.insert_or_assign(slot, *pick);
    mIsNeedRefresh_ = true;
}

// Returns false without paying when a slot is empty, when a pick is no longer offered or when
// there is no product. Otherwise the result is that of the payment call.
bool CustomGiftSAComponent::Buy() {
    if (mSelectNewData_.size() < 2) return false;
    GameManager* gm = LiveGameManager();
    bool strangers = false;
    for (auto it = mSelectNewData_.begin(); it != mSelectNewData_.end();) {
        // Slots count from 0 but group 0 is the diamonds, so slot 0 is checked against group 1 and
        // slot 1 against group 2.
        const auto group = mAllItemData_.find(it->first + 1);
        if (group != mAllItemData_.end() && CustomGiftPicks::IsCandidate(it->second, group->second)) {
            ++it;
            continue;
        }
        // A pick from an old save or another table no longer sells; it must be picked again.
        engine::Log::Warningf("CustomGift row {} slot {}: the pick {}/{} x{} is no candidate; nothing is paid", mIndex_,
                              it->first, it->second.mRewardTypeIndex_, it->second.mRewardDataIndex_,
                              it->second.mRewardCount_);
        if (gm) gm->mCustomGiftData_.erase(CustomGiftPicks::Key(mIndex_, it->first));
        // erase hands back the next entry; stepping the erased iterator instead would be undefined
        // behaviour.
        it = mSelectNewData_.erase(it);
        strangers = true;
    }
    if (strangers) {
        if (gm) SaveCustomGiftData(*gm);
        // The flag has to be set first or RefreshUI would return at once. With fewer than two
        // picks left, the refresh disables Buy and shows the emptied slot, and passing true stops
        // it from saving again.
        mIsNeedRefresh_ = true;
        RefreshUI(true);
        return false;
    }
    const auto product = OfferPayment::ProductOfType(CustomGiftPicks::kFirstChargeType + mIndex_);
    if (!product) return false;
    return OfferPayment::Pay(product->payID, CustomGiftPicks::Payload(mDiamond_, mSelectNewData_));
}

void CustomGiftSAComponent::OpenPicker(int slot) {
    // The destroy callback may run after this row is gone, so it holds a checked reference instead
    // of `this`.
    engine::Ref<CustomGiftSAComponent> self(this);
    OpenWindow<UI_OfferGift_Custom_Selected>(UI_OfferGift_Custom_Selected::kName, "PopUp",
                                             [&](UI_OfferGift_Custom_Selected& picker) {
                                                 picker.SetShowUIByIndex(slot, this);
                                                 picker.OnDestroyCallBack = [self] {
                                                     if (self) self->RefreshUI(false);
                                                 };
                                             });
}

void CustomGiftSAComponent::OnDestroy() {
    // The handler registered in Start captures `this`, so it must be removed before the row
    // disappears.
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

void Item_SelectSAComponent::InitUIInfo(const NewComerSign* pick, int slot, CustomGiftSAComponent* row, bool) {
    mParent_ = row;
    mItemIndex_ = slot;
    CustomGiftPicks::Draw(transform(), pick);
    // DrawSlots calls this on each redraw. The listener is added once and reads the parent and
    // slot when clicked, so later calls only update those two members. Adding it again would open
    // several pickers for one click.
    if (wired_) return;
    wired_ = true;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] {
            if (mParent_) mParent_->OpenPicker(mItemIndex_);
        });
}

// ---- UI_OfferGift_Custom ----

std::string UI_OfferGift_Custom::TimeText(std::int64_t seconds) {
    GameRunningData* model = LiveRunningData();
    // Clamping comes before the cast: negative seconds become 0, and a value too large for an int
    // stops at INT32_MAX instead of wrapping.
    return model ? model->GetTimeStr(static_cast<int>(std::clamp<std::int64_t>(seconds, 0, INT32_MAX))) : "";
}

void UI_OfferGift_Custom::Init() {
    // A canvas already at 30 or below keeps its order. One above is brought down to 30, and the
    // manager is then given 31, one step above this window.
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() > kMaxSortingOrder) {
        canvas->SetSortingOrder(kMaxSortingOrder);
        UI_Manager::ResetWindowsSortingOder(kMaxSortingOrder + 1);
    }
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { Close(true); });
    RegisterBackKey([this] { Leave(); });
    GameRunningData* model = LiveRunningData();
    // An end time of 0 stands for no countdown: Update then leaves the label alone and never
    // closes the window.
    mEndTime_ = model && model->mCustomGift_ ? model->mCustomGift_->endtime() : 0;
    ScreenControls::SetShown(CustomGift, false);
    ScreenControls::SetShown(Bg_Black, true);
    // The format is taken from the label now, because Update later overwrites that label with the
    // finished time text.
    mTimeStr_ = Localizer::Get(WidgetSupport::LabelFormat(Text_Chest_Activity.get()));
    if (CustomGift)
        for (int row = 0; row < 3; ++row) {
            engine::GameObject* copy = engine::Object::Instantiate(CustomGift.get(), CustomGift->transform()->parent());
            copy->SetActive(true);
            auto* component = copy->AddComponent<CustomGiftSAComponent>();
            // The index must be handed over right after the component is added, before its Start
            // needs it.
            component->InitInfoData(row);
            mList.emplace_back(component);
        }
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string& argument) {
                int payId = 0;
                const auto* end = argument.data() + argument.size();
                // The whole argument must parse as a number: an empty text or "12a" is ignored, so
                // no row is reloaded for it.
                if (argument.empty() || std::from_chars(argument.data(), end, payId).ptr != end) return;
                GameRunningData* m = LiveRunningData();
                // Without a model the type is -1, which Reload takes as a request to reload
                // regardless of the row.
                const int kind = m ? m->GetChargeInfoTypeFromPayId(payId) : -1;
                for (auto& row : mList)
                    if (row) row->Reload(kind);
            },
            "PaymentResultWithPayload");
}

void UI_OfferGift_Custom::Update() {
    UI_OfferGift_Custom_Generated::Update();
    if (mEndTime_ == 0) return;
    mTimeInterval += static_cast<float>(engine::Time::deltaTime());
    // Frame times are summed so that the clock and the layout are touched about once a second
    // rather than on each frame.
    if (mTimeInterval <= 1.0f) return;
    mTimeInterval = 0;
    const auto now = static_cast<std::int64_t>(ServerClock::GetTimeStamp(true));
    const std::int64_t left = static_cast<std::int64_t>(mEndTime_) - now;
    // Times are in milliseconds here. With less than one full second left the offer counts as
    // over; 61500 left is shown as 61 seconds.
    if (left < 1000) {
        // Setting the end time to 0 first makes later Update calls return early, so Leave isn't
        // called again while the window is closing.
        mEndTime_ = 0;
        Leave();
        return;
    }
    if (Text_Chest_Activity) Text_Chest_Activity->SetText(ScreenControls::FormatText(mTimeStr_, TimeText(left / 1000)));
    // The new time text can have a different width, so the layout is rebuilt at once instead of
    // being left at the old size.
    if (Bg_Black) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Bg_Black.get());
}

void UI_OfferGift_Custom::Leave() {
    CloseRefusingClicks();
}

// ---- the picker ----

void Item_SelectedSAComponent::InitUIInfo(const NewComerSign* pick, int slot, bool chosen,
                                          UI_OfferGift_Custom_Selected* picker) {
    mParent_ = picker;
    mIndex_ = slot;
    SetShowUIState(pick);
    SetIsChoose(chosen);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] {
            // A click on the slot already being edited is ignored, which avoids rebuilding its
            // candidate list for nothing.
            if (!mParent_ || mParent_->mIndex_ == mIndex_) return;
            // This slot lights its own box, while SetShowIndex only clears the box of the other
            // slot. Both calls are needed to move the highlight.
            SetIsChoose(true);
            mParent_->SetShowIndex(mIndex_);
        });
}

void Item_SelectedSAComponent::SetShowUIState(const NewComerSign* pick) {
    CustomGiftPicks::Draw(transform(), pick);
    // The picker reads this flag to decide whether Confirm can be shown, so it has to change
    // together with the drawing.
    mIsHaveData_ = pick != nullptr;
}

void Item_SelectedSAComponent::SetIsChoose(bool chosen) {
    ScreenControls::SetShown(transform(), "Img_Box", chosen);
}

void Mask_SelectedSAComponent::InitUIInfo(const NewComerSign& candidate, bool chosen,
                                          UI_OfferGift_Custom_Selected* picker) {
    // The cell keeps its own copy of the candidate, which RefreshMaskUIAndSelectUI passes on as
    // the pick when the cell is clicked.
    mData_ = candidate;
    mParent_ = picker;
    engine::Transform* root = transform();
    engine::Transform* plane = root->Find("Plane");
    const bool isPlane = candidate.mRewardTypeIndex_ == CustomGiftPicks::kPlaneTable;
    const auto planeData = isPlane ? PlaneOf(candidate.mRewardDataIndex_) : nullptr;
    if (plane) plane->gameObject()->SetActive(planeData != nullptr);
    // A plane unknown to the player model matches neither branch: its cell appears without a
    // picture but can still be clicked.
    if (planeData) {
        DrawPlaneArt(plane, *planeData);
    } else if (!isPlane) {
        if (auto item = ItemOf(candidate)) {
            // The count has to be set before the icon is created from this item, since ItemOf
            // leaves it out for these tables.
            if (candidate.mRewardTypeIndex_ != ItemTable::kItem) item->SetmCount_(candidate.mRewardCount_);
            if (engine::Component* icon = GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(item))) {
                // Kept so that OnDestroy can return exactly this object to the pool.
                icon_ = icon->gameObject();
                icon->transform()->SetParent(root->Find("Item_Choose"), false);
                icon->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
                icon->transform()->SetLocalScale(engine::Vector3::one());
                // The icon brings its own controls. Switching off their interaction and raycasts
                // lets clicks reach the button of the cell beneath.
                for (auto* selectable : icon_->GetComponentsInChildren<engine::Selectable>(true))
                    selectable->SetInteractable(false);
                for (auto* graphic : icon_->GetComponentsInChildren<engine::Graphic>(true))
                    graphic->SetRaycastTarget(false);
            }
        }
    }
    SetMaskUIShow(chosen);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] {
            // The mask marks the chosen candidate, so clicking the cell that already has it does
            // nothing.
            if (mParent_ && !MaskShown()) mParent_->RefreshMaskUIAndSelectUI(this);
        });
}

void Mask_SelectedSAComponent::SetMaskUIShow(bool shown) {
    ScreenControls::SetShown(transform(), "Img_mask", shown);
}

bool Mask_SelectedSAComponent::MaskShown() const {
    engine::Transform* mask = transform()->Find("Img_mask");
    // The mask object itself holds the chosen state, and there is no separate flag to keep in
    // step. A cell without a mask counts as not chosen.
    return mask && mask->gameObject()->activeSelf();
}

void Mask_SelectedSAComponent::OnDestroy() {
    // The pooled icon goes back before the cell takes it down.
    if (icon_) WidgetSupport::ReturnToPool(icon_.get());
    icon_ = nullptr;
}

void UI_OfferGift_Custom_Selected::Init() {
    // Both objects are only templates. They are hidden here, and their copies are switched on one
    // by one when the slots and the candidates are built.
    ScreenControls::SetShown(Item_Selected, false);
    ScreenControls::SetShown(Mask_Selected, false);
    if (Btn_Cancel) Btn_Cancel->onClick().AddListener([this] { Close(true); });
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([this] { Confirm(); });
    if (Btn_Next) Btn_Next->onClick().AddListener([this] { Next(); });
    RegisterBackKey([this] { Leave(); });
}

void UI_OfferGift_Custom_Selected::SetShowUIByIndex(int slot, CustomGiftSAComponent* row) {
    // The picker edits its own copies of the row's groups and picks, so cancelling leaves the row
    // as it was. Only Confirm writes back.
    mIndex_ = slot;
    mCostomGift = row;
    if (!row) return;
    mAllNewData_ = row->mAllItemData_;
    for (int s = 0; s < 2 && Item_Selected; ++s) {
        engine::GameObject* copy =
            engine::Object::Instantiate(Item_Selected.get(), Item_Selected->transform()->parent());
        copy->SetActive(true);
        auto* view = copy->AddComponent<Item_SelectedSAComponent>();
        const NewComerSign* pick = Find(row->mSelectNewData_, s);
        // The pointer leads into the row's map, so the pick is drawn at once and then copied
        // rather than kept.
        view->InitUIInfo(pick, s, s == slot, this);
        if (pick) mCurSelectNewData_.insert_or_assign(s, *pick);
        mItemSelect_.emplace_back(view);
    }
    // One button shows for each state: with no pick the disabled Confirm, with one pick Next, with
    // two picks Confirm.
    const std::size_t picks = row->mSelectNewData_.size();
    ScreenControls::SetShown(Btn_Confirm, picks >= 2);
    ScreenControls::SetShown(Btn_Confirm_Dis, picks == 0);
    ScreenControls::SetShown(Btn_Next, picks == 1);
    std::string title;
    std::string description;
    const NewComerSign* edited = Find(row->mSelectNewData_, slot);
    if (edited && CustomGiftPicks::Describe(*edited, title, description)) {
        ScreenControls::SetShown(Text_Title, true);
        if (Text_Title) Text_Title->SetText(title);
        if (Text_Desc) Text_Desc->SetText(description);
    } else {
        ShowNoPick();
    }
    ShowArrows();
    // This comes last because it may call RefreshUI, which needs the two slot views and can
    // replace the title and buttons set above.
    RefreshList(true);
}

void UI_OfferGift_Custom_Selected::ShowNoPick() {
    ScreenControls::SetShown(Text_Title, false);
    GameRunningData* model = LiveRunningData();
    // Only the description carries the hint text, and the title stays hidden until a pick can be
    // described.
    if (Text_Desc) Text_Desc->SetText(model ? model->GetShowText(kNoPickText) : std::string());
}

void UI_OfferGift_Custom_Selected::ShowArrows() {
    ScreenControls::SetShown(Arrow_L, mIndex_ == 0);
    ScreenControls::SetShown(Arrow_R, mIndex_ == 1);
}

void UI_OfferGift_Custom_Selected::SetShowIndex(int slot) {
    mIndex_ = slot;
    ShowArrows();
    if (mItemSelect_.size() == 2)
        if (auto& other = mItemSelect_[static_cast<std::size_t>(1 - slot)]) other->SetIsChoose(false);
    RefreshList(false);
}

void UI_OfferGift_Custom_Selected::RefreshList(bool) {
    // The old cells go immediately rather than at the end of the frame, so they are never laid out
    // beside the new ones. Their OnDestroy also returns the icons to the pool before new icons are
    // requested.
    for (auto& cell : mAllMaskSelect_)
        if (cell) engine::Object::DestroyImmediate(cell->gameObject());
    mAllMaskSelect_.clear();
    const auto group = mAllNewData_.find(mIndex_ + 1);
    if (group == mAllNewData_.end()) return;
    // This holds a copy of the pick, not a pointer into mCurSelectNewData_, because RefreshUI
    // writes to that map.
    std::optional<NewComerSign> matched;
    for (const NewComerSign& candidate : group->second) {
        if (candidate.mRewardTypeIndex_ == CustomGiftPicks::kPlaneTable) {
            bool owned = false;
            CustomGiftPicks::KnownPlane(candidate.mRewardDataIndex_, &owned);
            // An owned plane is not offered. KnownPlane also reports false for a plane it doesn't
            // know, so such a candidate stays in the list.
            if (owned) continue;
        }
        if (!Mask_Selected) break;
        engine::GameObject* copy =
            engine::Object::Instantiate(Mask_Selected.get(), Mask_Selected->transform()->parent());
        copy->SetActive(true);
        bool chosen = false;
        // Once a candidate has matched, the search stops for the rest, so at most one cell starts
        // out masked.
        if (!matched)
            for (const auto& [slot, pick] : mCurSelectNewData_)
                if (CustomGiftPicks::Same(candidate, pick)) {
                    chosen = true;
                    matched = pick;
                    break;
                }
        auto* cell = copy->AddComponent<Mask_SelectedSAComponent>();
        cell->InitUIInfo(candidate, chosen, this);
        mAllMaskSelect_.emplace_back(cell);
    }
    if (matched) {
        RefreshUI(&*matched);
    } else {
        RefreshUI(nullptr);
    }
}

void UI_OfferGift_Custom_Selected::RefreshUI(const NewComerSign* pick) {
    // Without a pick only the texts change; the stored picks, the slot views and the buttons stay
    // as they are.
    if (!pick) {
        ShowNoPick();
        return;
    }
    // The copy is made before the map is written, so the pick stays valid even if the caller's
    // pointer leads into data that changes here.
    const NewComerSign chosen = *pick;
    // Confirm sends picks back only when this is set. It is also set when the list merely finds an
    // existing pick again.
    mIsSelectNewItem_ = true;
    mCurSelectNewData_.insert_or_assign(mIndex_, chosen);
    // The slot view has to take the pick before the buttons are decided, because the check below
    // reads its mIsHaveData_.
    if (static_cast<std::size_t>(mIndex_) < mItemSelect_.size())
        if (auto& view = mItemSelect_[static_cast<std::size_t>(mIndex_)]) view->SetShowUIState(&chosen);
    std::string title;
    std::string description;
    if (CustomGiftPicks::Describe(chosen, title, description)) {
        ScreenControls::SetShown(Text_Title, true);
        if (Text_Title) Text_Title->SetText(title);
        if (Text_Desc) Text_Desc->SetText(description);
    }
    // The empty test matters: all_of is true for an empty list and would otherwise offer Confirm
    // with no slots. While a slot is missing, both the disabled Confirm and Next are shown.
    const bool all = !mItemSelect_.empty() && std::all_of(mItemSelect_.begin(), mItemSelect_.end(),
                                                          [](const auto& v) { return v && v->mIsHaveData_; });
    ScreenControls::SetShown(Btn_Confirm, all);
    ScreenControls::SetShown(Btn_Confirm_Dis, !all);
    ScreenControls::SetShown(Btn_Next, !all);
}

void UI_OfferGift_Custom_Selected::RefreshMaskUIAndSelectUI(Mask_SelectedSAComponent* cell) {
    if (!cell) return;
    // One pass masks the clicked cell and unmasks the others, so a single candidate stays marked.
    for (auto& other : mAllMaskSelect_)
        if (other) other->SetMaskUIShow(other.get() == cell);
    RefreshUI(&cell->mData_);
}

void UI_OfferGift_Custom_Selected::Next() {
    const int other = 1 - mIndex_;
    // The target slot is lit here, and SetShowIndex then clears the one being left, since for it
    // that is the other slot.
    if (static_cast<std::size_t>(other) < mItemSelect_.size())
        if (auto& view = mItemSelect_[static_cast<std::size_t>(other)]) view->SetIsChoose(true);
    SetShowIndex(other);
}

void UI_OfferGift_Custom_Selected::Confirm() {
    // The row can be gone by the time of the click, and then there is nobody to receive the picks.
    if (!mCostomGift) {
        Close(true);
        return;
    }
    // The picks must be handed over before the event is sent. SetSelectNewData raises the row's
    // refresh flag, and the event then makes that row draw and, with both slots filled, save them.
    if (!mCurSelectNewData_.empty() && mIsSelectNewItem_)
        for (const auto& [slot, pick] : mCurSelectNewData_) mCostomGift->SetSelectNewData(&pick, slot);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(std::to_string(mCostomGift->mIndex_), "RefreshItemDataShow");
    Close(true);
}

void UI_OfferGift_Custom_Selected::Leave() {
    CloseRefusingClicks();
}

void UI_OfferGift_Custom_Selected::OnDestroy() {
    // The cells are taken down while the window still exists, so each can return its pooled icon.
    // The base class cleans up only after that.
    for (auto& cell : mAllMaskSelect_)
        if (cell) engine::Object::DestroyImmediate(cell->gameObject());
    mAllMaskSelect_.clear();
    UI_OfferGift_Custom_Selected_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(CustomGiftSAComponent);
ENGINE_REGISTER_TYPE(Item_SelectSAComponent);
ENGINE_REGISTER_TYPE(UI_OfferGift_Custom);
ENGINE_REGISTER_TYPE(Item_SelectedSAComponent);
ENGINE_REGISTER_TYPE(Mask_SelectedSAComponent);
ENGINE_REGISTER_TYPE(UI_OfferGift_Custom_Selected);

}  // namespace game
