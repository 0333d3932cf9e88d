#pragma once

#include "ui_holders/Day_ItemSAComponent_Generated.h"
#include "ui_holders/Icon_TotalReward_ChestSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/modes/SignInWeek.h"

#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
}

namespace game {

class BaseEquipmentData;
class BaseItemData;
class ItemData;

namespace signin {

constexpr const char* kSigned = "DailyReward_Signed";

// Today's weekday, 1 Monday … 7 Sunday, on the local calendar of the server clock.
int Today();
// The item of a triple; null (logged) when the tables do not know it.
std::shared_ptr<BaseItemData> ItemOf(const Reward& reward);
// Saves the sign-in section into the save object and bumps the sync version.
void SaveSignInfo();
// Signs `weekday` (its bit; one more signed day below the cap), saves and tells the listeners; false when it
// was signed already.
bool Sign(int weekday);
// Stores the item (drawn when random) and writes the save with the mark already in it, then shows it and
// reports each ordinary item.
void Grant(const std::shared_ptr<BaseItemData>& item, const std::string& reason);
// The claimed stamp: from alpha 0 and scale 3 to 1.
void PlayStamp(engine::CanvasGroup* stamp);
void Fire(const std::string& group);

}  // namespace signin

// One day of Monday to Saturday: its reward, and the sign button while it is today and unsigned.
class Day_ItemSAComponent : public Day_ItemSAComponent_Generated {
public:
    int mIndex = 0;
    signin::Reward mData;
    std::shared_ptr<ItemData> mItemData;
    std::string mLabelKey;  // table 54's label of the weekday

    void InitWithData(const signin::Reward& data, int weekday, std::string labelKey);
    void RefreshUI(bool animate);
    void OnSign();

    static void Reflect(engine::TypeBuilder<Day_ItemSAComponent>&) {}

protected:
    void Start() override;

private:
    bool started_ = false;
};

// One chest of the signed-days bar: locked, claimable or claimed by its bit.
class Icon_TotalReward_ChestSAComponent : public Icon_TotalReward_ChestSAComponent_Generated {
public:
    int mIndex = 0;
    int mGoalCount = 0;
    signin::Reward mData;
    bool mHasData = false;
    std::shared_ptr<ItemData> mItemData;
    std::shared_ptr<BaseEquipmentData> mEquipData;
    engine::Ref<engine::GameObject> mItemObj;
    engine::Ref<engine::GameObject> mEquipObj;

    void InitWithData(const signin::Reward& data, int days, int index);
    void RefreshState();
    bool IsClaimed() const;
    void OnClaim();

    static void Reflect(engine::TypeBuilder<Icon_TotalReward_ChestSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowReward();
    void ClaimPlane();
};

}  // namespace game
