#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/PaymentListener.h"

#include <memory>
#include <string>

class Activity;

namespace game {

// What the three list entries of the activity page share: background, title, times, tries, cost, reward preview,
// lock mask and VIP bubble, and the start through the activity entry sequence. The level entry serves every id
// but those below, the illegal-zone entry id 3, the boss entry ids 5 and 6.
template <class Holder>
class ActivityListEntry : public Holder {
public:
    enum class ActivityUnlockType { eNone = -1, eLevel = 0, eDiamond = 1, ePayId = 2, eGold = 3, eSign = 4 };
    static constexpr int kFramesPerCheck = 60;

    std::shared_ptr<Activity> mActivity_;
    int mConsumeStaminaCount = 10;
    int mUnlockValue_ = 0;
    int mUnlockType_ = -1;
    bool mIsUnlock = true;
    engine::Ref<engine::Transform> mContainer_;
    std::string mRemainTimeFormatStr_;
    std::string mRemainNumberFormatStr_;
    std::string mRemainBuyNumberFormatStr_;
    std::string mOpenStr_;
    std::string mUnlockStr_;

    // Called by the page right after the entry is cloned.
    void Init(std::shared_ptr<Activity> activity);
    void Refresh();
    void CheckActivityUnlock(const std::string& args = "");
    void CheckMedalInfo();
    // Boss and illegal-zone entries: the own place on the activity's board.
    void RefreshRank();
    // The start button: the entry sequence with this entry's row (the boss entry checks its bundles first).
    void OnStart();
    void OnBuy();
    engine::Routine WaitShowBuyEnegy();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    PaymentListener payments_;
    bool IsBoss() const;
    bool IsIllegal() const;
    bool HasRank() const { return IsBoss() || IsIllegal(); }
    bool mRowMissingLogged_ = false;
};

}  // namespace game
