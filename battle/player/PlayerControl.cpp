// The fighter's per-frame step: touch steering in its two modes, the untouched slow motion, banking and the
// PvP steering nuisances.
#include "battle/player/Player.h"
#include "bullets/BulletEnumUtility.h"
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr int kSteeringPlaneMask = 1 << BattleLayer::ePlayField;
constexpr float kSteeringRayLength = 10000;
// The PvP interaction skill that slows the steering.
constexpr int kMoveSlowSkill = 6;
// Tint alpha at full slow motion.
constexpr float kTintAlpha = 0.6060606f;
constexpr float kBankAngle = 30;

bool ParsePositiveSeconds(const std::string& text, float& seconds) {
    if (!engine::StringFormat::TryParseFloat(text, seconds)) {
        engine::Log::Warningf("[Player] steering time is not a number: \"{}\"", text);
        return false;
    }
    return seconds > 0;
}

}  // namespace

void Player::ReflectControlAndDamage(engine::TypeBuilder<Player>& t) {
    t.Field("mColliderCom_", &Player::mColliderCom_);
    t.Field("mTimeScaleBack_", &Player::mTimeScaleBack_);
    t.Field("mOutScreenCheckThreshold_", &Player::mOutScreenCheckThreshold_);
    t.Field("mPlayerTouchOffset_", &Player::mPlayerTouchOffset_);
    t.Field("mMoveSpeed_", &Player::mMoveSpeed_);
    t.Field("mRotateSpeed_", &Player::mRotateSpeed_);
    t.Field("mPlayerStayPosZ_", &Player::mPlayerStayPosZ_);
    t.Field("mBeAttackProtectTime_", &Player::mBeAttackProtectTime_);
    t.Field("mBeAtkShakeDuration_", &Player::mBeAtkShakeDuration_);
    t.Field("mBeAtkShakePositionOffset_", &Player::mBeAtkShakePositionOffset_);
    t.Field("mBeAtkShakeRotationStrength_", &Player::mBeAtkShakeRotationStrength_);
}

GameManager* Player::GM() {
    if (!mGameManager_) mGameManager_ = GameManager::GetInstance();
    return mGameManager_.get();
}

// The frame's dt is read once, before the control step may change the time scale, so the later
// steps share one length. The PvP countdown runs last, which means a steering effect still shapes
// the frame in which its time runs out.
void Player::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    DoBeAttackProtectTimeLogic(dt);
    DoSyncBulletReflectLogic();
    DoPlayerControlLogic();
    DoWingmanLogic(dt);
    DoFieldLogic(dt);
    DoRotateAttackerLogic(dt);
    // Deep slow motion freezes the equipment effects and executors altogether.
    if (dt > 0.01f) {
        DoEquipBufLogic();
        DoExecuteLogic();
    }
    DoBufLogic(dt);
    DoReboundShieldLogic(dt);
    DoRotateSheildLogic();
    DoCrosshairLogic();
    DoZoneShowLogic(dt);
    DoPvpLogic(dt);
}

void Player::DoZoneShowLogic(float dt) {
    if (!ZoneShowLockTag) return;
    zoneLockTime += dt;
    if (zoneLockTime > 1) {
        ZoneShowLockTag = false;
        zoneLockTime = 0;
    }
}

void Player::DoPlayerControlLogic() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // Taken before the slow motion writes a new scale: DoUntouchSlowLogic compares against it to
    // notice a change, and DoMoveLogic multiplies its step by it.
    const auto s0 = static_cast<float>(engine::Time::timeScale());
    if (mIsCanTimeLineSpeedUp_ && engine::Input::GetMouseButtonUp(0)) {
        if (UI_Manager* ui = UI_Manager::GetInstance())
            ui->InvokeRefreshEvent("notshow", RefreshGroups::kShowOrHideInGameSkip);
        engine::Time::SetTimeScale(4);
    }
    if (!mIgnoreControlTimeScale_) DoUntouchSlowLogic(s0, dt);
    if (mIsPlayerCanControl_) {
        DoTouchSteeringLogic();
        DoMoveLogic(s0);
    }
    DoBankingLogic(dt);
}

