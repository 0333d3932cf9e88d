#pragma once

#include "ui_holders/Icon_ActivityChestSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <vector>

namespace game {

class BaseItemData;
class DailyExpAward;

// One chest of the activity bar: opens at its points, pays once a day (the lottery ticket while that event runs).
class Icon_ActivityChestSAComponent : public Icon_ActivityChestSAComponent_Generated {
public:
    static constexpr int kLottoChest = 3;

    const DailyExpAward* mData = nullptr;
    int mIndex = 0;
    bool mGotTag = false;
    int mSkeloIndex = -1;

    void InitWithData(const DailyExpAward* award, int index);
    bool ReadyToGet() const;
    bool IsGot() const { return mGotTag; }
    int GetIndex() const { return mIndex; }
    void RefreshExpStatus();
    // Marks and stores the chest's items; with `popGotUI` they are shown too, else the caller shows the list.
    std::vector<std::shared_ptr<BaseItemData>> GetRewards(bool popGotUI);
    static bool CheckEpicLottoOpen();
    void OnClick();

    static void Reflect(engine::TypeBuilder<Icon_ActivityChestSAComponent>&) {}

protected:
    void Start() override;

private:
    void Play(const char* animation);
};

}  // namespace game
