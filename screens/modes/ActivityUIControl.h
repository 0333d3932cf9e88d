#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/modes/Bg_ActivityMap_RewardListSAComponent.h"
#include "ui/widgets/Bg_Lock_TipsSAComponent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Activity;

namespace game {

class GameManager;

// One hand-placed entry of the activity map: finds the server activity it serves, shows its lock state, marks and
// reward preview, and on a press opens the activity's window. The statics feed the main menu's activity badge.
class ActivityUIControl : public engine::Behaviour {
public:
    enum class ActivityUnlockType { eNone = -1, eLevel = 0, eDiamond = 1, ePayId = 2, eGold = 3, eSign = 4 };
    static constexpr int kFramesPerCheck = 60;
    static constexpr std::uint64_t kWorldBossMarkMs = 86'400'000;

    engine::Ref<engine::Image> mLockIcon;
    engine::Ref<engine::Image> mUnlockIcon;
    engine::Ref<engine::Text> mNameText;
    engine::Ref<engine::GameObject> mMark;
    engine::Ref<Bg_Lock_TipsSAComponent> mLockTipTextUI;
    engine::Ref<Bg_ActivityMap_RewardListSAComponent> mRewardListUI;
    engine::Ref<Bg_Lock_TipsSAComponent> mLockTipText;
    engine::Ref<Bg_ActivityMap_RewardListSAComponent> mRewardList;
    std::string mActivityIndexes;
    std::vector<int> mActivityIndexList;
    int mActivityIndex = -1;
    engine::Ref<engine::Button> mBtn;
    GameManager* mGM = nullptr;
    // Kept with the list it lives in, so that a new server list does not leave it dangling.
    std::shared_ptr<Activity> mActivity;
    int mUnlockValue_ = 0;
    int mUnlockType_ = 0;
    std::string mUnlockStr_;
    std::string mOpenStr_;
    bool mIsUnlock = false;
    bool mIsHaveReward = false;

    // An entry became unlocked; cleared by the main menu when the player opens the page.
    static inline bool IsShowNewUnlockMark = false;
    static inline std::map<std::string, bool> mActivityOpenStatus;
    static inline std::set<int> mOpenActivityIndexes;
    // Whether an activity seen unlocked has its red mark due.
    static bool IsShowActivityMark();
    static void ResetStaticsForTests();

    void LoadActivity(const std::string& args = "");
    void Refresh();
    void CheckActivityUnlock(bool isInit);
    void SetUnlock(bool isUnlock);
    void SetOpenTimeStr(const std::string& text);
    void SetlockStr(const std::string& text);
    void CheckActivityEnd();
    bool IsHaveSweeping() const;
    bool GetSweepIsComplete() const;
    // Pays and removes a finished sweep of the entry's type; answers whether it did.
    bool GetSweepReward();
    bool CheckExpeditionModeIsOver() const;
    static bool CheckActivityBundle(int activityID, std::function<void()> action);
    // The press: collects a finished sweep, else opens the activity's window (after the bundle check).
    void OnPress();
    void OpenActivityWindow();
    // The once-every-60-frames check: the end or the unlock, and the marks while the menu flag is set.
    void Step();

    engine::Transform* RewardContainer();
    Bg_Lock_TipsSAComponent* LockTip();
    engine::GameObject* MarkSweepIcon();
    engine::RectTransform* lockIconRt() const;
    engine::RectTransform* unlockIconRt() const;

    static void Reflect(engine::TypeBuilder<ActivityUIControl>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> mMarkSweepIcon;
    void RefreshMarks();
    std::uint64_t Now() const;
};

}  // namespace game
