// The frame-rate watch, the camera fit, the cut-scene lens and the clips of multi-clip scrolling stages.
#include "battle/enemies/Enemy.h"
#include "battle/scenery/CameraAdjust.h"
#include "battle/scenery/ChangeResolutionByCheckFPS.h"
#include "battle/scenery/ScrollMapObject.h"
#include "battle/scenery/VirtualCameraSyncFOV.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "framework/data/EnemyInfomation.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "platform/anim/VirtualCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/PackagedTables.h"
#include "tests/support/TempResRoot.h"
#include "tests/support/TestData.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"
#include "ui/tutorial/UI_TutorManager.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using game::ChangeResolutionByCheckFPS;

// An SDK that records its calls stands in for the real one, so a test can count the events sent.
// The camera tests share the fixture without using the SDK.
class FrameRateTest : public testsupport::ControllerTest {
protected:
    // The fake backend has to be set before NimboSdk initialises, so that Init already works
    // against it.
    void SetUp() override {
        ControllerTest::SetUp();
        sdk = std::make_shared<engine::FakeSdk>();
        engine::Sdk::SetBackend(sdk);
        game::NimboSdk::Instance().Init();
    }
    // The frame lets the component start, and switch itself off if it is going to, before the test
    // looks at it.
    ChangeResolutionByCheckFPS* Watch() {
        auto* w = Make("FrameRateWatch")->AddComponent<ChangeResolutionByCheckFPS>();
        RunFrames(1);
        return w;
    }
    // The first argument of a call is the event's name and the second its payload. Size and type
    // are tested before the name is compared, so calls of another shape are skipped.
    std::vector<std::string> FpsEvents() const {
        std::vector<std::string> out;
        for (const auto& c : sdk->CallsTo("trackEvent"))
            if (c.args.size() >= 2 && std::get_if<std::string>(&c.args[0]) &&
                std::get<std::string>(c.args[0]) == "player_fps")
                out.push_back(std::get<std::string>(c.args[1]));
        return out;
    }
    std::shared_ptr<engine::FakeSdk> sdk;
};

// Each one-second interval's mean joins the average: 60 → 45 → 37.5 → 33.75 → 31.875 → 30.9375, judged after
// the fifth; at 40 it never gets to 35.
TEST_F(FrameRateTest, ASteadyLowRateIsOfferedAQualityDropOnceAndAFairOneIsNot) {
    // Each interval sets the average to (average + rate) / 2, so at 30 frames a second 60 becomes
    // 45, then 37.5. The fifth value, 30.9375, is below the limit of 35 and brings the offer.
    ChangeResolutionByCheckFPS* slow = Watch();
    const float expected[] = {45, 37.5f, 33.75f, 31.875f, 30.9375f};
    RunFrames(15, 1.0 / 30);  // each look half-way through an interval
    for (float avg : expected) {
        RunSeconds(1, 1.0 / 30);
        EXPECT_NEAR(slow->mAverageFPS_, avg, 0.05f);
    }
    RunFrames(2, 1.0 / 30);
    EXPECT_TRUE(slow->mChangedResolution_);
    EXPECT_FALSE(slow->enabled());
    EXPECT_TRUE(gm->GetRunningData()->mHadShowChangeQualityHint_);
    engine::Object::DestroyImmediate(slow->gameObject());

    // The flag has to be cleared, because a watch that starts with it set switches itself off. The
    // checks below would then pass with nothing measured.
    gm->GetRunningData()->mHadShowChangeQualityHint_ = false;
    ChangeResolutionByCheckFPS* fair = Watch();
    // At 40 frames a second the average goes 50, 45, 42.5, 41.25, 40.625 and on towards 40, so 12
    // s, well beyond five intervals, bring no offer.
    RunSeconds(12, 1.0 / 40);
    EXPECT_FALSE(fair->mChangedResolution_);
    EXPECT_GT(fair->mAverageFPS_, 39);
}

