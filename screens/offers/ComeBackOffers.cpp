/*
 * Runs the offers for returning players: a free gift of diamonds and keys, a free plane of choice,
 * the gold-fighter pack and the three legend packs. The two free dialogs change the player's data
 * themselves, with claimed_ set so that they give once, and then close. The paid ones look up a
 * product by its charge type, build the payment items and hand them to OfferPayment::Pay; they
 * store no reward here. Plane buttons report an index to OnPlaneItemSelected, which redraws the
 * details and starts the model load. Legend rows call back to their window, which owns one info
 * panel for all of them.
 */
#include "screens/offers/ComeBackOffers.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/links/BaseItemView.h"
#include "model/links/IUI_GetNewPlane.h"
#include "model/links/ItemDataView.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Toggle.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Window.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int kDiamondRow = 5;
constexpr int kKeyEpicRow = 8;
constexpr int kStageSkillTable = 15;
constexpr int kGoldFighterPack = 60;
constexpr int kMaxSortingOrder = 50;

// Passing false drops the old world placement; position and scale are then reset, so a clone or a
// pooled icon sits at its parent's origin at normal size.
void PlaceAtZero(engine::Transform* t, engine::Transform* parent) {
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
}

}  // namespace

// ---- chest keys ----

void UI_ComeBack_ChestKey::Init() {
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Claim(); });
}

void UI_ComeBack_ChestKey::Claim() {
    // A second click can arrive before the dialog is gone; the flag is set ahead of the grant, so
    // the gift is given once.
    if (claimed_) return;
    claimed_ = true;
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (model) {
        // Stored and saved before the dialog shows it, so a dialog that fails to open loses nothing.
        gm->GrantItems({model->CreateBaseItem(ItemTable::kItem, kDiamondRow, 1000, 1, 0),
                        model->CreateBaseItem(ItemTable::kItem, kKeyEpicRow, 10, 1, 0)},
                       "gem_ComeBack", false);
        // The 1000 repeats the diamond amount of the grant above; change both together.
        gm->GoodsChangeByTypeDoDot(kDiamondRow, "comeback_ChestKey", 1000, true);
    }
    Close(true);
}

// ---- the plane gift ----

void Btn_PlaneItem_ComeBackSAComponent::InitWithData(const std::shared_ptr<PlayerPlaneData>& plane,
                                                     std::function<void(int)> action) {
    // Only stores the two values; Start reads them, so this has to run right after the component
    // is added.
    mPlaneData = plane;
    selectedAction = std::move(action);
}

void Btn_PlaneItem_ComeBackSAComponent::Start() {
    if (!mPlaneData) return;
    if (auto* toggle = GetComponent<engine::Toggle>())
        toggle->onValueChanged().AddListener([this](bool on) {
            // The plane's own data index is sent, which is the key OnPlaneItemSelected looks up.
            if (on && selectedAction && mPlaneData) selectedAction(mPlaneData->mDataIndex_);
        });
    engine::Transform* root = transform();
    mPlaneData->GetQualityBgImg(WidgetSupport::IntoImage(ScreenControls::Find<engine::Image>(root, "Img_QualityBg")));
    mPlaneData->GetQualityIcon(WidgetSupport::IntoImage(ScreenControls::Find<engine::Image>(root, "Img_Quality")));
    mPlaneData->GetUnLockedIcon(WidgetSupport::IntoImage(ScreenControls::Find<engine::Image>(root, "Img_Plane"),
                                                         [](engine::Image& image) { image.SetNativeSize(); }));
}

