#pragma once

#include "framework/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "ui/tutorial/UI_TutorData.h"
#include "ui/tutorial/UI_TutorLayer.h"

#include <functional>
#include <map>
#include <string>

namespace game {

// Runs tutorials one at a time over the tutorial layer.
class UI_TutorManager : public Singleton<UI_TutorManager> {
public:
    // How long a step may wait without any way on before the tutorial is ended (real seconds).
    static constexpr double kStalledStepLimit = 10.0;

    std::function<void()> ForceEndTutorAppendCallback;

    void RunTutorWithName(const std::string& name, std::function<void()> endCallBack = {});
    void GoNextTutor();
    // GoNextTutor on the runner, for step timers and listeners.
    static void Advance() {
        if (UI_TutorManager* m = GetInstance()) m->GoNextTutor();
    }
    void ForceEndTutor();
    void EndCurrentTutor();
    void OnSceneChange(engine::Scene* /*s1*/, engine::Scene* /*s2*/) { ForceEndTutor(); }
    bool IsTutoring() const { return CurrentRunningTutorData_ != nullptr; }
    int GetCurrentRunningDataIndex() const { return CurrentRunningDataIndex_; }
    UI_TutorAtomData* GetCurrentRunningTutorData() const { return CurrentRunningTutorData_; }
    void ClearData();
    UI_TutorLayer* GetTutorLayer() const { return UI_TutorLayer_.get(); }

    bool AddAssignCallback(const std::string& name, std::function<void()> a);
    bool RemoveAssignCallback(const std::string& name) { return mAssignCallbackDic_.erase(name) > 0; }
    void RemoveAllAssignCallback() { mAssignCallbackDic_.clear(); }
    std::function<void()> GetAssignCallback(const std::string& name) const;
    bool AddAssignTransform(const std::string& name, engine::Transform* t);
    bool RemoveAssignTransform(const std::string& name) { return mAssignTransformDic_.erase(name) > 0; }
    void RemoveAllAssignTransform() { mAssignTransformDic_.clear(); }
    engine::Transform* GetAssignTransform(const std::string& name) const;

    // The layer shown or hidden by the start and end steps.
    void ShowLayer(bool show);
    // Ends the running tutorial as the end of its list does (used by the end step).
    void FinishTutor();

protected:
    void Awake() override;
    void Update() override;

private:
    UI_TutorAtomBaseData* CurrentStep() const;
    void ClearRunning();

    engine::Ref<UI_TutorData> UI_TutorData_;
    engine::Ref<UI_TutorLayer> UI_TutorLayer_;
    std::map<std::string, engine::Ref<engine::Transform>> mAssignTransformDic_;
    std::map<std::string, std::function<void()>> mAssignCallbackDic_;
    std::function<void()> mTutorEndAction_;
    UI_TutorAtomData* CurrentRunningTutorData_ = nullptr;
    int CurrentRunningDataIndex_ = -1;
    double stalledFor_ = 0;
    engine::Subscription sceneChange_;
};

}  // namespace game
