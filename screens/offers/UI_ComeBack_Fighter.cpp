/*
 * Lets the player pick one free plane among those not yet marked as got, and previews it on the
 * hangar stage. Init makes a button for each plane on offer and selects the first; a tap goes
 * through the same selection, which fills the texts and starts a coroutine that loads the model.
 * Claim marks the selected plane as got, saves, and hands over to the new-plane window. Selection
 * and claiming share mSelectedIndex and the plane map, so what is claimed is what was last
 * selected.
 */
#include "screens/offers/UI_ComeBack_Fighter.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/links/BaseItemView.h"
#include "model/links/IUI_GetNewPlane.h"
#include "model/links/ItemDataView.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Toggle.h"
#include "screens/ScreenControls.h"
#include "screens/offers/Btn_PlaneItem_ComeBackSAComponent.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

constexpr int kStageSkillTable = 15;

constexpr int kMaxSortingOrder = 50;

}  // namespace

void UI_ComeBack_Fighter::Init() {
    HangarStage::CapSortingOrder(gameObject(), kMaxSortingOrder);
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Claim(); });
    mStage.Open();
    HangarStage::DestroyChildren(mStage.mPlaneObj_Show.get());
    GameRunningData* model = LiveRunningData();
    // Only the map is copied: its shared pointers still lead to the model's plane objects, so the
    // mark set in Claim is not confined to this window.
    if (model) mAllPlaneDataDic = {model->mAllPlaneDataDic_.begin(), model->mAllPlaneDataDic_.end()};
    engine::GameObject* button = Btn_PlaneItem_ComeBack.get();
    if (button) button->SetActive(false);
    bool first = true;
    // Planes already got are left out: with 2 and 3 got, the buttons are for 4 and 5, and 4 starts
    // selected.
    for (const int index : {2, 3, 4, 5}) {
        const auto it = mAllPlaneDataDic.find(index);
        if (it == mAllPlaneDataDic.end() || !it->second || it->second->mGotTag_ || !button) continue;
        engine::GameObject* copy = engine::Object::Instantiate(button, button->transform()->parent());
        copy->SetActive(true);
        auto* item = copy->AddComponent<Btn_PlaneItem_ComeBackSAComponent>();
        item->InitWithData(it->second, [this](int selected) { OnPlaneItemSelected(selected); });
        mButtons.emplace_back(item);
        if (first) {
            mSelectedIndex = -1;  // so the first plane is drawn
            OnPlaneItemSelected(index);
        }
        first = false;
    }
    // The first plane was already selected in the loop, so its toggle is switched on without
    // running the listeners again.
    if (!mButtons.empty())
        if (auto* toggle = mButtons.front()->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(true);
}

void UI_ComeBack_Fighter::OnPlaneItemSelected(int index) {
    const auto it = mAllPlaneDataDic.find(index);
    // A second tap on the selected plane ends here, so no texts are rewritten and no load is
    // started.
    if (it == mAllPlaneDataDic.end() || !it->second || index == mSelectedIndex) return;
    mSelectedIndex = index;
    const PlayerPlaneData& plane = *it->second;
    if (Text_Name) Text_Name->SetText(plane.mName_());
    if (Text_Hp) Text_Hp->SetText(std::to_string(plane.GetHpValue()));
    if (Text_Atk) Text_Atk->SetText(std::to_string(plane.GetAtkValue()));
    const bool skills = !plane.mSkillList_.empty();
    UI_WindowBase::SetShown(Bg_Skill, skills);
    if (skills) {
        if (Text_SkillDesc) Text_SkillDesc->SetText(plane.mDescription_());
        if (auto skill = BaseItemData::CreateBaseItem<StageSkill>(kStageSkillTable, plane.mSkillList_.front()))
            if (Img_SkillIcon) skill->GetIcon(WidgetSupport::IntoImage(Img_SkillIcon.get()));
    }
    StartCoroutine(RefreshPlaneModel(plane.mModelPath_));
}

// The key is taken by value, so the coroutine owns its copy and does not depend on the caller's
// string while the load is pending.
engine::Routine UI_ComeBack_Fighter::RefreshPlaneModel(std::string key) {
    if (key.empty()) {
        if (mPlaneModel_) engine::Object::Destroy(mPlaneModel_.get());
        co_return;
    }
    // Two planes of one model: the model shown is already the right one.
    if (key == mPlaneModelPath_) co_return;
    // Recorded before the load, so a request for the same model made while it is pending does not
    // load it twice.
    mPlaneModelPath_ = key;
    // The window can go away during the load; the callback tests this reference before it touches
    // any member.
    engine::Ref<UI_ComeBack_Fighter> self(this);
    const auto place = [self](engine::GameObject& prefab) {
        // The old model stays until its successor has arrived.
        if (!self || !self->mStage.mPlaneObj_Show) return;
        if (self->mPlaneModel_) engine::Object::Destroy(self->mPlaneModel_.get());
        self->mPlaneModel_ = HangarStage::PlaceModel(prefab, self->mStage.mPlaneObj_Show->transform(), true);
        HangarStage::PlayShowIdle(self->mPlaneModel_.get());
    };
    co_await HangarStage::LoadModel(key, place);
}

void UI_ComeBack_Fighter::Claim() {
    if (claimed_) return;
    const auto it = mAllPlaneDataDic.find(mSelectedIndex);
    if (it == mAllPlaneDataDic.end() || !it->second) return;
    // Set after the lookup, so a failed lookup does not use up the claim, while a second tap
    // cannot grant again.
    claimed_ = true;
    it->second->mGotTag_ = true;
    if (GameManager* gm = LiveGameManager()) {
        gm->SaveSection("SavePlaneData", gm->mArchiveData_.get(), true, false);
        gm->Sync();
    }
    mStage.Close();
    HangarStage::DestroyChildren(mStage.mPlaneObj_Show.get());
    // The plane is reached through this window's own map, so it is handed over before Close.
    IUI_GetNewPlane::Open(*it->second);
    Close(true);
}

ENGINE_REGISTER_TYPE(UI_ComeBack_Fighter);

}  // namespace game
