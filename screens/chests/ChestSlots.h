#pragma once

#include "model/records/TimeLimitBox.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The arithmetic of a timed chest: its duration label, its time left, the price of finishing it now, its reward.
namespace ChestSlot {
constexpr int kSlots = 4;
enum class DurationUnit { Hours, Minutes, Seconds };
struct Duration {
    DurationUnit unit;
    int value;
};
Duration DurationOf(int seconds);
// Seconds left of an unlocking chest by the controller's clock (32-bit whole numbers).
int TimeLeft(const TimeLimitBox& box);
// ceil(seconds / 600) of the chest's diamonds per started ten minutes.
int FinishNowPrice(int secondsLeft, int costDiamond);
// The common chest's gold (row 0) or any other chest's diamonds: the range for rank level `rank`.
std::pair<int, int> RewardRange(const TimeLimitBox& box, int rank);
std::string RewardRangeText(const TimeLimitBox& box, int rank);
const TimeLimitBox* BoxAt(int slot);
// The about-once-a-second poll of an unlocking chest that a slot button and the finish-now panel share: the first
// poll on the first frame; below one second left the timer is ended (the chest made ready) and polling stops.
struct Countdown {
    bool mUpdateTag = false;
    float mTimeInterval = 1.0f;
    int shownLeft = -1;
    void Restart(bool on);
    enum class Step { None, Shown, Ended };
    // `left`: the seconds to show on Shown (only when they changed).
    Step Update(int slot, float dt, int& left);
    Step Poll(int slot, int& left);
};
// The skin of a rare chest; `everyRare`: the chooser panels use it for every row but 0, the rest for row 1 only.
void SetSkin(engine::SkeletonGraphic* skelo, int row, bool everyRare);
}  // namespace ChestSlot

// What every slot button holds: its chest (a copy for drawing) and its slot; the model's slot is looked up again
// for every action.
class ChestSlotButton : public engine::Behaviour {
public:
    std::optional<TimeLimitBox> mBoxData;
    int mPosIndex = -1;
    engine::Ref<engine::SkeletonGraphic> SkeloBox;

    virtual void InitWithData(const TimeLimitBox& box, int slot);
    static void Reflect(engine::TypeBuilder<ChestSlotButton>&) {}

protected:
    void Start() override;
    virtual void BindUIComponents() = 0;
    virtual void Draw() {}
    virtual void OnTap();
    bool started_ = false;
};

// A locked chest: its name and duration, the pass's queue marks.
class Btn_Chest_UnlockSAComponent : public ChestSlotButton {
public:
    engine::Ref<engine::Text> Text_TMP_Type;
    engine::Ref<engine::Text> Text_TMP_Time_H;
    engine::Ref<engine::Text> Text_TMP_Time_M;
    engine::Ref<engine::Text> Text_TMP_Time_S;
    engine::Ref<engine::GameObject> Text_TMP_lock;
    engine::Ref<engine::GameObject> Bg_Queued;
    engine::Ref<engine::GameObject> Text_TMP_CanQueue;

    void RefreshQueue();
    static void Reflect(engine::TypeBuilder<Btn_Chest_UnlockSAComponent>& t) { t.Base<ChestSlotButton>(); }

protected:
    void BindUIComponents() override;
    void Draw() override;
    void OnDestroy() override;

private:
    std::array<std::string, 3> formats_;
    bool listening_ = false;
};

// An unlocking chest: its countdown and finish-now price, polled about once a second.
class Btn_Chest_UnlockingSAComponent : public ChestSlotButton {
public:
    engine::Ref<engine::Text> Text_CountTime;
    engine::Ref<engine::Text> Text_TMP_GemNum;
    ChestSlot::Countdown countdown;

    void Update() override;
    // One poll: the texts, or the chest made ready once less than a second is left.
    void Poll();
    static void Reflect(engine::TypeBuilder<Btn_Chest_UnlockingSAComponent>& t) { t.Base<ChestSlotButton>(); }

protected:
    void BindUIComponents() override;
    void Draw() override;

private:
    void Show(int left);
};

// A ready chest: a tap opens it.
class Btn_Chest_UnlockedSAComponent : public ChestSlotButton {
public:
    static void Reflect(engine::TypeBuilder<Btn_Chest_UnlockedSAComponent>& t) { t.Base<ChestSlotButton>(); }

protected:
    void BindUIComponents() override;
    void Draw() override;
    void OnTap() override;
};

// The shop page's four chest slots, each showing the button of its chest's state (an empty mark for none).
class ChestSlotsSAComponent : public engine::Behaviour {
public:
    void Redraw();
    static void Reflect(engine::TypeBuilder<ChestSlotsSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RemoveClickTips();
};

}  // namespace game
