#pragma once

#include "ui_holders/UI_SelectStage_Generated.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/RefreshGroups.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseEquipmentData;
class GameManager;
class StageData;
class StageSkill;

// The stage strip: every visible stage, centred on the current one, its models scaled by their distance to the
// centre; the centred stage's difficulty, name, description, progress, unlocked skills and equipment, and the
// button that makes it current.
class UI_SelectStage : public UI_SelectStage_Generated {
public:
    engine::Ref<engine::GameObject> mAllStageModelObj_;
    std::vector<std::shared_ptr<StageData>> mShowDataList_;
    std::vector<engine::Ref<engine::GameObject>> mModelList_;
    int mCurIndex = 0;
    int mLastStageDF = -1;
    bool IsOpenHard = false;
    std::vector<std::shared_ptr<StageSkill>> unlockStageSkill;
    std::shared_ptr<BaseEquipmentData> mStageEquip;
    engine::Ref<engine::Transform> mStageSkillContainer_;
    std::string mStageProgressFormatStr;
    float mItemHalfWidth = 360;
    float MoveRatio = 1;

    // The carousel's container, models and visible list, handed over before the window initialises.
    void SetModelObj(engine::GameObject* allObj, const std::vector<engine::Ref<engine::GameObject>>& modelList,
                     const std::vector<std::shared_ptr<StageData>>& showDataList);
    void Init() override;
    void RefreshInfo();
    // RefreshGroups::kSelectStage_Skill_Info_Show: a text that does not parse or lies outside the list is ignored.
    void OnSkillInfoEvent(const std::string& argument);
    // One frame's container place and model scales.
    void PlaceModels();

    static void Reflect(engine::TypeBuilder<UI_SelectStage>& t);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnScrollEvent(int type);
    void ShrinkInfo(float scale);
    void CloseWindow();
    void ShowDescription(const std::string& name, const std::string& type, const std::string& desc, bool skill,
                         bool improved);

    GameManager* mGm_ = nullptr;
    bool closing_ = false;
};

}  // namespace game
