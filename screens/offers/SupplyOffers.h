#pragma once

#include "ui_holders/UI_OfferGift_UpgradeMaterial_Equip_Generated.h"
#include "ui_holders/UI_OfferGift_UpgradeMaterial_Plane_Generated.h"
#include "ui_holders/UI_OfferGift_YouNeed_Generated.h"

#include "controller/links/IUI_OfferGift_YouNeed.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/links/OfferWindows.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseEquipmentData;
class ChargePointInfo;
class ItemData;
class ItemEquip;
class PlayerPlaneData;

// Equipment icons a window borrows from the shared pool: each is put into its list and recorded, and all of them
// go back once, when the window ends.
class PooledEquipIcons {
public:
    ~PooledEquipIcons() { Return(); }
    ItemEquip* Add(const std::shared_ptr<BaseEquipmentData>& piece, engine::Transform* list, bool withDescription,
                   bool clickable);
    void Return();
    std::size_t size() const { return icons_.size(); }

private:
    std::vector<engine::Ref<ItemEquip>> icons_;
};

// The supply offers when the player runs short: gold (kind 1), two blue pieces (kind 0) or one purple piece
// (kind 24); one panel shows.
class UI_OfferGift_YouNeed : public UI_OfferGift_YouNeed_Generated, public IUI_OfferGift_YouNeed {
public:
    static constexpr const char* kName = "UI_OfferGift_YouNeed";

    int supplyGoldCount = 0;
    std::vector<std::shared_ptr<BaseEquipmentData>> mEquipDataList;
    PooledEquipIcons mEquipItemList;
    std::shared_ptr<ChargePointInfo> mChargeInfo;

    void ShowGoldSupply() override;
    void ShowBlueEquipSupply() override;
    void ShowPurpleEquipSupply() override;
    void ExitWindow();
    // Thousands, rounded half up; 0 becomes 1000.
    static int RoundGold(int amount);

    static void Reflect(engine::TypeBuilder<UI_OfferGift_YouNeed>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    engine::Transform* ShowPanel(engine::GameObject* panel, int kind);
    void FillEquipment(engine::Transform* panel, std::size_t expected, const char* errorLine);
    void BuyGold();
    void BuyEquipment();
    using UI_WindowBase::OnPaymentResult;  // the base's result by kind; this one takes the raw text
    void OnPaymentResult(const std::string& argument);
    void Remove();
    bool wired_ = false;
};

// The equipment upgrade-material pack (kinds 50–53 by the piece's level).
class UI_OfferGift_UpgradeMaterial_Equip : public UI_OfferGift_UpgradeMaterial_Equip_Generated,
                                           public IUI_OfferGift_UpgradeMaterial_Equip {
public:
    static constexpr const char* kName = "UI_OfferGift_UpgradeMaterial_Equip";

    int mType = 0;
    int mLevel = 0;
    bool mIsPopWithEquipPage_ = false;
    std::shared_ptr<ChargePointInfo> mChargeInfo;
    int mMtCount = 0;
    std::shared_ptr<ItemData> mMtData;

    void InitData(int type, int level, bool isEquipPage) override;
    void Init() override;
    void Leave();
    static int KindOfLevel(int level);
    // Table 11's row of the material for an equipment kind; -1 for another kind.
    static int MaterialRowOf(int type);

    static void Reflect(engine::TypeBuilder<UI_OfferGift_UpgradeMaterial_Equip>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    using UI_WindowBase::OnPaymentResult;  // the base's result by kind; this one takes the raw text
    void OnPaymentResult(const std::string& argument);
};

// The plane upgrade-material pack (kinds 54–59 by the gift type); the controller closes it after a purchase.
class UI_OfferGift_UpgradeMaterial_Plane : public UI_OfferGift_UpgradeMaterial_Plane_Generated,
                                           public IUI_OfferGift_UpgradeMaterial_Plane {
public:
    static constexpr const char* kName = "UI_OfferGift_UpgradeMaterial_Plane";

    std::shared_ptr<PlayerPlaneData> mPlaneData_;
    int mGt_ = 6;
    std::shared_ptr<ChargePointInfo> mChargeInfo_;

    void InitData(const std::shared_ptr<PlayerPlaneData>& plane, int giftType) override;
    void Init() override;
    void Leave();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_UpgradeMaterial_Plane>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;
};

}  // namespace game