TEST_F(FrameRateTest, NothingIsMeasuredInNormalQualitySlowMotionOrACutScene) {
    struct Case {
        const char* name;
        bool highQuality;
        float timeScale;
        bool checkActive;
    };
    for (const Case c : {Case{"normal quality", false, 1, true}, Case{"slow motion", true, 0.5f, true},
                         Case{"cut scene", true, 1, false}}) {
        gm->GetRunningData()->mUseHighQuality_ = c.highQuality;
        ChangeResolutionByCheckFPS* w = Watch();
        engine::Time::SetTimeScale(c.timeScale);
        game::ChangeResolutionByCheckFPSLink::mCheckActived_ = c.checkActive;
        // Seven seconds at 20 frames a second would be long and slow enough for an offer. Finding
        // no interval at all shows that measuring itself stopped, not just that the verdict was
        // held back.
        RunSeconds(7, 1.0 / 20);
        EXPECT_EQ(w->gotIntervals, 0) << c.name;
        // The time scale is global, so it is put back before the next case makes its watch.
        engine::Time::SetTimeScale(1);
        engine::Object::DestroyImmediate(w->gameObject());
    }
}

// The first death arms one event; it waits for a finished interval (not the starting guess of 15), and a frame
// without real time passing is not counted.
TEST_F(FrameRateTest, TheOneFrameRateEventWaitsForAFinishedInterval) {
    ChangeResolutionByCheckFPS* w = Watch();
    gm->mIsCanDoFpsDot_ = true;
    RunFrames(10, 0);
    EXPECT_FLOAT_EQ(w->frames, 0) << "no real time, no rate";
    // 20 frames of 1/30 s are 0.67 s, so no interval has finished and nothing may be sent. The 15
    // frames after them bring the total to 1.17 s, past the end of the first.
    RunFrames(20, 1.0 / 30);
    EXPECT_TRUE(FpsEvents().empty());
    RunFrames(15, 1.0 / 30);
    ASSERT_EQ(FpsEvents().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and further digits may follow. The 30 is the interval's own rate; the running average would
    // be (60 + 30) / 2 = 45.
    EXPECT_EQ(FpsEvents()[0].rfind("value,30", 0), 0u) << FpsEvents()[0];
    EXPECT_FALSE(gm->mIsCanDoFpsDot_);
    RunSeconds(2, 1.0 / 30);
    EXPECT_EQ(FpsEvents().size(), 1u);
}

TEST_F(FrameRateTest, APlayerWhoWasOfferedNeverGetsARunningWatch) {
    gm->GetRunningData()->mHadShowChangeQualityHint_ = true;
    EXPECT_FALSE(Watch()->enabled());
}

// The offer waits for a running tutorial, then one second of real time.
TEST_F(FrameRateTest, AnOfferDueDuringATutorialOpensASecondAfterIt) {
    std::optional<testsupport::TempResRoot> res;
    res.emplace();
    for (const char* file : {"__UI__/TudorLayer.json", "__UI__/TutorMask.json"})
        res->Write(file, testsupport::ReadPackagedText(file));
    // The tutorial's one step waits 2 s, which outlasts the single interval the watch needs below,
    // so the offer falls due while the tutorial is still running.
    res->Write("VELKData/UI_TutorData.json", R"({"$type": "UI_TutorData", "dataList_": [
        {"Name": "Wait", "dataList_": [{"$type": "UI_TutorDelayTime", "DelayTime_": 2}]}]})");
    res->Write("VELKData/UI_LayerRegisterData.json",
               R"({"$type": "UI_LayerRegisterData", "dataList_": [{"registName_": "TopMost"}]})");
    // The registered name leads to the resource Win/Quality, written below; the test later asks
    // UI_Manager for the window by that name.
    res->Write("VELKData/UI_WindowRegisterData.json", R"({"$type": "UI_WindowRegisterData", "dataList_": [
        {"registName_": "UI_Tips_DynamicQuality", "windowResourcePath_": "Win/Quality"}]})");
    res->Write("VELKData/UI_SceneRegisterData.json", R"({"$type": "UI_SceneRegisterData", "dataList_": []})");
    res->Write("Win/Quality.json", R"({"name": "UI_Tips_DynamicQuality", "rect": {}, "components": [
        {"$type": "UI_Window", "autoRegister_": false}]})");
    game::UI_Manager::OnInitializeLoad();
    engine::SceneManager::RegisterScene("Battle", [](engine::Scene&) {});  // its load makes the layer nodes
    engine::SceneManager::LoadScene("Battle");
    RunFrames(1);
    auto* tutor = game::UI_TutorManager::GetInstance();
    tutor->RunTutorWithName("Wait");
    ASSERT_TRUE(tutor->IsTutoring());
    ChangeResolutionByCheckFPS* w = Watch();
    // One interval is enough here instead of five. Starting from 0, a rate of 60 gives (0 + 60) /
    // 2 = 30, which is under 35.
    w->mCheckSecTargetValue_ = 1;
    w->mAverageFPS_ = 0;  // the first interval at 60 brings it to 30
    game::UI_Manager* ui = game::UI_Manager::GetInstance();
    RunSeconds(1.1);
    EXPECT_TRUE(w->mChangedResolution_);
    EXPECT_FALSE(ui->IsWindowExist("UI_Tips_DynamicQuality"));
    // The second of waiting counts from the end of the tutorial: the window is still missing after
    // 0.9 s and there after 1.1 s.
    EXPECT_TRUE(RunUntil([tutor] { return !tutor->IsTutoring(); }, 240));
    RunSeconds(0.9);
    EXPECT_FALSE(ui->IsWindowExist("UI_Tips_DynamicQuality"));
    RunSeconds(0.2);
    EXPECT_TRUE(ui->IsWindowExist("UI_Tips_DynamicQuality"));
}

