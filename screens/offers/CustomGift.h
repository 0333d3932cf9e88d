#pragma once

#include "ui_holders/UI_OfferGift_Custom_Generated.h"
#include "ui_holders/UI_OfferGift_Custom_Selected_Generated.h"

#include "model/items/ItemEnums.h"
#include "model/records/NewComerSign.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PaymentItems;

namespace game {

class ItemData;
class UI_OfferGift_Custom_Selected;

// A row's candidates by group: 0 the fixed diamonds, 1 slot 0's candidates, 2 slot 1's.
using CustomGiftGroups = std::map<int, std::vector<NewComerSign>>;

// The rules the rows and the picker share.
class CustomGiftPicks {
public:
    static constexpr int kFirstChargeType = 30;
    static constexpr int kPlaneTable = 1;

    static bool Same(const NewComerSign& a, const NewComerSign& b) {
        return a.mRewardTypeIndex_ == b.mRewardTypeIndex_ && a.mRewardDataIndex_ == b.mRewardDataIndex_ &&
               a.mRewardCount_ == b.mRewardCount_;
    }
    // A pick is paid only while it is one of its slot's current candidates.
    static bool IsCandidate(const NewComerSign& pick, const std::vector<NewComerSign>& candidates);
    // Table 49's row of the custom row `row` (0–2); gold counts computed now. A row without links: logged, empty.
    static CustomGiftGroups ReadRow(int row);
    // The stored key of a row's slot.
    static int Key(int row, int slot) { return slot + row * 2; }
    // The plane of a plane pick's row, when the model knows it; owned: the player has it.
    static bool KnownPlane(int planeRow, bool* owned = nullptr);
    // A pick drawn into a slot's art (plus sign, equipment frame, item icon, plane art, count); none: empty.
    // False when the pick's table makes no item (the slot is left as it was).
    static bool Draw(engine::Transform* root, const NewComerSign* pick);
    // The picker's title and description of a pick ("{0} X{1}" for items); false: no title.
    static bool Describe(const NewComerSign& pick, std::string& title, std::string& description);
    // The purchase of the diamonds and the picks (checked by the caller).
    static PaymentItems Payload(const std::shared_ptr<ItemData>& diamonds, const std::map<int, NewComerSign>& picks);
};

// One row of the custom gift: the fixed diamonds and two picked slots, sold as product 30 + row.
class CustomGiftSAComponent : public engine::Behaviour {
public:
    int mIndex_ = 0;
    CustomGiftGroups mAllItemData_;
    std::vector<engine::Ref<engine::GameObject>> mItemButton_;
    std::map<int, NewComerSign> mSelectNewData_;
    std::shared_ptr<ItemData> mDiamond_;
    bool mIsNeedRefresh_ = true;

    void InitInfoData(int row);
    void InitUIInfo();
    void RefreshUI(bool isInit);
    void Reload(int chargeType);
    void SetSelectNewData(const NewComerSign* pick, int slot);
    // Pays the two picks; a pick that is no longer a candidate is dropped (slot emptied, stored entry removed,
    // logged) and nothing is paid.
    bool Buy();
    void OpenPicker(int slot);

    static void Reflect(engine::TypeBuilder<CustomGiftSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowBuy(bool enabled);
    void DrawSlots();
    void Store();
};

// A slot of a row; a tap opens the picker for it.
class Item_SelectSAComponent : public engine::Behaviour {
public:
    engine::Ref<CustomGiftSAComponent> mParent_;
    int mItemIndex_ = 0;

    void InitUIInfo(const NewComerSign* pick, int slot, CustomGiftSAComponent* row, bool isInit);
    static void Reflect(engine::TypeBuilder<Item_SelectSAComponent>&) {}

private:
    bool wired_ = false;
};

// The custom gift offer: three rows and the countdown to the offer's end.
class UI_OfferGift_Custom : public UI_OfferGift_Custom_Generated {
public:
    static constexpr const char* kName = "UI_OfferGift_Custom";

    std::uint64_t mEndTime_ = 0;
    std::string mTimeStr_;
    std::vector<engine::Ref<CustomGiftSAComponent>> mList;
    float mTimeInterval = 1.0f;

    void Init() override;
    void Leave();
    // The countdown text of a number of seconds: the two largest units of show texts 23–26.
    static std::string TimeText(std::int64_t seconds);

    static void Reflect(engine::TypeBuilder<UI_OfferGift_Custom>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
};

// A slot view of the picker.
class Item_SelectedSAComponent : public engine::Behaviour {
public:
    engine::Ref<UI_OfferGift_Custom_Selected> mParent_;
    int mIndex_ = 0;
    bool mIsHaveData_ = false;

    void InitUIInfo(const NewComerSign* pick, int slot, bool chosen, UI_OfferGift_Custom_Selected* picker);
    void SetShowUIState(const NewComerSign* pick);
    void SetIsChoose(bool chosen);
    static void Reflect(engine::TypeBuilder<Item_SelectedSAComponent>&) {}
};

// A candidate cell of the picker.
class Mask_SelectedSAComponent : public engine::Behaviour {
public:
    NewComerSign mData_;
    engine::Ref<UI_OfferGift_Custom_Selected> mParent_;

    void InitUIInfo(const NewComerSign& candidate, bool chosen, UI_OfferGift_Custom_Selected* picker);
    void SetMaskUIShow(bool shown);
    bool MaskShown() const;
    static void Reflect(engine::TypeBuilder<Mask_SelectedSAComponent>&) {}

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> icon_;
};

// The picker of one row's two slots; Confirm hands its working copy to the row.
class UI_OfferGift_Custom_Selected : public UI_OfferGift_Custom_Selected_Generated {
public:
    static constexpr const char* kName = "UI_OfferGift_Custom_Selected";

    engine::Ref<CustomGiftSAComponent> mCostomGift;
    CustomGiftGroups mAllNewData_;
    int mIndex_ = 0;
    std::map<int, NewComerSign> mCurSelectNewData_;
    std::vector<engine::Ref<Item_SelectedSAComponent>> mItemSelect_;
    std::vector<engine::Ref<Mask_SelectedSAComponent>> mAllMaskSelect_;
    bool mIsSelectNewItem_ = false;

    void Init() override;
    void SetShowUIByIndex(int slot, CustomGiftSAComponent* row);
    void SetShowIndex(int slot);
    void RefreshList(bool isInit);
    void RefreshUI(const NewComerSign* pick);
    void RefreshMaskUIAndSelectUI(Mask_SelectedSAComponent* cell);
    void Confirm();
    void Next();
    void Leave();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_Custom_Selected>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void ShowArrows();
    void ShowNoPick();
};

}  // namespace game
