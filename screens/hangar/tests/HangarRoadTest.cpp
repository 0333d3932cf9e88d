/*
 * Drives the real menu through its own buttons and checks what reaches the save folder and the
 * stage. The first test buys, flies and upgrades a plane and raises a talent, saves, resets the
 * engine and boots again on the same folder, then reads the values back. The second loads each
 * plane's showroom model in turn and checks its parts and animation. Both need a booted menu, so
 * each begins with that.
 */
#include "controller/GameManager.h"
#include "framework/TransformExtension.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/TalentSkill.h"
#include "model/links/KeyedAssetLoader.h"
#include "persistence/ArchiveData.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "screens/hangar/HangarStage.h"
#include "screens/hangar/Page_TalentSAComponent.h"
#include "screens/hangar/UI_GetNewPlane.h"
#include "screens/hangar/UI_Plane_Upgrade.h"
#include "screens/hangar/UI_SelectPlane.h"
#include "screens/hangar/UI_TalentUpgraded.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MenuBoot.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr int kGoldPlane = 1;

// The packaged game booted twice on one save folder: what the hangar bought, flew, upgraded and raised in the
// first run is what the second run reads.
class HangarRoadTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        // The playing flag is static, so it is cleared here and does not reach the next test.
        engine::Application::SetIsPlaying(false);
    }
    template <class T>
    static T* Window(const char* name) {
        return UI_Manager::GetInstance()->GetWindow<T>(name, "PopUp");
    }
    static void Close(const char* name) {
        UI_Manager::GetInstance()->RemoveWindowByName(name, true, 0);
        // Gives the removal two frames to finish before the test goes on.
        RunFrames(2);
    }

    testsupport::TempPersistentRoot data;
};

