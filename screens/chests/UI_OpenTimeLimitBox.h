#pragma once

#include "ui_holders/UI_OpenTimeLimitBox_Generated.h"

#include "model/links/IUI_OpenTimeLimitBox.h"
#include "model/records/TimeLimitBox.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

class BaseItemData;
class BaseEquipmentData;

// The staged reveal of a ready chest: its equipment, then its gold or diamonds. Both are drawn and granted as
// the chest leaves its slot; the reveal only shows them.
class UI_OpenTimeLimitBox : public UI_OpenTimeLimitBox_Generated, public IUI_OpenTimeLimitBox {
public:
    static constexpr const char* kName = WindowNames::kUI_OpenTimeLimitBox;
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

}  // namespace game