// Screens taller than 9:16 widen the view by the height the design width gives; others keep it.
TEST_F(FrameRateTest, ACameraFitsTheDesignWidthOnTallScreens) {
    // The factor is the screen's height over the height that 9:16 gives for its width, and at
    // least 1. For 1080 × 2400 that is 2400 / 1920 = 1.25, while 1440 × 1920 is wider than 9:16
    // and keeps 1. A screen of no size also keeps 1.
    struct Case {
        int w, h;
        float factor;
    };
    for (const Case c : {Case{1080, 2400, 1.25f}, Case{1080, 1920, 1}, Case{1440, 1920, 1}, Case{0, 0, 1}}) {
        engine::Screen::SetSize(c.w, c.h);
        engine::GameObject* go = Make("Camera");
        auto* camera = go->AddComponent<engine::Camera>();
        // The projection is chosen before CameraAdjust is added, because adding it fits the camera
        // at once, without a frame, and the fit changes the value that belongs to the projection.
        camera->orthographic = false;
        auto* fit = go->AddComponent<game::CameraAdjust>();
        EXPECT_NEAR(camera->fieldOfView, 40 * c.factor, 1e-4) << c.w << "x" << c.h;
        camera->orthographic = true;
        // The size is worked out from this default and not from the camera's current size: 2
        // becomes 2.5 at a factor of 1.25.
        fit->mDefaultOrthographicSize = 2;
        fit->RefreshAdjust();
        EXPECT_NEAR(camera->orthographicSize, 2 * c.factor, 1e-4) << c.w << "x" << c.h;
    }
}

TEST_F(FrameRateTest, ACutSceneCameraTakesTheMainCamerasFieldOfView) {
    engine::GameObject* main = Make("Main Camera");
    // The synchronising component is given no camera by the test; the tag marks which one is the
    // main camera.
    main->SetTag("MainCamera");
    main->AddComponent<engine::Camera>()->fieldOfView = 47;
    auto* vcam = Make("Shot")->AddComponent<engine::VirtualCamera>();
    vcam->gameObject()->AddComponent<game::VirtualCameraSyncFOV>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(vcam->lens.fieldOfView, 47);
}

// A clip of a multi-clip stage spawns one variant of each group on the packaged tables.
class ScrollMapObjectTest : public testsupport::ControllerTest {
protected:
    // The tables are loaded before the prototype manager is initialised. A failed assertion here
    // returns from SetUp, and the test body is then not run.
    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(testsupport::LoadPackagedTables(*gm));
        game::GameProtoObjectsManager::InitWhenEngineStart();
        // With both rise factors at 0 the stage adds nothing, so the health expected below comes
        // from the table row, the atom's percent and the clip's factor alone.
        gm->GetRunningData()->mStageEnemyHpRiseFactor_ = 0;
        gm->GetRunningData()->mStageEnemyAtkRiseFactor_ = 0;
    }
};

