#pragma once

#include "ui_holders/UI_ExpLack_Popup_Generated.h"

#include "controller/links/IUI_InGame_Shop_Exp.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UI_WindowBase.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace game {

class BaseItemData;
class GameDataContainer;
class ItemNormal;
class ItemEquip;

// The description of one offer: its icon, kind, lines and name.
class Panel_Item_DescSAComponent : public engine::Behaviour {
public:
    void InitInfo(const std::shared_ptr<BaseItemData>& data);
    void Close();
    static void Reflect(engine::TypeBuilder<Panel_Item_DescSAComponent>&) {}

protected:
    void Awake() override;

private:
    void DropIcon();

    engine::Ref<ItemNormal> item;
    engine::Ref<ItemEquip> equipment;
    std::vector<engine::Ref<engine::GameObject>> mTextList;
};

// One offer of the crystal shop; bought at most once.
class Bg_ExpShop_ItemSAComponent : public engine::Behaviour {
public:
    void InitInfo(const std::shared_ptr<BaseItemData>& data, Panel_Item_DescSAComponent* parent, bool isPausePlayer);
    void ShowRecommend();
    // The buy button: at once with the crystals, else through the crystal purchase.
    void Buy();
    // Takes the price and grants the offer; the flights after it only show what was granted.
    void Purchase();
    void RefreshPrice();
    bool Purchased() const { return purchased_; }
    const std::shared_ptr<BaseItemData>& Data() const { return mData_; }
    // Coins the gold offer flew.
    int mFlyingCoins_ = 0;
    static void Reflect(engine::TypeBuilder<Bg_ExpShop_ItemSAComponent>&) {}

protected:
    void OnDestroy() override;

private:
    static engine::Routine StartFlyCoin(Bg_ExpShop_ItemSAComponent* self, int gold);
    static engine::Routine FlyIcon(engine::Ref<engine::GameObject> icon, float delay);
    void FlyToCorner(engine::GameObject* icon, float scale);

    std::shared_ptr<BaseItemData> mData_;
    engine::Ref<Panel_Item_DescSAComponent> mParent_;
    int mGoldCount_ = 0;
    bool mIsPausePlayer_ = false;
    bool purchased_ = false;
};

// The offers of one shop row, drawn from its links and pools.
class Panel_Shop_ExpSAComponent : public engine::Behaviour {
public:
    void InitUIInfo(int index, bool isPausePlayer);
    void InitUIInfoInEndless(int index, bool isPausePlayer);
    void SetDecribeParent(Panel_Item_DescSAComponent* parent) { mParent_ = parent; }
    void Close();
    // The expedition's shop event opens on the map: the crystals and gains come from the expedition's save.
    void LoadExpeditionBattleData();
    // Draws one item per slot of the row, in display order; logs and returns none for a bad row.
    std::vector<std::shared_ptr<BaseItemData>> DrawOffers(int index);
    const std::vector<engine::Ref<Bg_ExpShop_ItemSAComponent>>& Cells() const { return cells_; }
    static void Reflect(engine::TypeBuilder<Panel_Shop_ExpSAComponent>&) {}

    std::map<int, std::vector<std::shared_ptr<BaseItemData>>> mAllItemData_;
    std::set<int> skillHadSet_;
    bool mIsEndlessShop_ = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshCrystals();
    void FirstTimeDot();

    engine::Ref<Panel_Item_DescSAComponent> mParent_;
    std::vector<engine::Ref<Bg_ExpShop_ItemSAComponent>> cells_;
};

// The window around the shop and description panels; the back key does nothing while it is open.
class UI_InGame_Shop_Exp : public UI_WindowBase, public IUI_InGame_Shop_Exp {
public:
    void InitUIInfo(int index, bool isPausePlayer) override;
    void InitUIInfoInEndless(int index, bool isPausePlayer) override;
    Panel_Shop_ExpSAComponent* Shop() const;
    void Init() override;
    static void Reflect(engine::TypeBuilder<UI_InGame_Shop_Exp>& t);

protected:
    void OnDestroy() override;
};

// Sells the crystals an offer lacks, 10 diamonds each, then completes that purchase.
class UI_ExpLack_Popup : public UI_ExpLack_Popup_Generated {
public:
    static constexpr int kDiamondsPerCrystal = 10;
    void InitWithData(int count, std::function<void()> action);
    void Init() override;
    void Buy();
    void CloseWindow();
    int mCount = 0;
    static void Reflect(engine::TypeBuilder<UI_ExpLack_Popup>& t);

private:
    std::function<void()> action_;
    bool done_ = false;
};

}  // namespace game
