/*
 * Drives the plane with injected touches and stepped frames, then reads the outcome from its
 * public fields, the engine's time scale, the sound manager and the UI events it sends. Each test
 * builds on the fixture's plane, camera and playfield, and adds the zones, HUD or executor it
 * needs. A touch takes effect only when frames run, so the order of Finger and RunFrames calls is
 * part of each scenario. Tests that listen for or send UI events call OnInitializeLoad before they
 * use the UI manager.
 */
#include "battle/player/Executor.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerBlindEffectTrigger.h"
#include "battle/player/PlayerSlowMoveTrigger.h"
#include "battle/player/tests/PlayerFixture.h"
#include "bullets/BeAttackTrigger.h"
#include "framework/sound/SoundManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace playertest {
namespace {

using Mode = game::IPlayer::ControlMode;
using engine::TouchPhase;

class PlayerControl : public PlayerFixture {};

// One steering scenario: `plane` is where the plane starts, `down` and `drag` are the finger's two
// positions, and `target` is the expected mDestPos_, all in world units.
struct SteerCase {
    const char* name;
    Mode mode;
    bool reversed;
    // Left and right edges at the bottom and the top.
    float minLeft, maxLeft, minRight, maxRight;
    engine::Vector2 plane, down, drag, target;
};

// The finger goes down, then drags; the steering target follows the drag.
TEST_F(PlayerControl, TheSteeringTargetFollowsTheFingerByMode) {
    const float w = kHalfWidth;
    // In the first row the plane at (0, -2) is (-1, -1) away from the finger at (1, -1), so a drag
    // to (2.5, 4) gives (1.5, 3). In the top-left row y = 4.95 lies 0.995 of the way up, where the
    // left edge is -2.796 and the target x therefore -2.696. Reversal mirrors x alone: y keeps its
    // value, including the 0.35 of follow mode.
    const SteerCase cases[] = {
        // Offset mode keeps the plane's distance to the finger.
        {"offset keeps distance", Mode::eOffsetFinger, false, -w, -w, w, w, {0, -2}, {1, -1}, {2.5f, 4}, {1.5f, 3}},
        // Beyond the top-left of a trapezoid: y inset by 0.05, x at the left edge there plus 0.1.
        {"offset top-left",
         Mode::eOffsetFinger,
         false,
         -2,
         -2.8f,
         2,
         2.8f,
         {0, 0},
         {0, 0},
         {-2.8f, 4.99f},
         {-2 - 0.8f * 0.995f + 0.1f, 4.95f}},
        {"offset bottom-right",
         Mode::eOffsetFinger,
         false,
         -2,
         -2.8f,
         2,
         2.8f,
         {0, 0},
         {0, 0},
         {2.7f, -4.99f},
         {2 + 0.8f * 0.005f - 0.1f, -4.95f}},
        // Follow mode sits 0.35 above the finger, even past the playfield.
        {"follow above", Mode::eFollowFinger, false, -w, -w, w, w, {0, 0}, {0, 0}, {2.7f, 4.9f}, {2.7f, 5.25f}},
        {"offset reversed", Mode::eOffsetFinger, true, -w, -w, w, w, {0, 0}, {0, 0}, {1.5f, 1}, {-1.5f, 1}},
        {"follow reversed", Mode::eFollowFinger, true, -w, -w, w, w, {0, 0}, {0, 0}, {1, 1}, {-1, 1.35f}},
    };
    for (const SteerCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetPlayfield(c.minLeft, c.maxLeft, c.minRight, c.maxRight);
        player->SetControlMode(c.mode);
        // Reversal runs on a timer, so it is cleared to keep a row independent of the one before.
        // The 3 seconds a reversed row asks for outlast its four frames.
        player->mIsPlayerControl_ = false;
        if (c.reversed) player->RefreshPlayerControlTime("3");
        // The plane must be in place before the finger goes down, since offset mode keeps the
        // distance between the two.
        player->transform()->SetPosition({c.plane.x, c.plane.y, 0});
        Finger(TouchPhase::Began, c.down.x, c.down.y);
        // The press gets a frame of its own, so that the drag arrives as a movement of a finger
        // already down.
        RunFrames(1);
        Finger(TouchPhase::Moved, c.drag.x, c.drag.y);
        RunFrames(1);
        EXPECT_NEAR(player->mDestPos_.x, c.target.x, 1e-4f);
        EXPECT_NEAR(player->mDestPos_.y, c.target.y, 1e-4f);
        EXPECT_EQ(player->mDestPos_.z, 0);
        Finger(TouchPhase::Ended, c.drag.x, c.drag.y);
        // The lift is processed before the next row moves the plane and starts a new touch.
        RunFrames(2);
    }
}

TEST_F(PlayerControl, ThePlaneClosesOnItsTargetAndBanksTowardIt) {
    player->SetControlMode(Mode::eFollowFinger);
    player->mMoveSpeed_ = 30;
    // The press alone sets the target, with no drag: 4.9 + 0.35 = 5.25, above the playfield's top
    // edge at 5.
    Finger(TouchPhase::Began, 2.7f, 4.9f);
    // Three frames leave the plane still on its way, hence banked. The angle is read as 0 to 360,
    // so -30 shows up as 330 and anything above 180 means a negative bank.
    RunFrames(3);
    // Moving right banks to -30 about y.
    EXPECT_GT(player->transform()->localEulerAngles().y, 180);
    RunFrames(60);
    const engine::Vector3 p = player->transform()->position();
    EXPECT_NEAR(p.x, 2.7f, 1e-3f);
    EXPECT_NEAR(p.y, 5.25f, 1e-3f);  // not clamped to the playfield
}

TEST_F(PlayerControl, UntouchedSlowMotionStartsAfterTheFirstTouchAndHalfASecondOfRelease) {
    gm->mEnableUntouchSlow_ = true;
    RunFrames(60);
    EXPECT_EQ(TimeScale(), 1) << "no slow motion before the first touch";

    Finger(TouchPhase::Began, 0, 0);
    RunFrames(10);
    EXPECT_EQ(TimeScale(), 1);
    Finger(TouchPhase::Ended, 0, 0);
    RunFrames(30);  // the lift frame and 0.5 s of normal speed
    EXPECT_EQ(TimeScale(), 1);
    // Two more frames carry the release past its half second, and the time scale begins to drop.
    RunFrames(2);
    EXPECT_LT(TimeScale(), 1);
    EXPECT_TRUE(RunUntil([] { return TimeScale() <= 0.01f; }, 200));
    // These extra frames would push the scale lower still if nothing held it at 0.01.
    RunFrames(30);
    EXPECT_FLOAT_EQ(TimeScale(), 0.01f) << "never below 0.01";

    Finger(TouchPhase::Began, 0, 0);
    EXPECT_TRUE(RunUntil([] { return TimeScale() == 1; }, 12)) << "back within a few frames";
}

TEST_F(PlayerControl, SlowMotionWaitsWhileWeaponsArePausedAndLetsGoWhenSwitchedOff) {
    gm->mEnableUntouchSlow_ = true;
    engine::GameObject* tint = Make("TimeScaleBack");
    // The plane gets an image of its own to tint, so the test can read its alpha and whether it is
    // shown.
    player->mTimeScaleBack_ = tint->AddComponent<engine::Image>();
    Finger(TouchPhase::Began, 0, 0);
    RunFrames(2);
    // Set before the lift, so the release begins with the weapons paused. The 90 frames that
    // follow are far longer than the half second that would otherwise start the slow motion.
    player->mEmitterPause_ = true;
    Finger(TouchPhase::Ended, 0, 0);
    RunFrames(90);
    EXPECT_EQ(TimeScale(), 1);
    player->mEmitterPause_ = false;
    RunFrames(60);
    EXPECT_LT(TimeScale(), 0.1f);
    EXPECT_TRUE(tint->activeSelf());
    EXPECT_GT(player->mTimeScaleBack_->color().a, 0.5f);
    // Effects, sound and music quieter and lower with the time scale s.
    const auto effects = [&](float s) {
        // At s = 0.01 the sound volume and pitch are 0.505, the music volume 0.307 and the tint's
        // alpha 0.6. At s = 1 the first three are 1 and the tint is fully clear.
        game::SoundManager* sound = game::SoundManager::GetInstance();
        EXPECT_FLOAT_EQ(sound->GetSoundVolume(), 0.5f * s + 0.5f);
        EXPECT_FLOAT_EQ(sound->GetMusicVolume(), 0.7f * s + 0.3f);
        EXPECT_FLOAT_EQ(sound->SoundSource()->pitch(), 0.5f * s + 0.5f);
        EXPECT_NEAR(player->mTimeScaleBack_->color().a, (1 - s) * 0.6060606f, 1e-6f);
    };
    effects(player->mTimeScale_);

    gm->mEnableUntouchSlow_ = false;
    // Taken while time is still slow. Switching off resets the plane's own mTimeScale_ to 1, and
    // with it sound and tint, but must not write the engine's scale, so the two values differ
    // afterwards.
    const double held = engine::Time::timeScale();
    RunFrames(1);
    EXPECT_FALSE(tint->activeSelf());
    EXPECT_EQ(player->mTimeScale_, 1);
    EXPECT_EQ(engine::Time::timeScale(), held) << "the time scale is left to others";
    effects(1);
}

struct CountingExecutor : game::Executor<game::Player*> {
    void Execute(game::Player*) override { ++runs; }
    int runs = 0;
};

TEST_F(PlayerControl, ExecutorsStandStillInDeepSlowMotion) {
    auto executor = std::make_shared<CountingExecutor>();
    EXPECT_TRUE(player->AddExecutor(executor));
    // Adding the same executor again is refused. Had it been stored twice, the ten frames below
    // would count 20 runs instead of 10.
    EXPECT_FALSE(player->AddExecutor(executor));
    RunFrames(10);
    EXPECT_EQ(executor->runs, 10);
    // Set directly on the engine, so the check does not depend on touches or on the untouched slow
    // motion.
    engine::Time::SetTimeScale(0.01);
    RunFrames(30);
    EXPECT_EQ(executor->runs, 10);
}

TEST_F(PlayerControl, OverlappingSlowZonesHoldTheRateUntilThePlaneLeavesBoth) {
    player->SetPlayerCanControl(false);  // the plane stays where the test puts it
    const auto zone = [](float x) {
        auto* z = Make("SlowZone")->AddComponent<game::PlayerSlowMoveTrigger>();
        z->transform()->SetPosition({x, 0, 0});
        z->mSlowRate_ = 0.3f;
        z->mRadius_ = 1;
        z->mRevertRate_ = 10;
        return z;
    };
    // The zones are centred at x = 0 and x = 1 with radius 1. A plane at 0.5 is inside both, at
    // 1.5 only inside the second, and at 3 outside both.
    zone(0);
    zone(1);
    player->transform()->SetPosition({0.5f, 0, 0});
    RunFrames(1);
    EXPECT_EQ(player->mSlowMoveCounter_, 2);
    // Two zones of 0.3 give 0.3, not 0.09: the rates do not multiply.
    EXPECT_FLOAT_EQ(player->mSlowMoveRate_, 0.3f);
    EXPECT_FLOAT_EQ(player->mSlowRevertRate_, 70);
    player->transform()->SetPosition({1.5f, 0, 0});  // out of the first only
    RunFrames(1);
    EXPECT_EQ(player->mSlowMoveCounter_, 1);
    EXPECT_FLOAT_EQ(player->mSlowMoveRate_, 0.3f);
    player->transform()->SetPosition({3, 0, 0});
    RunFrames(1);
    // Only when the counter is back at 0 does the move rate return to 1; the revert rate then
    // reads 10, the value set on the zones.
    EXPECT_EQ(player->mSlowMoveCounter_, 0);
    EXPECT_FLOAT_EQ(player->mSlowMoveRate_, 1);
    EXPECT_FLOAT_EQ(player->mSlowRevertRate_, 10);
}

TEST_F(PlayerControl, PvpNuisancesRunForTheirTimeAndBadTextIsRefused) {
    game::UI_Manager::OnInitializeLoad();
    // The nuisances arrive as text through named UI events, so the plane has to register for them
    // before the first one is sent.
    player->RegisterControlEvents();
    game::UI_Manager* ui = game::UI_Manager::GetInstance();
    ui->InvokeRefreshEvent("1.5", "RefreshPlayerControlTime");
    ui->InvokeRefreshEvent("15", "RefreshPlayerMoveSlowTime");
    EXPECT_TRUE(player->mIsPlayerControl_);
    EXPECT_TRUE(player->mIsPlayerMoveSlow_);
    // Just past the 1.5 seconds of the first nuisance and well within the 15 of the second, which
    // shows that each has its own timer.
    RunSeconds(1.6);
    EXPECT_FALSE(player->mIsPlayerControl_);
    EXPECT_TRUE(player->mIsPlayerMoveSlow_);
    ui->InvokeRefreshEvent("soon", "RefreshPlayerControlTime");
    // A negative time is refused like a word is: neither call switches the reversal on again.
    ui->InvokeRefreshEvent("-2", "RefreshPlayerControlTime");
    EXPECT_FALSE(player->mIsPlayerControl_);
    EXPECT_TRUE(log.Contains("steering time is not a number"));
}

TEST_F(PlayerControl, ATapInASpeedUpSceneHidesTheSkipButtonAndRunsAtFour) {
    game::UI_Manager::OnInitializeLoad();
    std::string told;
    engine::GameObject* hud = Make("Hud");
    game::UI_Manager::GetInstance()->RegisterRefreshEvent(
        hud, [&told](const std::string& p) { told = p; }, "ShowOrHideInGameSkip");
    // The tap speeds the scene up because this flag allows it; the HUD listener above records the
    // text that is sent.
    player->mIsCanTimeLineSpeedUp_ = true;
    engine::InputInjector::Tap(ScreenOf(0, 0));
    RunFrames(2);
    EXPECT_EQ(told, "notshow");
    EXPECT_EQ(TimeScale(), 4);
}

TEST_F(PlayerControl, ABlindingZoneTellsTheHudOnlyForThePlayersHitCollider) {
    game::UI_Manager::OnInitializeLoad();
    std::vector<std::string> told;
    game::UI_Manager::GetInstance()->RegisterRefreshEvent(
        Make("Hud"), [&told](const std::string& p) { told.push_back(p); }, "ShowBlindEffect");
    // Builds a hit collider whose BeAttackTrigger names the given target. The body is kinematic,
    // so it stays where it is put, inside its zone.
    const auto body = [](const char* name, game::AttackerAndAttackable* target, float x) {
        engine::GameObject* go = Make(name);
        go->transform()->SetPosition({x, 0, 0});
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        go->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
        go->AddComponent<game::BeAttackTrigger>()->mTaget_ = target;
    };
    body("PlaneHit", player, 0);
    body("OtherHit", Make("Other")->AddComponent<game::AttackerAndAttackable>(), 5);
    // Each zone is 1 wide and the bodies are 5 apart, so a zone overlaps just one of them.
    for (const float x : {0.0f, 5.0f}) {
        engine::GameObject* zone = Make("BlindZone");
        zone->transform()->SetPosition({x, 0, 0});
        auto* box = zone->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1, 1});
        box->SetIsTrigger(true);
        zone->AddComponent<game::PlayerBlindEffectTrigger>()->mBlindTime_ = 2.5f;
    }
    RunFrames(3);
    // A single entry proves two things: the zone around the other target stays silent, and three
    // frames inside a zone do not repeat the message. The text is the blind time.
    EXPECT_EQ(told, std::vector<std::string>{"2.5"});
}

}  // namespace
}  // namespace playertest
