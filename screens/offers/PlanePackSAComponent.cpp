/*
 * Dresses a plane pack's shop entry for its product and sells it on a click. The product must be
 * handed over before Start, which picks the pictures by charge type, fills the reward cells and
 * texts, and wires the buy button. After that only the prices change: a refresh event calls
 * ShowPrices again until OnDestroy cancels the registration.
 */
#include "screens/offers/PlanePackSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/offers/BuyPlanePack.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/PackChildren.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/BackKeyControl.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/ScrollRectScaleCenter.h"

namespace game {

namespace {

// A path missing from the layout is skipped, so one list of paths can serve entries that lack some
// pictures.
void Show(engine::Transform* root, const char* path, bool shown) {
    if (engine::GameObject* o = PackChildren::Child(root, path)) o->SetActive(shown);
}

}  // namespace

void PlanePackSAComponent::Start() {
    if (!mChargeInfo) return;
    GameManager* gm = LiveGameManager();
    // Without running data the type is -1, which matches none of the kinds below.
    const int type =
        gm && gm->GetRunningData() ? gm->GetRunningData()->GetChargeInfoTypeFromPayId(mChargeInfo->payID) : -1;
    engine::Transform* root = transform();
    // Type 38 shows the Dark picture, Bg_PlanePack2, Bg_PackItem2 and Img_PlanePack_Offer_1. Type
    // -1 hides all three fighter pictures but still shows Img_PlanePack_Offer_1, which is off only
    // for 82.
    Show(root, "Img_FightShow_Grey", type == 34);
    Show(root, "Img_FightShow_Dark", type == 38);
    Show(root, "Img_FightShow_Light", type == 82);
    Show(root, "Bg_PlanePack2", type == 38);
    Show(root, "Bg_PlanePack3", type == 82);
    Show(root, "Content/PlanePack_ItemSAComponent/Bg_PackItem2", type == 38);
    Show(root, "Content/PlanePack_ItemSAComponent/Bg_PackItem3", type == 82);
    Show(root, "Img_PlanePack_Offer_1", type != 82);
    Show(root, "Img_PlanePack_Offer_New", type == 82);
    if (auto* title = ScreenControls::Find<engine::Text>(root, "Text_Title")) title->SetText(mChargeInfo->name());
    ShowPrices();
    const auto& rewards = mChargeInfo->rewards;
    GiftStrip::FillCopies(PackChildren::Child(root, "Content/PlanePack_ItemSAComponent"), nullptr, rewards,
                          GiftItemCell::CountRule::OrdinaryAboveOne, true);
    mDescription = GiftStrip::DescribeCounted(rewards, ", ");
    if (auto* desc = ScreenControls::Find<engine::Text>(root, "Text_PlanePack_Desc")) desc->SetText(mDescription);
    if (auto* buy = ScreenControls::Find<engine::Button>(root, "Bg_PlanePack"))
        buy->onClick().AddListener([this] { BuyPlanePack(mChargeInfo.get()); });
    // The callback captures this, so the registration under this game object must not outlive the
    // entry; OnDestroy removes it.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { ShowPrices(); },
            RefreshGroups::kNimboSdk_RefreshChargePriceInfo);
}

// If PriceGroup is missing or is no RectTransform, the prices are still passed on, but without a
// group to lay out again.
void PlanePackSAComponent::ShowPrices() {
    engine::Transform* root = transform();
    engine::Transform* group = root->Find("PriceGroup");
    OfferPayment::ShowPrices(mChargeInfo.get(), ScreenControls::Find<engine::Text>(root, "PriceGroup/Text_Price"),
                             ScreenControls::Find<engine::Text>(root, "PriceGroup/Text_Origin"),
                             group ? dynamic_cast<engine::RectTransform*>(group) : nullptr);
}

void PlanePackSAComponent::OnDestroy() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(PlanePackSAComponent);

}  // namespace game
