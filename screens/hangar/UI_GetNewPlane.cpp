#include "screens/hangar/UI_GetNewPlane.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/KeyedAssetLoader.h"
#include "persistence/config/GiftPacks.h"
#include "platform/ui/Canvas.h"
#include "screens/hangar/HangarStage.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {
namespace {

constexpr int kDarkBladePlane = 8;
constexpr float kBgParticleScale = 115;

}  // namespace

void UI_GetNewPlane::InitWithData(PlayerPlaneData& planeData) {
    mPlaneData = &planeData;
    if (planeData.mDataIndex_ == kDarkBladePlane) NimboSdk::Instance().TrackEvent("unlock_darkblade", "");
    TrackEventHelper::TrackPlaneUnlockedEvent(planeData.mDataIndex_);
}

void UI_GetNewPlane::Start() {
    UI_GetNewPlane_Generated::Start();
    HangarStage::CapSortingOrder(gameObject(), kSortingCap);
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    RegisterBackKey([this] { CloseWindow(); });
    mPlaneUpgradeWindow = UI_Manager::IsInstantiated() && UI_Manager::GetInstance()->GetWindow<engine::GameObject>(
                                                              WindowNames::kUI_Plane_Upgrade, WidgetSupport::kPopUp);
    if (mPlaneData) {
        mStage.Open();
        StartCoroutine(ModelRoutine());
        WidgetSupport::SetText(Text_PlaneName.get(), mPlaneData->mName_());
        if ((mBgParticle = WidgetSupport::TakeFromPool("GetPlaneBgParticle"))) {
            engine::Transform* t = mBgParticle->transform();
            engine::Transform* parent = RI_HeroModelView ? RI_HeroModelView->transform()->parent() : transform();
            t->SetParent(parent, false);
            t->SetLocalPosition({0, 0, 0});
            t->SetLocalScale({kBgParticleScale, kBgParticleScale, kBgParticleScale});
        }
    }
    if (GameManager* gm = LiveGameManager())
        if (GameRunningData* model = gm->GetRunningData()) GiftPacks::CheckSpecialKACPlaneStatus(*model);
}

void UI_GetNewPlane::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    RefuseClicksUntilDestroyed();
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->RemoveWindowByName(kName, true, 0);
}

void UI_GetNewPlane::OnDestroy() {
    if (UI_Manager::IsInstantiated())
        UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kRefreshFighterPackAndSuperValuePack);
    if (mBgParticle) WidgetSupport::ReturnToPool(mBgParticle.get());
    // Over the upgrade window the stage, with this model on it, is that window's.
    if (!mPlaneUpgradeWindow && mPlaneData) {
        HangarStage::DestroyChildren(mStage.mPlaneObj_Show.get());
        mStage.Close();
    }
    UI_GetNewPlane_Generated::OnDestroy();
}

engine::Routine UI_GetNewPlane::ModelRoutine() {
    return HangarStage::LoadModel(
        mPlaneData ? mPlaneData->mModelPath_ : std::string(), [this](engine::GameObject& prefab) {
            if (!mStage.mPlaneObj_Show) return;
            HangarStage::DestroyChildren(mStage.mPlaneObj_Show.get());
            HangarStage::PlayShowAndDirector(HangarStage::PlaceModel(prefab, mStage.mPlaneObj_Show->transform(), true));
        });
}

ENGINE_REGISTER_TYPE(UI_GetNewPlane);

}  // namespace game
