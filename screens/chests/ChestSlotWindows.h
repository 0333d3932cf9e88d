#pragma once

#include "ui_holders/UI_OpenTimeLimitBox_Generated.h"
#include "ui_holders/UI_Tips_ChestSlotFilled_Generated.h"
#include "ui_holders/UI_UnlockChest_Generated.h"

#include "model/links/IUI_OpenTimeLimitBox.h"
#include "model/records/TimeLimitBox.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/chests/ChestPanels.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

class BaseItemData;
class BaseEquipmentData;

// The chooser of a locked or unlocking chest: the plain or pass unlock, the queue, or finishing now.
class UI_UnlockChest : public UI_UnlockChest_Generated {
public:
    static constexpr const char* kName = "UI_UnlockChest";

    std::optional<TimeLimitBox> mBoxData;
    int mPosIndex = -1;

    void InitWithData(const TimeLimitBox& box, int slot);
    void Init() override;
    void Exit();

    static void Reflect(engine::TypeBuilder<UI_UnlockChest>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    bool closed_ = false;
};

// The staged reveal of a ready chest: its equipment, then its gold or diamonds. Both are drawn and granted as
// the chest leaves its slot; the reveal only shows them.
class UI_OpenTimeLimitBox : public UI_OpenTimeLimitBox_Generated, public IUI_OpenTimeLimitBox {
public:
    static constexpr const char* kName = "UI_OpenTimeLimitBox";
    static constexpr const char* kReason = "gem_TimeLimitBoxRewards";

    std::optional<TimeLimitBox> mBoxData;
    std::shared_ptr<BaseEquipmentData> mData;
    std::vector<std::shared_ptr<BaseItemData>> mGotDataList;

    void InitWithData(const TimeLimitBox& box) override;
    void Init() override;
    // The taps: the currency after the equipment, then the close.
    void OnTap();
    bool ShowsCurrency() const { return currencyShown_; }
    bool CanClose() const { return closable_; }

    static void Reflect(engine::TypeBuilder<UI_OpenTimeLimitBox>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    static engine::Routine ShowEquipment(UI_OpenTimeLimitBox* self);
    static engine::Routine ShowCurrency(UI_OpenTimeLimitBox* self);
    void Ready(bool closable);
    engine::SkeletonGraphic* Skelo() const;
    void CloseWindow();
    std::shared_ptr<BaseItemData> currency_;
    bool currencyShown_ = false;
    bool closable_ = false;
    bool closed_ = false;
};

// All four slots were taken: the dropped chest went to the mail list.
class UI_Tips_ChestSlotFilled : public UI_Tips_ChestSlotFilled_Generated {
public:
    static constexpr const char* kName = "UI_Tips_ChestSlotFilled";

    void Init() override;
    static void Reflect(engine::TypeBuilder<UI_Tips_ChestSlotFilled>& t) { t.Base<UI_WindowBase>(); }

private:
    void Leave(bool toBattle);
    bool closed_ = false;
};

}  // namespace game