// Builds one button for each plane on offer and shows the first one at once, so that a plane is
// already chosen when the player presses the buy button.
void UI_ComeBack_Fighter::Init() {
    HangarStage::CapSortingOrder(gameObject(), kMaxSortingOrder);
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Claim(); });
    mStage.Open();
    // Empties the show slot, so that no model left there stands beside the one loaded for this
    // dialog.
    HangarStage::DestroyChildren(mStage.mPlaneObj_Show.get());
    GameRunningData* model = LiveRunningData();
    // The map is a copy but its pointers are shared with the model, so the mark set in Claim lands
    // on the player's own plane.
    if (model) mAllPlaneDataDic = {model->mAllPlaneDataDic_.begin(), model->mAllPlaneDataDic_.end()};
    engine::GameObject* button = Btn_PlaneItem_ComeBack.get();
    // The laid-out button serves only as the template; the copies are switched on one by one.
    if (button) button->SetActive(false);
    bool first = true;
    // Planes the player already has get no button. With 2 and 4 owned, buttons appear for 3 and 5,
    // and 3 is shown first.
    for (const int index : {2, 3, 4, 5}) {
        const auto it = mAllPlaneDataDic.find(index);
        if (it == mAllPlaneDataDic.end() || !it->second || it->second->mGotTag_ || !button) continue;
        engine::GameObject* copy = engine::Object::Instantiate(button, button->transform()->parent());
        copy->SetActive(true);
        auto* item = copy->AddComponent<Btn_PlaneItem_ComeBackSAComponent>();
        item->InitWithData(it->second, [this](int selected) { OnPlaneItemSelected(selected); });
        mButtons.emplace_back(item);
        if (first) {
            mSelectedIndex = -1;  // so the first plane is drawn
            OnPlaneItemSelected(index);
        }
        first = false;
    }
    // The first plane was already selected in the loop, so its toggle is turned on without a
    // notification that would report it again.
    if (!mButtons.empty())
        if (auto* toggle = mButtons.front()->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(true);
}

void UI_ComeBack_Fighter::OnPlaneItemSelected(int index) {
    const auto it = mAllPlaneDataDic.find(index);
    // An unknown plane or the one already shown is ignored, which spares a redraw and a model
    // load.
    if (it == mAllPlaneDataDic.end() || !it->second || index == mSelectedIndex) return;
    mSelectedIndex = index;
    const PlayerPlaneData& plane = *it->second;
    if (Text_Name) Text_Name->SetText(plane.mName_());
    if (Text_Hp) Text_Hp->SetText(std::to_string(plane.GetHpValue()));
    if (Text_Atk) Text_Atk->SetText(std::to_string(plane.GetAtkValue()));
    const bool skills = !plane.mSkillList_.empty();
    ScreenControls::SetShown(Bg_Skill, skills);
    if (skills) {
        if (Text_SkillDesc) Text_SkillDesc->SetText(plane.mDescription_());
        // Only the first skill of the list has its icon shown.
        if (auto skill = BaseItemData::CreateBaseItem<StageSkill>(kStageSkillTable, plane.mSkillList_.front()))
            if (Img_SkillIcon) skill->GetIcon(WidgetSupport::IntoImage(Img_SkillIcon.get()));
    }
    // The texts above change at once; the model follows when its load completes.
    StartCoroutine(RefreshPlaneModel(plane.mModelPath_));
}

// The key is taken by value because the coroutine may still need it after the caller's string is
// gone.
engine::Routine UI_ComeBack_Fighter::RefreshPlaneModel(std::string key) {
    if (key.empty()) {
        if (mPlaneModel_) engine::Object::Destroy(mPlaneModel_.get());
        co_return;
    }
    // Two planes of one model: the model shown is already the right one.
    if (key == mPlaneModelPath_) co_return;
    // Recorded before the load ends, so choosing another plane with the same model meanwhile
    // starts no second load.
    mPlaneModelPath_ = key;
    // The load can finish after the window has gone. The captured Ref lets the callback notice
    // this, which a bare this could not.
    engine::Ref<UI_ComeBack_Fighter> self(this);
    const auto place = [self](engine::GameObject& prefab) {
        // The old model stays until its successor has arrived.
        if (!self || !self->mStage.mPlaneObj_Show) return;
        if (self->mPlaneModel_) engine::Object::Destroy(self->mPlaneModel_.get());
        self->mPlaneModel_ = HangarStage::PlaceModel(prefab, self->mStage.mPlaneObj_Show->transform(), true);
        HangarStage::PlayShowIdle(self->mPlaneModel_.get());
    };
    co_await HangarStage::LoadModel(key, place);
}

