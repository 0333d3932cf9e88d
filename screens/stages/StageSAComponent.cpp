/*
 * Drives the stage carousel: Start builds the list of visible stages, asks for one model per entry
 * and redraws when the last load has reported. Redraw shows the manager's current stage and runs
 * again on two refresh groups. mShowDataList_ and mModelList_ run in parallel, slot for slot, with
 * null where a model did not load. OpenSelectStage lends both lists and the model container to the
 * strip window, which moves and scales the same objects, so Redraw has to set them back.
 */
#include "screens/stages/StageSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/KeyedAssetLoader.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "screens/ScreenControls.h"
#include "screens/stages/UI_SelectStage.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr const char* kModelContainer = "AllStageModel";
// Every stage model but the last leans towards the viewer; the last (the coming chapter) faces it.
const engine::Vector3 kModelTilt{20, 114, -32};

std::string Progress(const std::string& format, int done, int count) {
    return fmt::format(fmt::runtime(format), done, count);
}

}  // namespace

std::vector<std::shared_ptr<StageData>> StageSAComponent::BuildShowList(
    const std::vector<std::shared_ptr<StageData>>& rows, int achievedStage) {
    std::vector<std::shared_ptr<StageData>> list;
    int prev = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (!row) continue;
        // A negative sort id marks a placeholder row. With sort ids 0, 1, 2, -1, 3, -1 and
        // achieved stage 2, the first placeholder is reached with prev 2, is added and ends the
        // list: 0, 1, 2, -1. With achieved stage 3 it is skipped and the list becomes 0, 1, 2, 3,
        // -1.
        if (row->mSortId_ >= 0) {
            list.push_back(row);
            prev = row->mSortId_;
            continue;
        }
        if (prev >= achievedStage) {
            list.push_back(row);
            break;
        }
        // A placeholder in the table's last row is kept even when the stage before it is passed,
        // so the list still ends in one.
        if (i + 1 == rows.size()) list.push_back(row);
    }
    return list;
}

bool StageSAComponent::OpensHard(const std::vector<std::shared_ptr<StageData>>& list) {
    return list.size() > 1 && list.back()->mStageDf_ > StageDifficulty::eSimple;
}

bool StageSAComponent::RepairProgress(GameManager& gm) {
    GameRunningData* model = gm.GetRunningData();
    const StageData* stage = model ? model->GetStageData(model->mAchieveStage_) : nullptr;
    // A null model gives a null stage, so the first test also guards the read of model here.
    if (!stage || model->mAchieveWave_ < stage->mWaveCount_) return false;
    // Lowering the wave to count - 1 on the first menu entry would take back a played wave: whichever the
    // entry, a fully played stage opens the next one.
    ++model->mAchieveStage_;
    model->mAchieveWave_ = 0;
    gm.SaveStageProgress(gm.mArchiveData_.get(), true, false);
    gm.Sync();
    return true;
}

// With achieved stage 3 at wave 4 and ten waves per stage, stage 2 gives 10, stage 3 gives 4 and
// stage 4 gives 0.
int StageSAComponent::WavesDone(const StageData& stage, int sortId, int achievedStage, int achievedWave) {
    if (sortId == achievedStage) return achievedWave;
    return sortId < achievedStage ? stage.mWaveCount_ : 0;
}

void StageSAComponent::Start() {
    StageSAComponent_Generated::Start();
    if (engine::Transform* t = transform()->Find(kModelContainer)) mAllStageModelObj_ = t->gameObject();
    // The label's initial text is the format string. It must be read before the first Redraw
    // writes numbers over it.
    if (Text_TMP_StageComplete) stageCompleteFormatStr = Text_TMP_StageComplete->text();
    if (auto* button = GetComponent<engine::Button>()) button->onClick().AddListener([this] { OpenSelectStage(); });
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    // The repair can raise mAchieveStage_, which decides where the list ends, so it comes before
    // BuildShowList.
    RepairProgress(*gm);
    mShowDataList_ = BuildShowList(model->GetShowStageData(), model->mAchieveStage_);
    IsOpenHard = OpensHard(mShowDataList_);
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { Redraw(); }, RefreshGroups::kRefreshStageIndex);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { Redraw(); }, RefreshGroups::kCheckOpen);
    }
    LoadModels();
}

