#include "screens/road/RoadLog.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/records/StageData.h"
#include "persistence/ArchiveData.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Resources.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/road/TapTargets.h"
#include "screens/startup/UI_MainMenu.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/HVPageView.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace game {

namespace {

struct Screen {
    const char* name;
    bool (*isUp)(UI_Manager&);
};

bool Window(UI_Manager& ui, const char* name) {
    return ui.IsWindowExist(name);
}

// In the order the road meets them, so two that come up in one frame are listed as the player sees them.
const Screen kScreens[] = {
    {"first scene", [](UI_Manager& ui) { return Window(ui, "UI_SplashPre"); }},
    {"splash", [](UI_Manager& ui) { return Window(ui, "UI_Splash"); }},
    {"main menu", [](UI_Manager& ui) { return Window(ui, "UI_MainMenu"); }},
    {"play page",
     [](UI_Manager& ui) {
         auto* menu = ui.GetWindow<UI_MainMenu>("UI_MainMenu");
         HVPageView* pager = menu ? menu->PageView() : nullptr;
         return pager && pager->CurrentPage() == UI_MainMenu::kPlayPage;
     }},
    {"loading", [](UI_Manager& ui) { return Window(ui, "UI_Loading"); }},
    {"battle", [](UI_Manager& ui) { return Window(ui, "UI_InGame"); }},
    {"results", [](UI_Manager& ui) { return Window(ui, "UI_GameOver"); }},
};

constexpr std::size_t kBattle = 5;
constexpr std::size_t kResults = 6;

// The writes of the player's save so far; -1 before it exists.
int SaveCount(const GameManager* gm) {
    return gm && gm->mArchiveData_ ? gm->mArchiveData_->SaveCount() : -1;
}

}  // namespace

RoadLog::RoadLog() {
    InstallTapTargets();
}

void RoadLog::NoteSkipped(const std::string& step) {
    skipped_.push_back(step);
}

bool RoadLog::LoadPackagedScript() {
    std::string file;
    const std::optional<std::string> script = engine::Resources::ReadText(kPackagedScript, &file);
    if (!script) return false;
    // Bad lines are logged and skipped; only a script with nothing to play fails.
    return engine::InputScript::Parse(*script, file) || engine::InputScript::HasSteps();
}

void RoadLog::Observe() {
    // The script's own list starts again when a script is loaded.
    const std::vector<std::string>& scriptSkips = engine::InputScript::Skipped();
    if (scriptSkips.size() < scriptSkipsSeen_) scriptSkipsSeen_ = 0;
    for (; scriptSkipsSeen_ < scriptSkips.size(); ++scriptSkipsSeen_) NoteSkipped(scriptSkips[scriptSkipsSeen_]);
    GameManager* gm = GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
    if (gm && gm->ArchiveIsLoad()) {
        if (returning_ && !marked_) gm->mBattleTutorialMoveTag_ = true;
        marked_ = true;
        if (saveFile_.empty() && gm->mArchiveData_) saveFile_ = gm->mArchiveData_->mSavedFilePath();
    }
    UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    if (!ui) return;
    shown_.resize(std::size(kScreens));
    for (std::size_t i = 0; i < std::size(kScreens); ++i) {
        const bool up = kScreens[i].isUp(*ui);
        if (up && !shown_[i]) {
            if (i == kBattle && gm && gm->GetRunningData()) goldAtBattle_ = gm->GetRunningData()->GoldCount();
            if (i == kResults) resultsToBook_ = true;
            Reached(kScreens[i].name);
        }
        shown_[i] = up;
    }
    // The results book their rewards when they start, which for a window opened late in a frame is the next one.
    if (resultsToBook_) {
        const UI_GameOver* results = ui->GetWindow<UI_GameOver>("UI_GameOver");
        if (!results) {
            resultsToBook_ = false;
        } else if (results->HasStarted()) {
            resultsToBook_ = false;
            BookResults();
        }
    }
    // The results book in the frame their window opens: the writes seen the frame before tell theirs.
    if (shown_[kBattle] && !shown_[kResults]) saveCount_ = SaveCount(gm);
}

void RoadLog::Reached(const std::string& name) {
    screens_.push_back(name);
    if (print_) print_("Screen: " + name);
}

void RoadLog::BookResults() {
    UI_Manager* ui = UI_Manager::GetInstance();
    const UI_GameOver* results = ui ? ui->GetWindow<UI_GameOver>("UI_GameOver") : nullptr;
    GameManager* gm = GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
    if (!results || !gm || !gm->GetRunningData()) return;
    Booking b;
    if (const StageData* stage = results->curStageData) {
        b.stage = stage->mSortId_ + 1;
        b.waveCount = stage->mWaveCount_;
    }
    b.wavesPassed = results->maxWave;
    b.cleared = results->curStageData && b.wavesPassed >= b.waveCount;
    b.score = gm->mLevelScore_.Value();
    b.gold = gm->GetRunningData()->GoldCount() - goldAtBattle_;
    b.experience = results->willGetExp;
    b.drops = static_cast<int>(results->mGettedEquipments_.size());
    for (const auto& item : results->mGettedItems_)
        if (item && item->mBaseItemType_ == BaseItemType::eItem &&
            item->mDataIndex_ != static_cast<int>(ItemType::eGold))
            ++b.drops;
    b.saveWritten = SaveCount(gm) > saveCount_ && gm->mArchiveData_->LastSaveError().empty();
    booking_ = b;
}

std::vector<std::string> RoadLog::Summary() const {
    std::vector<std::string> lines;
    GameManager* gm = GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
    // The first battle (the tutorial's) is not booked to resume; any other cut off is.
    if (!booking_ && gm && (gm->mInBattleTag_ || (gm->mFirstPlayTag_ && gm->IsInFightScene))) {
        const int shown = gm->GetRunningData() && gm->GetRunningData()->GetCurrentStageData()
                              ? gm->GetRunningData()->GetCurrentStageData()->mSortId_ + 1
                              : gm->mCurrentStageIndex_ + 1;
        const std::string where = gm->mInBattleTag_ ? fmt::format("stage {}", shown) : "the first battle";
        lines.push_back(fmt::format("Result: the run ended during {} (wave {}), score {}{}", where,
                                    std::max(1, gm->mCurrentWave_ - 1), gm->mLevelScore_.Value(),
                                    gm->mInBattleTag_ ? "; the battle is kept to resume" : ""));
    } else if (!booking_) {
        lines.push_back("Result: no battle was booked");
    } else {
        const Booking& b = *booking_;
        lines.push_back(fmt::format("Result: stage {} {} ({} of {} waves), score {}", b.stage,
                                    b.cleared ? "cleared" : "failed", b.wavesPassed, b.waveCount, b.score));
        lines.push_back(fmt::format("Gained: {} gold, {} experience, {} drops", b.gold, b.experience, b.drops));
    }
    if (saveFile_.empty())
        lines.push_back("Save: not loaded");
    else if (const std::string error = SaveError(); !error.empty())
        lines.push_back(fmt::format("Save: {} (not written: {})", saveFile_.string(), error));
    else
        lines.push_back(fmt::format("Save: {}{}", saveFile_.string(),
                                    booking_ && booking_->saveWritten ? " (written with the results)" : ""));
    return lines;
}

std::string RoadLog::SaveError() const {
    const GameManager* gm = GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
    return gm && gm->mArchiveData_ ? gm->mArchiveData_->LastSaveError() : std::string();
}

}  // namespace game
