#pragma once

#include "ui_holders/UI_Equip_Popup_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"
#include "ui/links/EquipmentWindows.h"

#include <memory>
#include <string>

namespace game {

class BaseEquipmentData;
class GameManager;
class ItemData;

// One piece of equipment in detail: equip it (into its slot, replacing, or through the equipment page's swap
// panel), unequip it, raise it one level for gold and its kind's material, dismantle it or look at its material.
class UI_Equip_Popup : public UI_Equip_Popup_Generated, public IUI_Equip_Popup {
public:
    static constexpr const char* kName = WindowNames::kUI_Equip_Popup;

    std::shared_ptr<BaseEquipmentData> mData;
    int mEquipedPos = -1;
    bool mIsChatShow_ = false;
    std::shared_ptr<ItemData> mMaterialData;
    int costGoldCount = 0;
    int costMaterialCount = 0;
    std::string lvStr;
    std::string materialNumStr;
    engine::Ref<engine::GameObject> mLevelUpParticle_;

    void SetIsChatShow(bool chatShow) override { mIsChatShow_ = chatShow; }
    void InitWithData(const std::shared_ptr<IBaseEquipmentData>& data, int pos) override;
    void InitWithData(const std::shared_ptr<BaseEquipmentData>& data, int pos);
    void Init() override;

    void InitBtnListener();
    void InitExtraSkillInfo();
    void ShowVariableInfo();
    void RefreshBaseInfo();
    void CheckEquipBtn();
    void CheckEquipMark();
    void ShowUpgradeAct();
    void EnableBtns(bool enable);
    void CheckMaterialSupply(bool initCheckTag);
    int GetDigitVal() const;
    void SetDigitVal();
    void EquipUpgradeDoDot();
    void Equip();
    void Upgrade();

    engine::Routine WaitToCheckMaterialSupply(float delay, bool initCheckTag);
    engine::Routine WaitToPopSuperValue();
    // Run on the game controller, so it outlives this window.
    static engine::Routine WaitToDoFuseTutor(GameManager* gm);

    static void Reflect(engine::TypeBuilder<UI_Equip_Popup>& t);

protected:
    void OnDestroy() override;

private:
    void CloseWindow();
    void DrawItem();

    bool left_ = false;
    bool buttonsEnabled_ = true;
};

}  // namespace game