TEST_F(HangarRoadTest, APlaneBoughtFlownAndUpgradedAndARaisedTalentSurviveARestart) {
    ASSERT_TRUE(testsupport::BootToMainMenu()) << log.Text();
    GameProtoObjectsManager::InitWhenEngineStart();
    GameManager* gm = GameManager::GetInstance();
    GameRunningData& model = *gm->GetRunningData();
    model.mAchieveStage_ = 5;
    model.mRankLevel_ = 10;
    // Has to cover both the plane and the talent draw, which are paid in gold.
    model.SetGoldValue(100000);
    // Guards the premise: the test presses the gold button, so the packaged plane has to be sold
    // for gold.
    ASSERT_EQ(model.mAllPlaneDataDic_.at(kGoldPlane)->mCostType_(),
              static_cast<int>(PlayerPlaneData::UnlockType::eGold));
    auto material = std::dynamic_pointer_cast<ItemData>(
        model.CreateBaseItem(ItemTable::kItem, static_cast<int>(ItemType::eMaterialPlane), 1, 1, 0));
    // Stocked before the upgrade window opens, with the count set before the item goes into
    // storage.
    material->SetmCount_(100);
    model.AddBaseItemToStorage(material, true, "");

    auto* screen = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_SelectPlane>(
        UI_SelectPlane::kName, "PopUp", UI_Manager::UIAddType::eSuperposition);
    ASSERT_NE(screen, nullptr);
    RunFrames(2);
    screen->OnPlaneItemSelected(kGoldPlane);
    screen->Btn_GoldBuy->onClick().Invoke();
    ASSERT_TRUE(model.mAllPlaneDataDic_.at(kGoldPlane)->mGotTag_);
    // Buying brings up the new-plane window, which is closed before the plane screen is used
    // again.
    Close(UI_GetNewPlane::kName);
    screen->Btn_Select->onClick().Invoke();
    screen->Btn_Upgrade->onClick().Invoke();
    RunFrames(2);
    auto* upgrade = Window<UI_Plane_Upgrade>(UI_Plane_Upgrade::kName);
    ASSERT_NE(upgrade, nullptr);
    upgrade->Btn_Upgrade->onClick().Invoke();
    Close(UI_Plane_Upgrade::kName);
    screen->Btn_Back->onClick().Invoke();
    RunFrames(2);

    auto* page = engine::Object::FindObjectOfType<Page_TalentSAComponent>(true);
    ASSERT_NE(page, nullptr);
    // The page may sit under inactive parents, and an object is active in the scene only when its
    // whole chain is, so the walk goes up to the root.
    for (engine::Transform* t = page->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
    RunFrames(1);
    page->Btn_TalentUpgrade->onClick().Invoke();
    ASSERT_TRUE(RunUntil(
        [] {
            // The window is looked up on every poll, and its button becomes active only once the
            // reveal has ended.
            auto* r = Window<UI_TalentUpgraded>(UI_TalentUpgraded::kName);
            return r && r->Btn_Close && r->Btn_Close->gameObject()->activeSelf();
        },
        600));
    // The draw is random, so its result is noted here, as a plain value that outlives the reset.
    const auto raised = static_cast<TalentType>(gm->mTalentRandResult);
    Window<UI_TalentUpgraded>(UI_TalentUpgraded::kName)->Btn_Close->onClick().Invoke();
    // The level rises after the reveal is closed, not at the press, so it has to be waited for.
    ASSERT_TRUE(RunUntil([&] { return model.GetTalentSkillByKey(raised)->mLv_ == 1; }, 300));
    // Lets the badge's flight, about 0.9 s, end before the save.
    RunSeconds(1.5);
    gm->SaveArchiveData(true);
    // What is not in the folder by now is lost with the reset below.
    gm->mArchiveData_->SaveIfDirty();

    engine::Runtime::Reset();
    ASSERT_TRUE(testsupport::BootToMainMenu()) << log.Text();
    // Pointers and references of the first run must not be used after the reset, so manager and
    // model are fetched anew.
    GameManager* again = GameManager::GetInstance();
    GameRunningData& read = *again->GetRunningData();
    const PlayerPlaneData& plane = *read.mAllPlaneDataDic_.at(kGoldPlane);
    EXPECT_TRUE(plane.mGotTag_);
    EXPECT_EQ(plane.mLv_(), 2);
    EXPECT_EQ(again->mCurSelectedPlaneIndex_, kGoldPlane);
    EXPECT_EQ(read.GetTalentSkillByKey(raised)->mLv_, 1);
}

// Every plane's showroom key names the hangar's own template, not the battle's plane: the seats of the wingmen,
// "Show" on layer 0 and "idle" on layer 1, and a director; placed on the stage it stands on layer 31 and plays both.
TEST_F(HangarRoadTest, EveryPlaneShowsTheShowroomTemplateWithItsSeatsAndStates) {
    ASSERT_TRUE(testsupport::BootToMainMenu()) << log.Text();
    GameManager* gm = GameManager::GetInstance();
    engine::GameObject* holder = gm->GetRegisterGameObject("PlaneObj_equip");
    ASSERT_NE(holder, nullptr);
    const auto vorn = gm->GetVornData();
    ASSERT_FALSE(gm->GetRunningData()->mAllPlaneDataDic_.empty());
    for (const auto& [index, plane] : gm->GetRunningData()->mAllPlaneDataDic_) {
        SCOPED_TRACE(index);
        EXPECT_NE(plane->mModelPath_, vorn.GetGameDataString(VornGameDataId::GD_TYPE_Planes, index,
                                                             VornGameDataId::GD_ID_Planes_Model_String));
        const auto request = KeyedAssetLoader::LoadAssetAsync<engine::GameObject>(plane->mModelPath_);
        ASSERT_TRUE(request);
        // Loading is asynchronous, so frames have to run until it is done.
        ASSERT_TRUE(RunUntil([&] { return request->isDone(); }, 10));
        auto* prefab = request->GetAsset<engine::GameObject>();
        ASSERT_NE(prefab, nullptr) << plane->mModelPath_;
        engine::GameObject* model = HangarStage::PlaceModel(*prefab, holder->transform(), true);
        ASSERT_NE(model, nullptr);
        for (const char* seat : {"Wingman_L", "Wingman_R"})
            EXPECT_NE(TransformExtension::GetChildByName(model->transform(), seat, true), nullptr) << seat;
        EXPECT_NE(model->GetComponent<engine::PlayableDirector>(), nullptr);
        auto* animator = model->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->HasState(0, "Show"));
        EXPECT_TRUE(animator->HasState(1, "idle"));
        HangarStage::PlayShowIdle(model);
        // The animator takes up the played states only when a frame runs.
        RunFrames(1);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("idle"));
        EXPECT_EQ(model->layer(), HangarStage::kModelLayer);
        // Destroyed at once, so this model is gone before the next plane is placed on the same
        // holder.
        engine::Object::DestroyImmediate(model);
    }
    // Checked after the loop, so a warning from any plane's load or playback fails the test.
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
}

}  // namespace
}  // namespace game