TEST_F(ScrollMapObjectTest, AClipSpawnsOneVariantOfEachGroupWithItsFactors) {
    engine::GameObject* clip =
        engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("ScrollMaps/Clip0"));
    RunFrames(1);
    std::vector<game::Enemy*> spawned;
    for (game::Enemy* e : clip->GetComponentsInChildren<game::Enemy>(true)) spawned.push_back(e);
    // The count is a range because the variant picked for a group can differ from run to run, and
    // variants need not hold the same number of enemies.
    ASSERT_GE(spawned.size(), 2u);
    ASSERT_LE(spawned.size(), 4u);
    for (game::Enemy* e : spawned) {
        EXPECT_EQ(e->transform()->parent(), clip->transform());
        // 1.5 × the atom's percent of the row's HP: plain 300 → 450, tough 1000 at 120 → 1800, the charge 450.
        const int row = e->Info()->mGameDataIndex;
        const int expected = row == 1 ? 1800 : 450;
        EXPECT_EQ(e->GetMaxHp(), expected) << e->gameObject()->name();
    }
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
}

TEST_F(ScrollMapObjectTest, ItAsksForTheNextClipOnceAndGoesPastItsLastLine) {
    engine::GameObject* go = Make("Clip");
    auto* clip = go->AddComponent<game::ScrollMapObject>();
    // Both lines count as reached when the clip stands exactly on them: y -1 does nothing, -2 asks
    // for the next clip and -16 destroys this one.
    clip->mInitNextScrollMapCheckPositionY_ = -2;
    clip->mDestorySelfCheckPositionY_ = -16;
    clip->CheckPositionChanged();
    go->transform()->SetPosition({0, -1, 0});
    RunFrames(1);
    EXPECT_FALSE(clip->mHadInitted_);
    go->transform()->SetPosition({0, -2, 0});
    RunFrames(1);
    EXPECT_TRUE(clip->mHadInitted_);
    // The reference is taken while the object is alive and reads as false once it is destroyed;
    // the raw pointer must not be used after that.
    const engine::Ref<engine::GameObject> ref(go);
    go->transform()->SetPosition({0, -16, 0});
    RunFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(ScrollMapObjectTest, ItsTimelineOperationsAreGuardedAndItsBadAtomsNamed) {
    engine::GameObject* go = Make("Clip");
    // The object stays inactive while its lists are filled, so the clip does not start work on
    // half-built data. Activating it below sets it going.
    go->SetActive(false);
    auto* clip = go->AddComponent<game::ScrollMapObject>();
    clip->mScrollMapSrcObjects_.emplace_back(engine::Resources::Load<engine::GameObject>("Enemies/Templates/Plain"));
    game::ScrollMapObject::ClipGroup group;
    game::ScrollMapClipData variant;
    game::ScrollMapClipAtomData bad;
    // With one template the only valid index is 0. The atom, variant and group are filled from the
    // inside out because each list takes a copy.
    bad.mSrcObjectIndex_ = 5;
    variant.mScrollMapClipAtomDataList_ = {bad};
    group.mClipDatas_ = {variant};
    clip->mScrollMapClipList_ = {group};
    go->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(log.Count("names mSrcObjectIndex_ 5, which mScrollMapSrcObjects_ (1 templates) does not hold"), 1u)
        << log.Text();
    auto* plane = Make("Plane")->AddComponent<testsupport::FakePlayer>();
    gm->mPlayer_ = plane;
    // 1 pauses the plane's emitters and 0 resumes them, while 2 is ignored, so three calls leave
    // two entries.
    for (int s : {1, 0, 2}) clip->ControlPlayerPauseEmitter(s);
    EXPECT_EQ(plane->calls, (testsupport::Calls{"SetEmitterPause(true)", "SetEmitterPause(false)"}));
    // The bad atom has already logged a message, which would satisfy the count below if it were
    // left in.
    log.Clear();
    clip->PlayMusic("../outside");
    EXPECT_GE(log.WarningCount() + log.ErrorCount(), 1u) << "a path leaving res/ is refused and said";
}

}  // namespace