// Moves mTimeScale_ between 0.01 and 1, down by 5 per second of dt while the plane is untouched
// and up by 50 otherwise. At a dt of 0.016 that is 0.08 down or 0.8 up in one frame.
void Player::DoUntouchSlowLogic(float s0, float dt) {
    GameManager* gm = GM();
    if (!gm) return;
    if (gm->mEnableUntouchSlow_) {
        // Until the first touch has reached the playfield the battle keeps its full speed, and a
        // paused emitter or a locked plane counts as touched.
        const bool untouched =
            !engine::Input::GetMouseButton(0) && !mEmitterPause_ && mIsPlayerCanControl_ && mHadTouchScreen_;
        if (untouched) {
            if (mTimeScaleEffectDelayTime_ > 0) {
                mTimeScaleEffectDelayTime_ -= dt;
            } else {
                // The floor must stay above zero, because dt shrinks with the time scale and the
                // climb back is a multiple of dt: from zero it could never start.
                mTimeScale_ = std::max(mTimeScale_ - 5 * dt, 0.01f);
                ShowTimeScaleBack(true);
            }
        } else {
            mTimeScale_ += 50 * dt;
            if (mTimeScale_ > 1) {
                mTimeScale_ = 1;
                ShowTimeScaleBack(false);
            }
        }
        if (mTimeScaleBack_ && s0 != mTimeScale_) ApplyTimeScaleEffects(mTimeScale_);
        engine::Time::SetTimeScale(mTimeScale_);
    } else if (mTimeScaleBack_ && mTimeScaleBack_->gameObject()->activeSelf()) {
        // Switched off in the settings: undo the effects once and leave the time scale to others.
        ShowTimeScaleBack(false);
        ApplyTimeScaleEffects(1);
        mTimeScaleEffectDelayTime_ = 0.5f;
        mTimeScale_ = 1;
    }
}

void Player::ShowTimeScaleBack(bool show) {
    if (mTimeScaleBack_) mTimeScaleBack_->gameObject()->SetActive(show);
}

// At scale 1 the volumes and the pitch are 1 and the tint is transparent. At 0.01 the sound volume
// and pitch are 0.505, the music volume is 0.307 and the tint alpha is 0.6.
void Player::ApplyTimeScaleEffects(float scale) {
    if (SoundManager* sound = SoundManager::GetInstance()) {
        sound->SetSoundVolume(0.5f * scale + 0.5f);
        sound->SetMusicVolume(0.7f * scale + 0.3f);
        if (engine::AudioSource* source = sound->SoundSource()) source->SetPitch(0.5f * scale + 0.5f);
    }
    mTimeScaleBackColor_ = engine::Color(1, 1, 1, (1 - scale) * kTintAlpha);
    if (mTimeScaleBack_) mTimeScaleBack_->SetColor(mTimeScaleBackColor_);
}

// The point is written only on a hit, so after a false result the caller must not use it.
bool Player::RaycastSteeringPlane(engine::Vector3& point) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    engine::Vector3 origin;
    engine::Vector3 direction;
    camera->ScreenPointToRay(engine::Input::mousePosition(), origin, direction);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, direction, hit, kSteeringRayLength, kSteeringPlaneMask)) return false;
    point = hit.point;
    return true;
}

