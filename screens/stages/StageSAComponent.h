#pragma once

#include "ui_holders/StageSAComponent_Generated.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class GameManager;
class StageData;

// The play page's stage carousel: the current normal stage's model, name, difficulty and wave progress; a tap
// opens the stage strip "UI_SelectStage", which borrows the carousel's models and visible list.
class StageSAComponent : public StageSAComponent_Generated {
public:
    engine::Ref<engine::GameObject> mAllStageModelObj_;
    std::vector<std::shared_ptr<StageData>> mShowDataList_;
    std::vector<engine::Ref<engine::GameObject>> mModelList_;
    std::string stageCompleteFormatStr;
    bool IsOpenHard = false;
    int asyncCount = 0;

    // The stages the player may see, from every stage-table row in table order: a placeholder row ends the list
    // while the stage before it is not passed.
    static std::vector<std::shared_ptr<StageData>> BuildShowList(const std::vector<std::shared_ptr<StageData>>& rows,
                                                                 int achievedStage);
    // More than one entry and the last one harder than simple.
    static bool OpensHard(const std::vector<std::shared_ptr<StageData>>& list);
    // A fully played achieved stage moves on to the next one at wave 0; true when it changed (then saved).
    static bool RepairProgress(GameManager& gm);
    // Waves done of `stage` for the progress label.
    static int WavesDone(const StageData& stage, int sortId, int achievedStage, int achievedWave);

    void Redraw();
    void OpenSelectStage();

    static void Reflect(engine::TypeBuilder<StageSAComponent>&) {}

protected:
    void Start() override;

private:
    void LoadModels();
    void OnModelLoaded(std::size_t slot, engine::GameObject* prefab);
};

}  // namespace game
