/*
 * Drives one tutorial at a time, held as a pointer into the registry and a step index.
 * RunTutorWithName selects it, GoNextTutor ends the current step and begins the next, and running
 * out of steps finishes it. Update watches for a stalled step and forces an end after a time
 * limit, as a scene change does at once. Both ways of ending clear the running state before the
 * end callback runs, so that callback can start another tutorial.
 */
#include "ui/tutorial/UI_TutorManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/UI_WindowBase.h"

namespace game {

namespace {
constexpr const char* kDataError = "教学数据初始化失败,教学模块将无法正常使用";
constexpr const char* kLayerError = "教学层初始化失败,教学模块将无法正常使用";
constexpr const char* kLayerPath = "__UI__/TudorLayer";
}  // namespace

void UI_TutorManager::Awake() {
    sceneChange_ = engine::SceneManager::activeSceneChanged.Subscribe(
        [this](engine::Scene* a, engine::Scene* b) { OnSceneChange(a, b); });
    mAssignTransformDic_.clear();
    mAssignCallbackDic_.clear();
    if (auto prefab = engine::Resources::Load<engine::GameObject>(kLayerPath)) {
        engine::GameObject* layer = Instantiate(prefab, transform());
        if (layer) {
            layer->SetActive(false);
            UI_TutorLayer_ = layer->GetComponent<UI_TutorLayer>();
        }
    }
    UI_TutorData_ = UI_TutorData::GetData();
    if (!UI_TutorData_) engine::Log::Error(kDataError);
    if (!UI_TutorLayer_) engine::Log::Error(kLayerError);
}

void UI_TutorManager::RunTutorWithName(const std::string& name, std::function<void()> endCallBack) {
    if (IsTutoring()) {
        engine::Log::Warning("当前教学未结束,新教学未能正常进行!");
        return;
    }
    // Loads again if the registry was missing in Awake or has been dropped by ClearData.
    if (!UI_TutorData_) UI_TutorData_ = UI_TutorData::GetData();
    if (!UI_TutorData_) {
        engine::Log::Error(kDataError);
        return;
    }
    UI_TutorAtomData* data = UI_TutorData_->GetTutorAtomData(name);
    if (!data) return;
    // Refused before endCallBack is stored, so the callback of a tutorial that never starts is not
    // called.
    if (data->GetDataCount() == 0) {
        engine::Log::Warning("当前教学内容为空,新教学未能正常进行!");
        return;
    }
    mTutorEndAction_ = std::move(endCallBack);
    CurrentRunningTutorData_ = data;
    // -1 means no step has begun, so GoNextTutor moves to 0 without ending a step first.
    CurrentRunningDataIndex_ = -1;
    GoNextTutor();
}

UI_TutorAtomBaseData* UI_TutorManager::CurrentStep() const {
    // Null both when idle and when the index has passed the last step.
    return CurrentRunningTutorData_ ? CurrentRunningTutorData_->GetDataByIndex(CurrentRunningDataIndex_) : nullptr;
}

void UI_TutorManager::GoNextTutor() {
    if (!IsTutoring()) return;
    // Gives the coming step the full waiting time.
    stalledFor_ = 0;
    if (CurrentRunningDataIndex_ < 0) {
        CurrentRunningDataIndex_ = 0;
    } else {
        // The old step has to end before the index moves, as CurrentStep reads the index. With
        // three steps the index runs 0, 1, 2, 3, and at 3 there is no step, so the tutorial
        // finishes.
        if (UI_TutorAtomBaseData* step = CurrentStep()) step->OnEndTutor(UI_TutorLayer_.get());
        ++CurrentRunningDataIndex_;
    }
    if (UI_TutorAtomBaseData* next = CurrentStep()) {
        next->OnBeginTutor(UI_TutorLayer_.get());
        return;
    }
    FinishTutor();
}

void UI_TutorManager::ClearRunning() {
    CurrentRunningTutorData_ = nullptr;
    CurrentRunningDataIndex_ = -1;
    stalledFor_ = 0;
}

void UI_TutorManager::FinishTutor() {
    ClearRunning();
    // Moved out and cleared before the call, because end may run a new tutorial that stores its
    // own callback in this member.
    auto end = std::move(mTutorEndAction_);
    mTutorEndAction_ = nullptr;
    if (end) end();
}

void UI_TutorManager::EndCurrentTutor() {
    FinishTutor();
}

void UI_TutorManager::ForceEndTutor() {
    if (!UI_TutorLayer_) return;
    // The step's own listeners and timers go too, so none of them reaches the next tutorial.
    if (UI_TutorAtomBaseData* step = CurrentStep()) step->OnEndTutor(UI_TutorLayer_.get());
    engine::Transform* root = UI_TutorLayer_->transform();
    engine::GameObject* overlay =
        UI_TutorLayer_->UI_RayIgnore_() ? UI_TutorLayer_->UI_RayIgnore_()->gameObject() : nullptr;
    // Counts down so that removing a child cannot shift those still to be visited. The object with
    // the touch filter is kept, since later tutorials use the same layer.
    for (int i = root->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        if (child != overlay) Destroy(child);
    }
    ShowLayer(false);
    ClearRunning();
    auto end = std::move(mTutorEndAction_);
    mTutorEndAction_ = nullptr;
    if (end) end();
    // Runs on a scene change too, even if no tutorial was running.
    if (ForceEndTutorAppendCallback) ForceEndTutorAppendCallback();
}

void UI_TutorManager::Update() {
    UI_TutorAtomBaseData* step = CurrentStep();
    if (!step || !step->IsStalled()) {
        // A single frame without a stall restarts the count, so only an unbroken wait reaches the
        // limit.
        stalledFor_ = 0;
        return;
    }
    step->RetryWhileStalled(UI_TutorLayer_.get());
    // The retry may have found a way on, so the state is asked again before time is added.
    if (!step->IsStalled()) return;
    stalledFor_ += engine::Time::unscaledDeltaTime();
    // With frames of 0.5 s, the twentieth stalled frame brings the sum to 10 and ends the
    // tutorial.
    if (stalledFor_ < kStalledStepLimit) return;
    // Logged first, because ForceEndTutor clears the tutorial pointer and index used in the
    // message.
    engine::Log::Error(engine::StringFormat::Format(
        "[UI_TutorManager] tutorial {0} step {1} could not go on for {2} s; tutorial ended",
        CurrentRunningTutorData_->Name, CurrentRunningDataIndex_, kStalledStepLimit));
    ForceEndTutor();
}

void UI_TutorManager::ShowLayer(bool show) {
    if (UI_TutorLayer_) UI_WindowBase::SetShown(UI_TutorLayer_, show);
}

void UI_TutorManager::ClearData() {
    if (UI_TutorData_) UI_TutorData_->ClearData();
    UI_TutorData_ = nullptr;
}

bool UI_TutorManager::AddAssignCallback(const std::string& name, std::function<void()> a) {
    // A name already in use gets the new callback, and the result is true either way.
    mAssignCallbackDic_[name] = std::move(a);
    return true;
}

std::function<void()> UI_TutorManager::GetAssignCallback(const std::string& name) const {
    auto it = mAssignCallbackDic_.find(name);
    // An unknown name gives an empty function, which throws if called, so test it first.
    return it == mAssignCallbackDic_.end() ? nullptr : it->second;
}

bool UI_TutorManager::AddAssignTransform(const std::string& name, engine::Transform* t) {
    mAssignTransformDic_[name] = t;
    return true;
}

engine::Transform* UI_TutorManager::GetAssignTransform(const std::string& name) const {
    auto it = mAssignTransformDic_.find(name);
    return it == mAssignTransformDic_.end() ? nullptr : it->second.get();
}

ENGINE_REGISTER_TYPE(UI_TutorManager);

}  // namespace game
