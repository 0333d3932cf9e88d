#pragma once

#include "ui_holders/UI_ComeBack_ChestKey_Generated.h"
#include "ui_holders/UI_ComeBack_Fighter_Generated.h"
#include "ui_holders/UI_ComeBack_GlodFighter_Generated.h"
#include "ui_holders/UI_OfferGift_LegendReappear_Generated.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/hangar/HangarStage.h"
#include "screens/links/OfferWindows.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseEquipmentData;
class BaseItemData;
class ChargePointInfo;
class PlayerPlaneData;
class UI_OfferGift_LegendReappear;

// The returning player's free diamonds and legend keys.
class UI_ComeBack_ChestKey : public UI_ComeBack_ChestKey_Generated {
public:
    static constexpr const char* kName = "UI_ComeBack_ChestKey";
    void Init() override;
    // Grants the gift (stored and saved before the dialog shows it) and closes.
    void Claim();
    static void Reflect(engine::TypeBuilder<UI_ComeBack_ChestKey>& t) { t.Base<UI_WindowBase>(); }

private:
    bool claimed_ = false;
};

// A plane button of the plane gift.
class Btn_PlaneItem_ComeBackSAComponent : public engine::Behaviour {
public:
    std::shared_ptr<PlayerPlaneData> mPlaneData;
    std::function<void(int)> selectedAction;

    void InitWithData(const std::shared_ptr<PlayerPlaneData>& plane, std::function<void(int)> action);
    static void Reflect(engine::TypeBuilder<Btn_PlaneItem_ComeBackSAComponent>&) {}

protected:
    void Start() override;
};

// The returning player's free plane of choice, shown turning on the hangar's stage.
class UI_ComeBack_Fighter : public UI_ComeBack_Fighter_Generated {
public:
    static constexpr const char* kName = "UI_ComeBack_Fighter";

    int mSelectedIndex = 0;
    std::map<int, std::shared_ptr<PlayerPlaneData>> mAllPlaneDataDic;
    HangarStage mStage;
    engine::Ref<engine::GameObject> mPlaneModel_;
    std::string mPlaneModelPath_;
    std::vector<engine::Ref<Btn_PlaneItem_ComeBackSAComponent>> mButtons;

    void Init() override;
    void OnPlaneItemSelected(int index);
    engine::Routine RefreshPlaneModel(std::string key);
    void Claim();

    static void Reflect(engine::TypeBuilder<UI_ComeBack_Fighter>& t) { t.Base<UI_WindowBase>(); }

private:
    bool claimed_ = false;
};

// The come-back gold-fighter pack (product 60); the controller closes it after the purchase.
class UI_ComeBack_GlodFighter : public UI_ComeBack_GlodFighter_Generated {
public:
    static constexpr const char* kName = "UI_ComeBack_GlodFighter";
    std::shared_ptr<ChargePointInfo> mChargeInfo;

    void Init() override;
    void Leave();
    static void Reflect(engine::TypeBuilder<UI_ComeBack_GlodFighter>& t) { t.Base<UI_WindowBase>(); }
};

// One legend pack row: the equipment it draws, its price pair, the buy.
class Legend_GiftSAComponent : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> mList_;
    std::vector<std::shared_ptr<BaseItemData>> mRewardsList_;
    engine::Ref<UI_OfferGift_LegendReappear> mFatherWindow_;
    std::vector<engine::Ref<engine::GameObject>> mItemList_;
    std::vector<std::shared_ptr<BaseEquipmentData>> buyUseTempList;
    std::shared_ptr<ChargePointInfo> mProduct;

    void InitWith(int chargeType, int box, UI_OfferGift_LegendReappear* window, bool comeBack);
    void CheckName(int chargeType);
    // Draws the pack's equipment afresh and pays it; false when nothing went to the store.
    bool Buy();

    static void Reflect(engine::TypeBuilder<Legend_GiftSAComponent>&) {}

protected:
    void OnDestroy() override;
};

// The three legend packs, at their normal price or, with the come-back tag, as the come-back products.
class UI_OfferGift_LegendReappear : public UI_OfferGift_LegendReappear_Generated, public IComeBackOffer {
public:
    static constexpr const char* kName = "UI_OfferGift_LegendReappear";

    bool mComeBackTag = false;
    std::vector<engine::Ref<engine::Text>> mRewardsInfoTextsList_;
    std::vector<engine::Ref<Legend_GiftSAComponent>> mRows;

    void SetComeBackTag() override { mComeBackTag = true; }
    void Init() override;
    void InitItem(int chargeType, int box);
    void ShowRewardsInfoPanel(const std::vector<std::shared_ptr<BaseItemData>>* rewards, engine::Transform* anchor);
    void HideInfo();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_LegendReappear>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game