void UI_ComeBack_Fighter::Claim() {
    if (claimed_) return;
    const auto it = mAllPlaneDataDic.find(mSelectedIndex);
    // Returns before claimed_ is set, so a press that finds no plane leaves the button usable.
    if (it == mAllPlaneDataDic.end() || !it->second) return;
    claimed_ = true;
    // Marked before the save below, so that the saved plane data includes the new plane.
    it->second->mGotTag_ = true;
    if (GameManager* gm = LiveGameManager()) {
        gm->SaveSection("SavePlaneData", gm->mArchiveData_.get(), true, false);
        gm->Sync();
    }
    mStage.Close();
    HangarStage::DestroyChildren(mStage.mPlaneObj_Show.get());
    // Opened before Close, while this window's map still holds the plane being passed.
    IUI_GetNewPlane::Open(*it->second);
    Close(true);
}

// ---- the gold-fighter pack ----

void UI_ComeBack_GlodFighter::Init() {
    // The close button, the back key and a click on the panel share this one way out.
    const auto leave = [this] { Leave(); };
    if (Btn_Close) Btn_Close->onClick().AddListener(leave);
    RegisterBackKey(leave);
    if (Panel) Panel->OnClick = [leave](engine::PointerEventData&) { leave(); };
    mChargeInfo = OfferPayment::ProductOfType(kGoldFighterPack);
    // The reward cell is a template, hidden before the product check; without a product the dialog
    // shows no reward and can only be left.
    ScreenControls::SetShown(ComeBack_GlodFighter_ItemSAComponent, false);
    if (!mChargeInfo) return;
    if (Btn_Buy)
        Btn_Buy->onClick().AddListener([this] {
            // The payment items are built afresh at each click from the product's reward list.
            if (mChargeInfo)
                OfferPayment::Pay(mChargeInfo->payID, BackEnd::ConstructNewPaymentItems(mChargeInfo->rewards));
        });
    if (Text_OriginalPrice) Text_OriginalPrice->SetText(mChargeInfo->price_origin);
    if (Text_Price) Text_Price->SetText(mChargeInfo->price_real);
    GiftStrip::FillCopies(ComeBack_GlodFighter_ItemSAComponent.get(), nullptr, mChargeInfo->rewards,
                          GiftItemCell::CountRule::OrdinaryAboveOne, true);
    if (Text_Desc_1) Text_Desc_1->SetText(GiftStrip::DescribeCounted(mChargeInfo->rewards, ","));
}

void UI_ComeBack_GlodFighter::Leave() {
    // Leaving may take a while, so further clicks are refused to keep it from starting twice.
    if (Btn_Close) Btn_Close->SetInteractable(false);
    RefuseClicksUntilDestroyed();
    // With a UI_Window on the object, its run-out action takes over; otherwise the dialog closes
    // directly.
    if (auto* window = GetComponent<UI_Window>())
        window->RunOutAction();
    else
        Close(true);
}

// ---- the legend packs ----

void Legend_GiftSAComponent::CheckName(int chargeType) {
    // Finds the normal product whose name a come-back pack borrows: 64 gives 46, 65 gives 47, and
    // anything else, such as 63, gives 45.
    const int normal = chargeType == 64 ? 46 : chargeType == 65 ? 47 : 45;
    const auto product = OfferPayment::ProductOfType(normal);
    if (auto* name = ScreenControls::Find<engine::Text>(transform(), "Text_Name"); name && product)
        name->SetText(product->name());
}

