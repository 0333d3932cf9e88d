#pragma once

#include "ui_holders/UI_LuckyWheel_Generated.h"

#include "controller/links/IUI_LuckyWheel.h"
#include "controller/services/RewardedVideo.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/chests/WheelSpin.h"
#include "ui/WindowNames.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class BaseItemData;

// The six-slot wheel of a battle: the free pass-level spin, or one paid by a movie ticket or a video. The slot is
// drawn when the type is set; the game stands still (time scale 0) while the window is open.
class UI_LuckyWheel : public UI_LuckyWheel_Generated, public IUI_LuckyWheel {
public:
    static constexpr const char* kName = WindowNames::kUI_LuckyWheel;

    LuckyWheelType mWheelType = LuckyWheelType::TTT_passLevel;
    std::vector<std::shared_ptr<BaseItemData>> tableItems;
    std::vector<engine::GameObject*> itemList;
    int randResult = 0;
    int randRaius = -180;
    bool isUpdate = false;

    void setTableType(LuckyWheelType type) override;
    void Init() override;
    void OnStart();
    void OnVideoStart();
    void StartVideoSpin();
    void OnBack();
    void Step(float unscaledDt);

    static void Reflect(engine::TypeBuilder<UI_LuckyWheel>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnPaymentPayload(const std::string& payload) override;
    void FillCell(engine::GameObject* cell, const std::shared_ptr<BaseItemData>& prize);
    void RefreshTicket();
    void EndTurn();
    void Later(float seconds, std::function<void()> action);
    void Leave();

    std::optional<WheelSpin> spin_;
    RewardedVideo video_;
    float swayTime_ = 0;
    std::vector<std::pair<float, std::function<void()>>> timers_;
    bool ended_ = false;
    bool left_ = false;
    bool paused_ = false;
};

}  // namespace game