void StageSAComponent::LoadModels() {
    // All slots exist before the first request, because OnModelLoaded checks its slot against this
    // size and compares the report count with it.
    mModelList_.assign(mShowDataList_.size(), nullptr);
    asyncCount = 0;
    if (mAllStageModelObj_) {
        engine::Transform* container = mAllStageModelObj_->transform();
        // Walking backwards keeps the remaining indices valid even if a child leaves the container
        // at once.
        for (int i = container->childCount(); i-- > 0;) engine::Object::Destroy(container->GetChild(i)->gameObject());
    }
    // With no entries no load would ever report, so the redraw is made here.
    if (mShowDataList_.empty()) {
        Redraw();
        return;
    }
    // A load can finish after this component is gone; the callback tests this reference before it
    // touches anything.
    engine::Ref<StageSAComponent> self(this);
    for (std::size_t i = 0; i < mShowDataList_.size(); ++i) {
        const auto request = KeyedAssetLoader::LoadAssetAsync<engine::GameObject>(mShowDataList_[i]->mStageModelPath_);
        if (!request) {
            // No address: the load is over before it began, and still counts.
            OnModelLoaded(i, nullptr);
            continue;
        }
        // A miss completes the request without an asset; it must still count, or the carousel never redraws.
        request->OnCompleted([self, i](engine::AsyncOperation* op) {
            if (!self) return;
            self->OnModelLoaded(i, static_cast<engine::ResourceRequest*>(op)->GetAsset<engine::GameObject>());
        });
    }
}

void StageSAComponent::OnModelLoaded(std::size_t slot, engine::GameObject* prefab) {
    if (prefab && mAllStageModelObj_ && slot < mModelList_.size()) {
        engine::GameObject* model = engine::Object::Instantiate(prefab, mAllStageModelObj_->transform());
        engine::Transform* t = model->transform();
        t->SetLocalPosition({GameManager::StageModelDistance * static_cast<float>(slot), 0, 0});
        t->SetLocalScale(GameManager::StageModelScale);
        const bool last = slot + 1 == mModelList_.size();
        t->SetLocalEulerAngles(last ? engine::Vector3(0, 0, 0) : kModelTilt);
        mModelList_[slot] = model;
    }
    // Misses count as well as hits: of three entries with one missing model, the third report
    // still triggers the redraw.
    if (++asyncCount == static_cast<int>(mModelList_.size())) Redraw();
}

void StageSAComponent::Redraw() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    // A current index without stage data is replaced by 0 in the manager too, so the stage is
    // looked up again below.
    if (!model->GetStageData(gm->mCurrentStageIndex_)) {
        engine::Log::Warning(fmt::format("StageSAComponent: current stage {} is no real stage, stage 0 is shown",
                                         gm->mCurrentStageIndex_));
        gm->SetCurrentStageIndex(0);
    }
    const StageData* stage = model->GetStageData(gm->mCurrentStageIndex_);
    if (!stage) return;
    const int df = static_cast<int>(stage->mStageDf_);
    UI_WindowBase::SetShown(Icon_StageSimple, IsOpenHard && df == 0);
    UI_WindowBase::SetShown(Icon_StageHard, IsOpenHard && df == 1);
    UI_WindowBase::SetShown(Icon_StageHell, IsOpenHard && df == 2);
    for (std::size_t i = 0; i < mModelList_.size(); ++i) {
        engine::GameObject* m = mModelList_[i].get();
        if (!m) continue;
        // The slot is compared with the sort id, so a stage's place in the visible list has to
        // equal its sort id.
        const bool shown = static_cast<int>(i) == stage->mSortId_;
        m->SetActive(shown);
        // The strip window leaves its own scale on the models; this takes it back.
        if (shown) m->transform()->SetLocalScale({1, 1, 1});
    }
    // Slot 2 stands two spacings along the container, so the container moves two spacings left of
    // -100 to bring that model into place.
    if (mAllStageModelObj_)
        mAllStageModelObj_->transform()->SetLocalPosition(
            {-100 - GameManager::StageModelDistance * static_cast<float>(stage->mSortId_), -50, 8});
    if (Text_TMP_Stage) Text_TMP_Stage->SetText(stage->mName_());
    if (Text_TMP_StageComplete)
        Text_TMP_StageComplete->SetText(Progress(
            stageCompleteFormatStr, WavesDone(*stage, stage->mSortId_, model->mAchieveStage_, model->mAchieveWave_),
            stage->mWaveCount_));
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kRefreshStageBgShow);
}

// Redraw leaves one model active. The strip shows them side by side, so each one gets its slot
// position back and is switched on before the window opens.
void StageSAComponent::OpenSelectStage() {
    for (std::size_t i = 0; i < mModelList_.size(); ++i) {
        engine::GameObject* m = mModelList_[i].get();
        if (!m) continue;
        m->transform()->SetLocalPosition({GameManager::StageModelDistance * static_cast<float>(i), 0, 0});
        m->SetActive(true);
    }
    UI_Manager* ui = UI_Manager::GetInstance();
    auto* window = ui ? ui->CreateAndAddWindowByName<UI_SelectStage>(
                            WindowNames::kUI_SelectStage, WidgetSupport::kPopUp, UI_Manager::UIAddType::eSuperposition)
                      : nullptr;
    if (window) window->SetModelObj(mAllStageModelObj_.get(), mModelList_, mShowDataList_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::StageSAComponent)
