#pragma once

#include "ui_holders/Page_EquipSAComponent_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "ui/BackKeyEntry.h"

#include <string>
#include <vector>

namespace game {

class ItemEquip;

// The equipment page of the main menu: the eight slots around the plane, attack and HP with a floating change
// after each change, the storage list with its kind filter, the upgrade, forge and plane badges, and the fly-in
// and swap panel that follow an equip in the detail window.
class Page_EquipSAComponent : public Page_EquipSAComponent_Generated {
public:
    static constexpr int kSlots = 8;

    std::vector<engine::Ref<engine::Transform>> mEquipedTransList;
    std::vector<engine::Ref<ItemEquip>> mEquipedItemList;
    std::vector<engine::Ref<ItemEquip>> mExchangeItemList;
    engine::Ref<ItemEquip> mExchangeActItem;
    int mShowTag = 0;
    std::vector<engine::Ref<engine::Toggle>> mShowTypeToggleList;
    std::vector<engine::Ref<engine::Image>> mShowTypeOnImgList;
    int mGoldNum = 0;
    int mLastAtk = 0;
    int mLastHp = 0;
    bool isInit = true;
    std::string mAtkChangeStr;
    std::string mHpChangeStr;
    std::string PlaneLvStr;
    engine::Sequence atkTween;
    engine::Sequence hpTween;
    engine::Ref<engine::GameObject> mPlaneObj_Equip;
    // The showroom: the models shown, the keys they came from (kept even when a load failed, so a bad key is
    // not tried again), and the wingman anchors of the plane model.
    engine::Ref<engine::GameObject> mPlaneModel_;
    std::string mPlaneModelPath;
    engine::Ref<engine::GameObject> mWingmanLModel_;
    engine::Ref<engine::GameObject> mWingmanRModel_;
    std::string mWingmanLModelPath;
    std::string mWingmanRModelPath;
    engine::Ref<engine::Transform> mWingmanLeftTrans_;
    engine::Ref<engine::Transform> mWingmanRightTrans_;

    void RegisterEvent();
    void InitBtnListener();
    void InitData();
    void CheckEquipOpen();
    void CheckSkillEquipOpen();
    void RefreshEquipedInfo();
    void RefreshPlaneInfo();
    void CheckBtnUpgrade();
    void RefreshEquipList();
    void CheckForgeTips();
    void ShowLoadEquipmentAct();
    void ExchangeEquipment();
    void ShowExchangeAct();
    void HideExchangePanel();
    // Start the showroom refreshes; each goes on when its model load completes (a miss included).
    void RefreshPlaneModel();
    void RefreshWingmanModel();

    static void Reflect(engine::TypeBuilder<Page_EquipSAComponent>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BackKeyEntry backKey_;  // while the exchange panel is open
    void ShowChange(engine::Text* label, engine::Sequence& tween, const std::string& format, int delta, float startY,
                    float endY);
    void OnArrow(bool right);
    void FlyIn(ItemEquip* icon, engine::Vector3 end, bool fromSwap);
    engine::Routine PlaneModelRoutine();
    engine::Routine WingmanRoutine(bool right);
    void PlayShow();

    bool upgradeAllowed_ = false;
    bool started_ = false;
};

}  // namespace game
