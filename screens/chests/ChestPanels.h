#pragma once

#include "model/records/TimeLimitBox.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/chests/ChestSlots.h"

#include <optional>
#include <string>

namespace game {

// What the chooser's four panels share: the chest's name, its row's icons, its reward range and the tip of the
// common chest. A panel draws itself when it first becomes active.
class ChestPanel : public engine::Behaviour {
public:
    std::optional<TimeLimitBox> mBoxData;
    int mPosIndex = -1;
    engine::Ref<engine::Text> Text_TMP_Title;
    engine::Ref<engine::GameObject> Icon_Common, IconGold, Icon_Rare, IconDiamond;
    engine::Ref<engine::Text> Text_TMP_Num;
    engine::Ref<engine::GameObject> Text_TMP_Tips;
    engine::Ref<engine::SkeletonGraphic> SkeloBox;

    void SetData(const TimeLimitBox& box, int slot);
    static void Reflect(engine::TypeBuilder<ChestPanel>&) {}

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void Bind(const char* holder);
    virtual void Draw() {}
    virtual const char* HolderName() const = 0;
    void Exit();
    bool started_ = false;
};

// The first unlock without the pass: the duration and the pass's offer.
class Chest_UnlockSAComponent : public ChestPanel {
public:
    engine::Ref<engine::Button> Btn_Unlock;
    engine::Ref<engine::Button> Btn_BuyToken;
    engine::Ref<engine::Text> Text_TMP_UnlcokTime_H, Text_TMP_UnlcokTime_M, Text_TMP_UnlcokTime_S;
    void Unlock();
    static void Reflect(engine::TypeBuilder<Chest_UnlockSAComponent>& t) { t.Base<ChestPanel>(); }

protected:
    void Bind(const char* holder) override;
    void Draw() override;
    const char* HolderName() const override { return "Chest_UnlockSAComponent"; }
};

// The pass holder's unlock: whole hours.
class Chest_UnlockTokenSAComponent : public ChestPanel {
public:
    engine::Ref<engine::Button> Btn_Unlock;
    engine::Ref<engine::Text> Text_TMP_UnlcokTime;
    static void Reflect(engine::TypeBuilder<Chest_UnlockTokenSAComponent>& t) { t.Base<ChestPanel>(); }

protected:
    void Bind(const char* holder) override;
    void Draw() override;
    const char* HolderName() const override { return "Chest_UnlockTokenSAComponent"; }
};

// Another chest unlocks: finish this one now at its full-time price, or queue it with the pass.
class Chest_QueueSAComponent : public ChestPanel {
public:
    int mOpenCost = 0;
    engine::Ref<engine::Button> Btn_UnlockNow;
    engine::Ref<engine::Text> Text_TMP_GemNum;
    engine::Ref<engine::GameObject> NoToken;
    engine::Ref<engine::Button> Btn_BuyToken;
    engine::Ref<engine::GameObject> TokenHolder;
    engine::Ref<engine::Button> Btn_Queue;
    engine::Ref<engine::GameObject> TokenHolder_Queued;
    void UnlockNow();
    void Queue();
    static void Reflect(engine::TypeBuilder<Chest_QueueSAComponent>& t) { t.Base<ChestPanel>(); }

protected:
    void Bind(const char* holder) override;
    void Draw() override;
    const char* HolderName() const override { return "Chest_QueueSAComponent"; }

private:
    void RefreshQueue();
};

// An unlocking chest finished now at the price of its time left, polled about once a second.
class Chest_UnlockNowSAComponent : public ChestPanel {
public:
    int mOpenCost = 0;
    ChestSlot::Countdown countdown;
    engine::Ref<engine::Button> Btn_UnlockNow;
    engine::Ref<engine::Text> Text_CountTime;
    engine::Ref<engine::Text> Text_TMP_GemNum;
    void Update() override;
    void Poll();
    void UnlockNow();
    static void Reflect(engine::TypeBuilder<Chest_UnlockNowSAComponent>& t) { t.Base<ChestPanel>(); }

protected:
    void Bind(const char* holder) override;
    void Draw() override;
    const char* HolderName() const override { return "Chest_UnlockNowSAComponent"; }

private:
    void Show(int left);
};

}  // namespace game
