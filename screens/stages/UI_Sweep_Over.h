#pragma once

#include "ui_holders/UI_Sweep_Over_Generated.h"

#include "controller/links/IUI_Sweep_Over.h"
#include "model/records/SweepType.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

class BaseItemData;
class GameManager;
class ItemEquip;
class ItemNormal;

// The rewards of a claimed sweep: granted, with the rank experience and the task progress, in the claim's own
// call; then the experience counts up with a rank-up window per level and the icons pop in one by one. A tap
// hurries the show.
class UI_Sweep_Over : public UI_Sweep_Over_Generated, public IUI_Sweep_Over {
public:
    SweepType mSweepType_ = SweepType::ST_none;
    int mLevel_ = 0;
    std::vector<std::shared_ptr<BaseItemData>> mRewards_;
    int mExpCount_ = 0;
    int mCurExp_ = 0;
    int mRankLevel_ = 0;
    int mRankExp_ = 0;
    std::vector<engine::Ref<ItemNormal>> mItemList;
    std::vector<engine::Ref<ItemEquip>> mEquipList;
    bool mCanQuit_ = false;
    bool mUseFastShowMode_ = false;

    bool mIsSkipStatAnim() const { return mUseFastShowMode_; }
    void SetUseFastShowMode();
    // The count-up's step for an amount of experience.
    static int CountStep(int amount) { return amount < 36000 ? 400 : amount / 90; }

    void InitData(int type, const std::vector<std::shared_ptr<BaseItemData>>& data, int count, int level) override;
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Sweep_Over>& t);

protected:
    void OnDestroy() override;

private:
    static engine::Routine ShowRoutine(UI_Sweep_Over* self);
    engine::Routine Hold(float seconds);
    void ShowExp();
    void Leave();

    GameManager* mGm_ = nullptr;
    bool granted_ = false;
    std::optional<double> foundTimeScale_;
};

}  // namespace game
