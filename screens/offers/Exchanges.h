#pragma once

#include "ui_holders/UI_RedeemCode_Popup_Generated.h"

#include "model/items/ItemEnums.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/links/IWorldBossRedeem.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseItemData;
class ChargePointInfo;
class ItemData;
class WorldBossItemData;

// The world-boss coin exchanges: the current week's list and the bounds of one exchange.
class WorldBossExchange {
public:
    static std::vector<WorldBossItemData>* WeekList();
    static int Coins();
    // The most exchanges the coins and the week allow; 0 for a price of 0 or nothing left.
    static int MaxCount(const WorldBossItemData& entry, int coins);
    // Spends count × price, grants count × amount through the controller's grant, saves and tells the rows; false
    // (nothing changed) when the count is below 1 or above what the coins and the week allow now.
    static bool Redeem(WorldBossItemData& entry, int count);
    // A count typed or stepped into the dialog, kept within 1 and `max` (0 when `max` is 0).
    static int ClampCount(int count, int max);
    static int ParseCount(const std::string& text);
};

// One exchange row of the world-boss panel.
class Redeem_ItemSAComponent : public engine::Behaviour {
public:
    WorldBossItemData* mWbData_ = nullptr;
    int mIndex_ = 0;
    std::string mRedeemedStr_;
    engine::Ref<engine::GameObject> mItem;

    void Init(WorldBossItemData* entry, int index);
    void RefreshUI();
    static void Reflect(engine::TypeBuilder<Redeem_ItemSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;
};

// The world-boss exchange list (`Panel_Redeem` of "UI_WorldBoss").
class Panel_RedeemSAComponent : public engine::Behaviour, public IPanel_Redeem {
public:
    std::vector<engine::Ref<Redeem_ItemSAComponent>> mRows;

    void Init() override;
    bool HasConversionItem() const override;
    static void Reflect(engine::TypeBuilder<Panel_RedeemSAComponent>&) {}

protected:
    void Start() override;
};

// The exchange-several dialog of the world-boss exchange (`Panel_Redeem_More` of "UI_WorldBoss").
class Panel_Redeem_MoreSAComponent : public engine::Behaviour, public IPanel_Redeem_More {
public:
    WorldBossItemData* mWorldData = nullptr;
    int mMoreCount = 1;
    int mMaxCount = 0;
    engine::Ref<engine::GameObject> mItem;

    void RefreshExchangeMoreUI(int index) override;
    void SetCount(int count);
    bool Redeem();
    static void Reflect(engine::TypeBuilder<Panel_Redeem_MoreSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowCount();
};

// A holiday exchange row; the two holidays differ only in their currency, list and events.
class HolidayRedeemRow : public engine::Behaviour {
public:
    struct Kind {
        ItemType currency;
        std::vector<int>* (*times)();
        const char* heard;
        const char* fired;
        const char* countLabel;
    };
    std::array<int, 5> mData{};  // table, row, count, price, maximum
    bool mHasData = false;
    int mIndex = 0;
    int mLeftExchangeTimes = 0;
    std::shared_ptr<BaseItemData> mReward;
    engine::Ref<engine::GameObject> mIcon;
    std::string mExchangeTimesStr;

    void InitWithData(const std::array<int, 5>& data, int index);
    void InitUI();
    void RefreshStates();

protected:
    virtual const Kind& KindOf() const = 0;
    void Start() override;
    void OnDestroy() override;
};

class Holiday_ChineseNewYear_Redeem_ItemSAComponent : public HolidayRedeemRow {
public:
    static void Reflect(engine::TypeBuilder<Holiday_ChineseNewYear_Redeem_ItemSAComponent>&) {}

protected:
    const Kind& KindOf() const override;
};

class Holiday_Christmas_Redeem_ItemSAComponent : public HolidayRedeemRow {
public:
    static void Reflect(engine::TypeBuilder<Holiday_Christmas_Redeem_ItemSAComponent>&) {}

protected:
    const Kind& KindOf() const override;
};

// A holiday currency pack (lanterns 85–89, stockings 66–70).
class HolidayPackButton : public engine::Behaviour {
public:
    std::shared_ptr<ChargePointInfo> mChargeInfo;
    int mCount = 0;

    void InitWithData(int chargeType);

protected:
    virtual int FifthPack() const = 0;
    virtual bool TracksPurchase() const { return false; }
    void Start() override;
};

class Btn_BuyLantern_ItemSAComponent : public HolidayPackButton {
public:
    int mLanternCount() const { return mCount; }
    static void Reflect(engine::TypeBuilder<Btn_BuyLantern_ItemSAComponent>&) {}

protected:
    int FifthPack() const override { return 89; }
};

class Btn_BuyStocking_ItemSAComponent : public HolidayPackButton {
public:
    int mStockingCount() const { return mCount; }
    static void Reflect(engine::TypeBuilder<Btn_BuyStocking_ItemSAComponent>&) {}

protected:
    int FifthPack() const override { return 70; }
    bool TracksPurchase() const override { return true; }
    void OnDestroy() override;
};

// The redeem-code pop-up: the claim shows only with a code typed; codes are not checked on the device.
class UI_RedeemCode_Popup : public UI_RedeemCode_Popup_Generated {
public:
    static constexpr const char* kName = "UI_RedeemCode_Popup";
    static bool IsValidCDKey(const std::string& text) { return !text.empty(); }
    void Init() override;
    void Leave();
    static void Reflect(engine::TypeBuilder<UI_RedeemCode_Popup>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game