// A press in offset mode stores where the finger lies from the plane, a held finger sets
// mDestPos_, and the release starts the slow motion's delay. With nothing held the target stays,
// so the plane still finishes its way.
void Player::DoTouchSteeringLogic() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const bool overUi = engine::EventSystem::IsPointerOverUI(engine::Vector2(mouse.x, mouse.y));
    engine::Vector3 hit;
    const engine::Vector3 p = transform()->position();
    if (!overUi && engine::Input::GetMouseButtonDown(0) && mControlMode_ == ControlMode::eOffsetFinger &&
        RaycastSteeringPlane(hit)) {
        mHadTouchScreen_ = true;
        // With the plane at x 1 and the finger at 3 the offset is 2, and a finger moved on to 3.5
        // asks for 1.5. The hold branch below also runs in the press frame and, unless mirrored or
        // limited, yields the plane's own place, so nothing jumps.
        mTouchModeUseVec_ = hit - p;
        mTouchModeUseVec_.z = mPlayerStayPosZ_ - p.z;
    }
    if (engine::Input::GetMouseButtonUp(0)) mTimeScaleEffectDelayTime_ = 0.5f;
    if (!overUi && engine::Input::GetMouseButton(0) && RaycastSteeringPlane(hit)) {
        mHadTouchScreen_ = true;
        if (mControlMode_ == ControlMode::eOffsetFinger) {
            mDestPos_ = OffsetModeTarget(hit);
        } else {
            mDestPos_ = hit + mPlayerTouchOffset_;
            mDestPos_.z = mPlayerStayPosZ_ + mPlayerTouchOffset_.z;
            // While the PvP control effect runs the plane goes to the mirrored side: a finger
            // asking for x 2 sends it to -2.
            if (mIsPlayerControl_) {
                mDestPos_.z = 0;
                mDestPos_.x = -mDestPos_.x;
            }
        }
    }
    // Movement and banking read only this copy.
    mDestPosBak_ = mDestPos_;
}

engine::Vector3 Player::OffsetModeTarget(const engine::Vector3& hit) const {
    engine::Vector3 target(hit.x - mTouchModeUseVec_.x, hit.y - mTouchModeUseVec_.y, 0);
    // Mirroring comes before the limits, so they hold for the place the plane really flies to.
    if (mIsPlayerControl_) target.x = -target.x;
    // A const method cannot fill the cache through GM(), so until another call has done so the
    // target is returned without limits.
    const GameManager* gm = mGameManager_.get();
    if (!gm) return target;
    const float t = mOutScreenCheckThreshold_;
    const float minY = gm->mMinScreenY_;
    const float maxY = gm->mMaxScreenY_;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // forbids. A field lower than two thresholds pins y at minY + t.
    target.y = std::clamp(target.y, minY + t, std::max(minY + t, maxY - t));
    // Share of the way up the playfield, where the side limits are interpolated (a trapezoid in perspective).
    const float f = maxY > minY ? (target.y - minY) / (maxY - minY) : 0;
    if (target.x < gm->mMinLeftScreenX_ + t) {
        // With left limits of -3 at the bottom and -4 at the top, f 0.5 and t 0.1, the limit is
        // -3.3: a target of -5 moves to -3.3, and one of -3.2 stays.
        const float limit = gm->mMinLeftScreenX_ + (gm->mMaxLeftScreenX_ - gm->mMinLeftScreenX_) * f + 2 * t;
        target.x = std::max(target.x, limit);
    } else if (target.x > gm->mMinRightScreenX_ - t) {
        const float limit = gm->mMinRightScreenX_ + (gm->mMaxRightScreenX_ - gm->mMinRightScreenX_) * f - 2 * t;
        target.x = std::min(target.x, limit);
    }
    return target;
}

void Player::DoMoveLogic(float s0) {
    mCurSlowMoveRate_ =
        engine::Mathf::Lerp(mCurSlowMoveRate_, mSlowMoveRate_, engine::Mathf::Clamp01(mSlowRevertRate_));
    float r = mCurSlowMoveRate_;
    // A skill value of 30 leaves 0.7 of the rate. When the hooks give no value the rate is
    // untouched, even with the flag set.
    if (mIsPlayerMoveSlow_) {
        if (GameManager* gm = GM())
            if (const auto skill = gm->BattleHooks().GetUsingInteractionSkill(kMoveSlowSkill, true))
                r *= (100 - *skill) * 0.01f;
    }
    // Both factors are held to 0..1, so a step cannot pass the target. r counts in both: at full
    // time scale and a speed product of 15, an r of 1 covers 0.24 of the way, but 0.7 covers only
    // 0.7 * 0.168, about 0.118.
    const float a = engine::Mathf::Clamp01(s0 * r);
    const float b = engine::Mathf::Clamp01(r * mMoveSpeed_ * 0.016f * mMoveSpeedFactor *
                                           static_cast<float>(engine::Time::timeScale()));
    // A fixed share of the remaining distance per frame, whatever the frame's length.
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition(p + (mDestPosBak_ - p) * (a * b));
}