// Fills one row for its product. Two buy buttons exist in the layout: the plain one with a single
// price, and the come-back one with the original price beside the real one; just one is shown and
// wired.
void Legend_GiftSAComponent::InitWith(int chargeType, int box, UI_OfferGift_LegendReappear* window, bool comeBack) {
    engine::Transform* root = transform();
    mFatherWindow_ = window;
    mProduct = OfferPayment::ProductOfType(chargeType);
    // Boxes count from 0 but the images from 1, so box 2 shows Img_Box3 and hides the other two.
    for (int i = 0; i < 3; ++i) ScreenControls::SetShown(root, fmt::format("Img_Box{}", i + 1), i == box);
    // Without a product the reward list is empty, so the row gets no cells and Buy returns false.
    mRewardsList_ = mProduct ? mProduct->rewards : std::vector<std::shared_ptr<BaseItemData>>{};
    auto* buy = ScreenControls::Find<engine::Button>(root, "Btn_Buy");
    auto* buyOffer = ScreenControls::Find<engine::Button>(root, "Btn_BuyOffer");
    WidgetSupport::SetActive(buy, !comeBack);
    WidgetSupport::SetActive(buyOffer, comeBack);
    if (comeBack) {
        CheckName(chargeType);
        if (mProduct) {
            WidgetSupport::SetText(ScreenControls::Find<engine::Text>(root, "Btn_BuyOffer/Text_OriginalPrice"),
                                   mProduct->price_origin);
            WidgetSupport::SetText(ScreenControls::Find<engine::Text>(root, "Btn_BuyOffer/Price"),
                                   mProduct->price_real);
        }
    } else if (mProduct) {
        WidgetSupport::SetText(ScreenControls::Find<engine::Text>(root, "Text_Name"), mProduct->name());
        WidgetSupport::SetText(ScreenControls::Find<engine::Text>(root, "Btn_Buy/Text_Price"), mProduct->price_real);
    }
    if (engine::Button* active = comeBack ? buyOffer : buy) active->onClick().AddListener([this] { Buy(); });
    if (auto* info = ScreenControls::Find<engine::Button>(root, "Btn_Info"))
        info->onClick().AddListener([this] {
            // The window gets a pointer to this row's own list and the row itself as the anchor
            // for the popup.
            if (mFatherWindow_) mFatherWindow_->ShowRewardsInfoPanel(&mRewardsList_, transform());
        });
    engine::Transform* cellTemplate = root->Find("Cells/Legend_Equip");
    if (!cellTemplate) return;
    mList_.clear();
    for (const auto& reward : mRewardsList_) {
        // Other kinds of reward get no cell, yet they stay in mRewardsList_, so the info panel
        // still lists them.
        if (!reward || reward->mBaseItemType_ != BaseItemType::eItem) continue;
        // The first item takes the template cell itself and later ones take clones, so three items
        // need two clones.
        engine::GameObject* cell =
            mList_.empty() ? cellTemplate->gameObject() : engine::Object::Instantiate(cellTemplate->gameObject());
        if (!mList_.empty()) PlaceAtZero(cell->transform(), cellTemplate->parent());
        mList_.emplace_back(cell);
        const auto item = std::dynamic_pointer_cast<ItemData>(reward);
        if (ItemNormal* icon = item ? ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(item)) : nullptr) {
            // The cell writes the count in its own Text_Num, so the icon's count is turned off,
            // and the icon takes no clicks.
            icon->SetCountShow(false);
            icon->SetClickEnable(false);
            icon->SetRaycastTarget(false);
            PlaceAtZero(icon->transform(), cell->transform()->Find("Equip_Pos"));
            // Remembered so that OnDestroy can return the icon to its pool.
            mItemList_.emplace_back(icon->gameObject());
        }
        WidgetSupport::SetText(ScreenControls::Find<engine::Text>(cell->transform(), "Text_Num"),
                               fmt::format("x{}", reward->mCount_()));
    }
}

bool Legend_GiftSAComponent::Buy() {
    if (!mProduct) return false;
    PaymentItems payload = BackEnd::NewPaymentItems();
    // The list is a member reused between presses; clearing it keeps the pieces of an earlier
    // attempt out of this payment.
    buyUseTempList.clear();
    for (const auto& reward : mRewardsList_) {
        auto* item = dynamic_cast<ItemData*>(reward.get());
        if (!item || reward->mBaseItemType_ != BaseItemType::eItem) continue;
        // One draw is made per unit: a count of 3 draws three times and adds at most three pieces,
        // since only the first entry of each draw is taken and an empty or non-equipment draw adds
        // none.
        for (int i = 0; i < reward->mCount_(); ++i) {
            const auto& drawn = item->GetNewRandomList();
            if (drawn.empty()) continue;
            if (auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(drawn.front()))
                buyUseTempList.push_back(std::move(piece));
        }
    }
    for (const EquipmentItem& e : BackEnd::ConvertFrom(buyUseTempList)) *payload.add_equipments() = e;
    return OfferPayment::Pay(mProduct->payID, payload);
}

// The icons came from a pool, so they are handed back before the row goes; those already gone are
// skipped.
void Legend_GiftSAComponent::OnDestroy() {
    for (auto& icon : mItemList_)
        if (icon) WidgetSupport::ReturnToPool(icon.get());
    mItemList_.clear();
}

