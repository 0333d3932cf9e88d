#pragma once

#include "ui_holders/UI_SelectPlane_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/hangar/PlanePurchase.h"
#include "ui/WindowNames.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace game {

class PlayerPlaneData;
class Btn_PlaneItemSAComponent;

// The hangar's plane screen: the column of planes, the shown plane's model and details, flying an owned plane
// and buying one that is not owned.
class UI_SelectPlane : public UI_SelectPlane_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_SelectPlane;
    static constexpr int kSortingCap = 50;
    static constexpr float scrollViewHight = 376;
    static constexpr float cellHight = 160;

    std::map<int, std::shared_ptr<PlayerPlaneData>>* mAllPlaneDataDic = nullptr;
    std::map<int, engine::Ref<Btn_PlaneItemSAComponent>> mAllPlaneItemDic;
    std::shared_ptr<PlayerPlaneData> curSelectedPlane;
    engine::Ref<engine::GameObject> mPlaneObj_Select;
    engine::Ref<engine::GameObject> mPlaneModel_;
    std::string mPlaneModelPath_;
    std::string mPlaneLvStr;
    int mPlaneMaxLv = 1;
    std::string Text_AXCoin_Need_Text_Bak;

    void OnPlaneItemSelected(int index);
    // Refreshes the shown plane as owned after the model made it so; celebrates when `grant` makes it owned here.
    void BuyPlaneSuccess();
    void CheckPlaneItemPosAnScroll(int index);
    // Where the column's content must move so that a button at local y shows whole; none when it already does.
    static std::optional<float> ScrollTargetY(float itemY, float contentY, float cell = cellHight,
                                              float view = scrollViewHight);

    static void Reflect(engine::TypeBuilder<UI_SelectPlane>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void WireButtons();
    void RegisterEvents();
    void RefreshTopStrip();
    void RefreshCounters();
    void RefreshAvatar();
    void BuildPlaneList();
    void RefreshUpgrade();
    void RefreshOwnedPlane();
    void RefreshSelectionMarks();
    void OnSelect();
    void OnPaymentResult(int chargeType, int payId) override;
    void OnSignedGotPlane();
    void OnPlaneUpgrade();
    void OnRefreshPlaneInfoIos();
    void OpenUpgradeWindow();
    void CloseWindow(bool byButton);
    PlanePurchase::Controls Purchase() const;
    engine::Routine ModelRoutine();

    bool upgradeOpen_ = false;
    bool closed_ = false;
};

}  // namespace game