void Player::DoBankingLogic(float dt) {
    engine::Transform* t = transform();
    const float dx = mDestPosBak_.x - t->position().x;
    const float wanted = std::fabs(dx) < 0.01f ? 0 : (dx > 0 ? -kBankAngle : kBankAngle);
    engine::Vector3 euler = t->localEulerAngles();
    // A bank of -30 can read back as 330. LerpAngle takes the short way round, where a plain Lerp
    // would swing the plane through the half turn.
    euler.y = engine::Mathf::LerpAngle(euler.y, wanted, dt * mRotateSpeed_);
    t->SetLocalEulerAngles(euler);
}

void Player::DoPvpLogic(float dt) {
    if (mIsPlayerControl_) {
        mPlayerControlTime_ -= dt;
        if (mPlayerControlTime_ <= 0) mIsPlayerControl_ = false;
    }
    if (mIsPlayerMoveSlow_) {
        mPlayerMoveSlowTime_ -= dt;
        if (mPlayerMoveSlowTime_ <= 0) {
            mIsPlayerMoveSlow_ = false;
            if (GameManager* gm = GM()) gm->BattleHooks().RemoveUsingInteractionSkillInTime(kMoveSlowSkill);
        }
    }
}

// A new time replaces the rest of a running one: with 3 seconds left, a text of 1 makes it 1. Text
// that is no number, zero or negative changes nothing.
void Player::RefreshPlayerControlTime(const std::string& controlTime) {
    float seconds = 0;
    if (!ParsePositiveSeconds(controlTime, seconds)) return;
    mIsPlayerControl_ = true;
    mPlayerControlTime_ = seconds;
}

void Player::RefreshPlayerMoveSlowTime(const std::string& controlTime) {
    float seconds = 0;
    if (!ParsePositiveSeconds(controlTime, seconds)) return;
    mIsPlayerMoveSlow_ = true;
    mPlayerMoveSlowTime_ = seconds;
}

// The callbacks hold a plain this, so the registration must be dropped while the player lives.
// SetDead() does that by game object.
void Player::RegisterControlEvents() {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    ui->RegisterRefreshEvent(
        gameObject(), [this](const std::string& text) { RefreshPlayerControlTime(text); },
        RefreshGroups::kRefreshPlayerControlTime);
    ui->RegisterRefreshEvent(
        gameObject(), [this](const std::string& text) { RefreshPlayerMoveSlowTime(text); },
        RefreshGroups::kRefreshPlayerMoveSlowTime);
}

void Player::PausePlayer() {
    SetEmitterPause(true);
}

bool Player::AddExecutor(const std::shared_ptr<PlayerExecutor>& executor) {
    if (std::find(mExecutors.begin(), mExecutors.end(), executor) != mExecutors.end()) return false;
    mExecutors.push_back(executor);
    return true;
}

void Player::DoExecuteLogic() {
    // By index over the count at the start: an executor may add another while it runs.
    const std::size_t count = mExecutors.size();
    // The local copy keeps the executor alive during its call, even if an addition moves the
    // vector's storage. Executors must not shrink the list, since the count is fixed.
    for (std::size_t i = 0; i < count; ++i)
        if (const std::shared_ptr<PlayerExecutor> executor = mExecutors[i]) executor->Execute(this);
}

}  // namespace game