// Reads mComeBackTag throughout, so SetComeBackTag has to be called before this. The tag swaps
// products 45, 46 and 47 for 63, 64 and 65.
void UI_OfferGift_LegendReappear::Init() {
    InitItem(mComeBackTag ? 64 : 46, 1);
    InitItem(mComeBackTag ? 65 : 47, 2);
    // Box 0 comes last because it fills the template row itself; the two rows above must be cloned
    // while the template is still unfilled.
    InitItem(mComeBackTag ? 63 : 45, 0);
    ScreenControls::SetShown(Img_Offer, mComeBackTag);
    ScreenControls::SetShown(Panel_Info, false);
    mRewardsInfoTextsList_.clear();
    // The laid-out text is the first line of the info list and the source from which further lines
    // are cloned.
    if (Text_Info) mRewardsInfoTextsList_.emplace_back(Text_Info.get());
    const auto leave = [this] { Close(true); };
    if (Btn_Close) Btn_Close->onClick().AddListener(leave);
    RegisterBackKey(leave);
    if (Panel_Info) Panel_Info->OnClick = [this](engine::PointerEventData&) { HideInfo(); };
}

void UI_OfferGift_LegendReappear::InitItem(int chargeType, int box) {
    if (!Legend_Gift) return;
    engine::GameObject* row = Legend_Gift.get();
    if (box != 0) {
        row = engine::Object::Instantiate(Legend_Gift.get());
        PlaceAtZero(row->transform(), Legend_Gift->transform()->parent());
    } else {
        // Though filled last, the template row is moved to the front of its siblings, ahead of the
        // two clones.
        row->transform()->SetSiblingIndex(0);
    }
    auto* component = row->GetComponent<Legend_GiftSAComponent>();
    // The row's component is added here if the layout does not already carry it.
    if (!component) component = row->AddComponent<Legend_GiftSAComponent>();
    component->InitWith(chargeType, box, this, mComeBackTag);
    mRows.emplace_back(component);
}

void UI_OfferGift_LegendReappear::ShowRewardsInfoPanel(const std::vector<std::shared_ptr<BaseItemData>>* rewards,
                                                       engine::Transform* anchor) {
    if (!rewards || mRewardsInfoTextsList_.empty()) return;
    engine::Text* line = mRewardsInfoTextsList_.front().get();
    // Lines are added but not removed: with one line and four rewards, three clones are made, and
    // a later row with two rewards reuses the first two lines.
    while (line && mRewardsInfoTextsList_.size() < rewards->size()) {
        engine::GameObject* copy = engine::Object::Instantiate(line->gameObject());
        PlaceAtZero(copy->transform(), line->transform()->parent());
        mRewardsInfoTextsList_.emplace_back(copy->GetComponent<engine::Text>());
    }
    for (std::size_t i = 0; i < mRewardsInfoTextsList_.size(); ++i) {
        engine::Text* text = mRewardsInfoTextsList_[i].get();
        if (!text) continue;
        // Surplus lines and lines for null rewards are hidden, so no text from another row's list
        // remains visible.
        const bool shown = i < rewards->size() && (*rewards)[i];
        text->gameObject()->SetActive(shown);
        if (shown) text->SetText(fmt::format("{} x{}", (*rewards)[i]->mName_(), (*rewards)[i]->mCount_()));
    }
    if (anchor && Popup_Info) {
        // The single popup is moved under the row that asked, so it opens at that row.
        Popup_Info->SetParent(anchor, false);
        Popup_Info->SetLocalPosition({0, 0, 0});
    }
    if (Popup_Info) Popup_Info->gameObject()->SetActive(true);
    ScreenControls::SetShown(Panel_Info, true);
}

void UI_OfferGift_LegendReappear::HideInfo() {
    ScreenControls::SetShown(Panel_Info, false);
    if (Popup_Info) Popup_Info->gameObject()->SetActive(false);
}

ENGINE_REGISTER_TYPE(UI_ComeBack_ChestKey);
ENGINE_REGISTER_TYPE(Btn_PlaneItem_ComeBackSAComponent);
ENGINE_REGISTER_TYPE(UI_ComeBack_Fighter);
ENGINE_REGISTER_TYPE(UI_ComeBack_GlodFighter);
ENGINE_REGISTER_TYPE(Legend_GiftSAComponent);
ENGINE_REGISTER_TYPE(UI_OfferGift_LegendReappear);

}  // namespace game
