/*
 * Fills a scroll list with one row per purchasable product by copying a hidden template. LoadUI
 * clears the old rows and builds all of them again, in a fixed order of product kinds with the
 * server's gift packs in between. A payment payload triggers the same rebuild, with the scroll
 * position carried across it. Each row handles its own purchase through its Buy method.
 */
#include "screens/offers/UI_AllBilling_iOS.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataTables.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlaneItemData.h"
#include "model/items/TableLinks.h"
#include "model/links/BaseItemView.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/List_ItemSAComponent.h"
#include "screens/offers/OfferPayment.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

namespace {

// Key that LoadUI looks for in mAllPlaneDataDic_ before it lists kind 82.
constexpr int kLightWingRow = 11;

// LoadUI tells the template from the rows by this name alone, so a sibling that must survive a
// rebuild needs exactly this name.
constexpr const char* kTemplateName = "test1";

}  // namespace

void UI_AllBilling_iOS::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Close(true); });
    ListenForPaymentPayloads();
    LoadUI();
}

// Returns null when there is no template, so callers test the result before filling the row.
List_ItemSAComponent* UI_AllBilling_iOS::NewRow() {
    if (!List_Item) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(List_Item.get(), List_Item->transform()->parent());
    auto* row = copy->AddComponent<List_ItemSAComponent>();
    if (auto* buy = ScreenControls::Find<engine::Button>(copy->transform(), "Btn_Buy")) {
        // The listener holds a Ref and tests it, as a rebuild can destroy the row.
        engine::Ref<List_ItemSAComponent> ref(row);
        buy->onClick().AddListener([ref] {
            if (ref) ref->Buy();
        });
    }
    // LoadUI switched the template off, and the copy starts out the same way.
    copy->SetActive(true);
    mRows.emplace_back(row);
    return row;
}

void UI_AllBilling_iOS::LoadUI() {
    if (!List_Item) return;
    List_Item->SetActive(false);
    List_Item->SetName(kTemplateName);
    engine::Transform* parent = List_Item->transform()->parent();
    // Runs backwards because DestroyImmediate removes a child at once and shifts the indexes after
    // it. Without a parent the loop starts at -1 and does nothing.
    for (int i = parent ? parent->childCount() - 1 : -1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (child->name() != kTemplateName) engine::Object::DestroyImmediate(child);
    }
    mRows.clear();
    // Both ends are included: kinds(50, 59) makes ten rows, kinds(0, 0) makes one. The order of
    // the calls below is the order in which rows are created.
    const auto kinds = [this](int from, int to) {
        for (int k = from; k <= to; ++k)
            if (auto* row = NewRow()) row->init(k);
    };
    kinds(50, 59);
    kinds(60, 65);
    kinds(0, 0);
    kinds(24, 24);
    kinds(1, 1);
    kinds(66, 70);
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (const DailyGifts* daily = model ? GiftPacks::GetDailyGifts(*model) : nullptr) {
        // Pairs each pack with its presence flag, so packs the server did not send get no row. The
        // charge type comes from the pack's pay id.
        const std::pair<bool, const KAC*> packs[] = {{daily->has_giftpack1(), &daily->giftpack1()},
                                                     {daily->has_giftpack2(), &daily->giftpack2()},
                                                     {daily->has_giftpack3(), &daily->giftpack3()},
                                                     {daily->has_giftpack4(), &daily->giftpack4()},
                                                     {daily->has_giftpack5(), &daily->giftpack5()}};
        for (const auto& [present, pack] : packs)
            if (present)
                if (auto* row = NewRow())
                    row->InitWithData(*pack, model->GetChargeInfoTypeFromPayId(static_cast<int>(pack->payid())));
    }
    kinds(76, 79);
    if (model && model->mAllPlaneDataDic_.count(kLightWingRow)) kinds(82, 82);
    // Listed only while not yet bought, under the fixed type 81; the pack fetched with true
    // further down has no such condition and uses type 94.
    if (gm && !gm->mIsBoughtSuperValue)
        if (const KAC* pack = model ? GiftPacks::GetSuperValueGift(*model, false) : nullptr)
            if (auto* row = NewRow()) row->InitWithData(*pack, 81);
    kinds(85, 89);
    kinds(80, 80);
    kinds(90, 91);
    if (const KAC* small = model ? GiftPacks::GetSuperValueGift(*model, true) : nullptr)
        if (auto* row = NewRow()) row->InitWithData(*small, 94);
}

void UI_AllBilling_iOS::OnPaymentPayload(const std::string& argument) {
    // Read before the rebuild destroys the rows. The position is a fraction of the scroll range,
    // so 0.5 stays halfway even if the number of rows changes.
    if (mScrollRect) v = mScrollRect->verticalNormalizedPosition();
    LoadUI();
    if (mScrollRect) mScrollRect->SetVerticalNormalizedPosition(v);
    const int payId = OfferPayment::PayIdOf(argument);
    // These two pay ids end the window; after others it stays open with the new rows.
    if (payId == 86 || payId == 87) Close(true);
}

ENGINE_REGISTER_TYPE(UI_AllBilling_iOS);

}  // namespace game
