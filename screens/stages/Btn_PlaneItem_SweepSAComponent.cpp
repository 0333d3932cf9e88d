/*
 * Runs one plane's row in the sweep list: its pictures and level, and whether a sweep is running
 * or complete. Awake binds the controls, and Init then fills them and hooks up the toggle and the
 * refresh event. While a sweep runs, Update feeds Tick, which redraws the progress about once a
 * second until the sweep completes. The owner hears of it all through one callback, whose second
 * argument is true only when Tick sees the sweep complete.
 */
#include "screens/stages/Btn_PlaneItem_SweepSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/SweepData.h"
#include "platform/engine/Time.h"
#include "screens/ScreenControls.h"
#include "screens/equipment/EquipmentSprites.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace game {

namespace {

constexpr const char* kRefreshRow = RefreshGroups::kRefreshBtnUI;

template <class T>
engine::Ref<T> Bind(engine::Transform* root, const char* path) {
    return engine::Ref<T>(ScreenControls::Find<T>(root, path));
}

engine::Ref<engine::GameObject> BindObject(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return engine::Ref<engine::GameObject>(t ? t->gameObject() : nullptr);
}

bool Finished(const std::shared_ptr<SweepData>& s) {
    return s && s->GetIsCompleteSweep();
}

}  // namespace

void Btn_PlaneItem_SweepSAComponent::Awake() {
    engine::Transform* t = transform();
    SrcType = GetComponent<engine::Toggle>();
    Icon_Plane = Bind<engine::Image>(t, "Icon_Plane");
    Bg_PlaneType = Bind<engine::Image>(t, "Bg_PlaneType");
    Icon_PlaneType = Bind<engine::Image>(t, "Icon_PlaneType");
    Text_Plane_Level = Bind<engine::Text>(t, "Text_Plane_Level");
    Bg_Sweeping = BindObject(t, "Bg_Sweeping");
    Sweep_Countdown = Bind<engine::Slider>(t, "Bg_Sweeping/Sweep_Countdown");
    Text_Fill_Num = Bind<engine::Text>(t, "Bg_Sweeping/Text_Fill_Num");
    Bg_SweepComplete = BindObject(t, "Bg_SweepComplete");
}

// Needs Awake to have run, and expects one call per row: the level label's own text serves as the
// format and is overwritten, and each call adds another toggle listener.
void Btn_PlaneItem_SweepSAComponent::Init(std::shared_ptr<PlayerPlaneData> plane, std::shared_ptr<SweepData> sweep,
                                          std::function<void(Btn_PlaneItem_SweepSAComponent*, bool)> click) {
    mPlaneData_ = std::move(plane);
    mSweepData_ = std::move(sweep);
    mClickAction = std::move(click);
    if (!mPlaneData_) return;
    mPlaneData_->GetUnLockedIcon(equipmentsprites::Into(Icon_Plane.get(), false));
    mPlaneData_->GetQualityBgImg(equipmentsprites::Into(Bg_PlaneType.get(), false));
    mPlaneData_->GetQualityIcon(equipmentsprites::Into(Icon_PlaneType.get(), false));
    if (Text_Plane_Level)
        Text_Plane_Level->SetText(ScreenControls::FormatOne(Text_Plane_Level->text(), mPlaneData_->mLv_()));
    RefreshState();
    if (SrcType)
        SrcType->onValueChanged().AddListener([this](bool on) {
            // A toggle also reports being switched off; only the row that becomes selected passes
            // it on.
            if (on && mClickAction) mClickAction(this, false);
        });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& a) { OnRefresh(a); }, kRefreshRow);
}

// Without a sweep both marks are hidden; otherwise exactly one shows. Tick does its work only
// while mIsNeedSweepTime_ is set here.
void Btn_PlaneItem_SweepSAComponent::RefreshState() {
    const bool running = mSweepData_ && !mSweepData_->GetIsCompleteSweep();
    UI_WindowBase::SetShown(Bg_Sweeping, running);
    UI_WindowBase::SetShown(Bg_SweepComplete, Finished(mSweepData_));
    mIsNeedSweepTime_ = running;
    if (running && Sweep_Countdown) Sweep_Countdown->SetValue(mSweepData_->GetProgressValue());
}

void Btn_PlaneItem_SweepSAComponent::Update() {
    Tick(static_cast<float>(engine::Time::deltaTime()));
}

void Btn_PlaneItem_SweepSAComponent::Tick(float dt) {
    if (!mIsNeedSweepTime_ || !mSweepData_) return;
    timeInterval += dt;
    // Whole seconds are taken off and the rest is kept: 2.5 s after a long frame gives two passes
    // and leaves 0.5.
    while (timeInterval > 1) {
        timeInterval -= 1;
        const float progress = mSweepData_->GetProgressValue();
        if (Sweep_Countdown) Sweep_Countdown->SetValue(progress);
        // The outer round guards the cast to int: for 57 percent, 57 / 100.0 * 100.0 comes out
        // just under 57 and would be cut to 56.
        if (Text_Fill_Num)
            Text_Fill_Num->SetText(
                fmt::format("{0}%", static_cast<int>(std::round(std::round(progress * 100.0) / 100.0 * 100.0))));
        // The flag is cleared before the callback, and the return ends the loop, so completion is
        // reported once even if more seconds are pending.
        if (mSweepData_->GetIsCompleteSweep()) {
            mIsNeedSweepTime_ = false;
            UI_WindowBase::SetShown(Bg_Sweeping, false);
            UI_WindowBase::SetShown(Bg_SweepComplete, true);
            if (mClickAction) mClickAction(this, true);
            return;
        }
    }
}

// The event reaches rows by group, so each one picks out its own plane by the index in the
// argument. The whole text must be a number: 12 passes, while 12a or an empty argument is ignored.
void Btn_PlaneItem_SweepSAComponent::OnRefresh(const std::string& argument) {
    int index = 0;
    const auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), index);
    if (ec != std::errc() || end != argument.data() + argument.size() || !mPlaneData_ ||
        index != mPlaneData_->mDataIndex_)
        return;
    GameManager* gm = LiveGameManager();
    // Fetched again, because the sweep held so far may have been replaced or ended. Without a game
    // manager the row falls back to showing no sweep.
    mSweepData_ = gm ? gm->GetRunningData()->GetAllSweepIsHavePlaneByIndex(index) : nullptr;
    RefreshState();
    if (mClickAction) mClickAction(this, false);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::Btn_PlaneItem_SweepSAComponent)
