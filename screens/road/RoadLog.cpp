/*
 * Follows a run of the game frame by frame and keeps a record of it: screens, battles, grants and
 * skipped steps. Observe() compares what is up now with the frame before; a battle coming up
 * stores the gold held at that point, and the results coming up arm a booking that BookResults()
 * makes once that window has started. Grants come in by another way, from a storage listener that
 * shares the Grants object with the log. Report() joins these lists with the game's state at the
 * moment of the call.
 */
#include "screens/road/RoadLog.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/StorageWatch.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/StageData.h"
#include "persistence/ArchiveData.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "protocol/Plane.pb.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/menu/UI_MainMenu.h"
#include "screens/modes/ActivityShared.h"
#include "screens/road/TapTargets.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/HVPageView.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace game {

namespace {

// The check is a plain function pointer, so the lambdas in the table can capture nothing and work
// from the manager they are given.
struct Screen {
    const char* name;
    bool (*isUp)(UI_Manager&);
};

bool Window(UI_Manager& ui, const char* name) {
    return ui.IsWindowExist(name);
}

// In the order the road meets them, so two that come up in one frame are listed as the player sees them.
const Screen kScreens[] = {
    {"first scene",
     [](UI_Manager& ui) {
         return Window(ui, WindowNames::kUI_SplashPre) || Window(ui, WindowNames::kUI_SplashPre_CN);
     }},
    {"splash", [](UI_Manager& ui) { return Window(ui, WindowNames::kUI_Splash); }},
    {"main menu", [](UI_Manager& ui) { return Window(ui, WindowNames::kUI_MainMenu); }},
    {"play page",
     [](UI_Manager& ui) {
         // The play page is a page of the main menu and no window of its own. Without a menu or a
         // pager it counts as not up.
         auto* menu = ui.GetWindow<UI_MainMenu>(WindowNames::kUI_MainMenu);
         HVPageView* pager = menu ? menu->PageView() : nullptr;
         return pager && pager->CurrentPage() == UI_MainMenu::kPlayPage;
     }},
    {"loading", [](UI_Manager& ui) { return Window(ui, WindowNames::kUI_Loading); }},
    {"battle", [](UI_Manager& ui) { return Window(ui, WindowNames::kUI_InGame); }},
    {"results", [](UI_Manager& ui) { return Window(ui, WindowNames::kUI_GameOver); }},
};

// Positions in kScreens, counted from 0 at "first scene". A row added or moved above them means
// changing both, or Observe() will take another screen for the battle.
constexpr std::size_t kBattle = 5;
constexpr std::size_t kResults = 6;

// The writes of the player's save so far; -1 before it exists.
int SaveCount(const GameManager* gm) {
    return gm && gm->mArchiveData_ ? gm->mArchiveData_->SaveCount() : -1;
}

// The battle under way as the player knows it.
std::string BattleName(GameManager& gm, const StageData* stage) {
    using Mode = GameManager::GameModeType;
    // Asked before the mode, so the first battle keeps this name whatever the mode field holds.
    if (gm.mFirstPlayTag_) return "the first battle";
    switch (gm.mGameModeType_) {
        case Mode::eActivityMode: {
            const int id = gm.GetActivityModeType();
            // FindActivity() takes a list of ids, so the one id is wrapped in an array.
            const int ids[] = {id};
            const Activity* server = gm.GetRunningData() ? FindActivity(*gm.GetRunningData(), ids) : nullptr;
            return ActivityShownName(static_cast<std::uint32_t>(id), server);
        }
        case Mode::eEndlessMode:
            return "Endless";
        case Mode::eHonorRoadMode:
            // The index counts from 0: index 4 is floor 5.
            return fmt::format("Proving Ground floor {}", gm.mCurrentHonorRoadStageIndex_ + 1);
        default:
            // Both numbers count from 0, so a sort id of 2 reads "stage 3". The stage's own number
            // is used when there is a stage.
            return fmt::format("stage {}", stage ? stage->mSortId_ + 1 : gm.mCurrentStageIndex_ + 1);
    }
}

// The first battle is never a mode battle, even if the mode field names one.
bool IsModeBattle(const GameManager& gm) {
    using Mode = GameManager::GameModeType;
    return !gm.mFirstPlayTag_ && (gm.mGameModeType_ == Mode::eActivityMode || gm.mGameModeType_ == Mode::eEndlessMode ||
                                  gm.mGameModeType_ == Mode::eHonorRoadMode);
}

void AddTo(RoadGrant& grant, const BaseItemData& item) {
    switch (item.mBaseItemType_) {
        case BaseItemType::eItem: {
            const auto* stored = dynamic_cast<const ItemData*>(&item);
            // An item that is not an ItemData has no type. An empty optional equals none of the
            // four types, so its count lands in otherItems.
            const auto type = stored ? std::optional(stored->mItemType_()) : std::nullopt;
            // A reference to the chosen field, so the addition below changes the grant itself.
            int& counter = type == ItemType::eGold      ? grant.gold
                           : type == ItemType::eDiamond ? grant.diamonds
                           : type == ItemType::ePower   ? grant.stamina
                           : type == ItemType::eExp     ? grant.experience
                                                        : grant.otherItems;
            counter += item.mCount_();
            return;
        }
        case BaseItemType::eEquipment:
            // Equipment and planes count one for each item heard, while the items above count by
            // their amount.
            ++grant.equipment;
            return;
        case BaseItemType::ePlaneItem:
            ++grant.planes;
            return;
        default:
            // Battle skills are the battle's own.
            return;
    }
}

}  // namespace

// What the storage received outside battles, one grant per frame and reason.
struct RoadLog::Grants {
    std::vector<RoadGrant> list;
    long long lastFrame = -1;
    std::string lastReason;

    // Sorts one stored item into a grant. Gold and diamonds stored in frame 120 for one reason
    // share a grant; the same reason in frame 121 starts another. Only the latest frame and reason
    // are remembered, so reasons A, B, A within one frame make three grants.
    void Heard(const BaseItemData& item, const std::string& reason) {
        GameManager* gm = LiveGameManager();
        // Nothing is noted before the save has loaded or during a fight.
        if (!gm || !gm->ArchiveIsLoad() || gm->IsInFightScene) return;
        // What comes in while the results are up belongs to the battle, which BookResults()
        // counts.
        if (UI_Manager::IsInstantiated() && UI_Manager::GetInstance()->IsWindowExist(WindowNames::kUI_GameOver)) return;
        const long long frame = engine::Time::frameCount();
        if (list.empty() || frame != lastFrame || reason != lastReason) {
            list.push_back(RoadGrant{.source = GrantSource(reason)});
            lastFrame = frame;
            lastReason = reason;
        }
        AddTo(list.back(), item);
    }
};

RoadLog::RoadLog() : grants_(std::make_shared<Grants>()) {
    InstallTapTargets();
    // The lambda holds its own share of Grants and not the log's address, so the list lives as
    // long as either of them needs it.
    listening_ = StorageWatch::Listen(
        [grants = grants_](const BaseItemData& item, const std::string& reason) { grants->Heard(item, reason); });
}

void RoadLog::NoteSkipped(const std::string& step) {
    skipped_.push_back(step);
}

namespace {

bool LoadScript(const char* name) {
    std::string file;
    const std::optional<std::string> script = engine::Resources::ReadText(name, &file);
    if (!script) return false;
    // Bad lines are logged and skipped; only a script with nothing to play fails.
    return engine::InputScript::Parse(*script, file) || engine::InputScript::HasSteps();
}

}  // namespace

bool RoadLog::LoadPackagedScript() {
    return LoadScript(kPackagedScript);
}

void RoadLog::Observe() {
    // The script's own list starts again when a script is loaded.
    const std::vector<std::string>& scriptSkips = engine::InputScript::Skipped();
    // A list shorter than what was already seen must be a new one: after five seen, a list of two
    // sets the mark back to 0 and both are noted.
    if (scriptSkips.size() < scriptSkipsSeen_) scriptSkipsSeen_ = 0;
    for (; scriptSkipsSeen_ < scriptSkips.size(); ++scriptSkipsSeen_) NoteSkipped(scriptSkips[scriptSkipsSeen_]);
    GameManager* gm = LiveGameManager();
    if (gm && gm->ArchiveIsLoad()) {
        // marked_ is still false only in the first frame that finds the save loaded, so this block
        // acts once.
        if (returning_ && !marked_) gm->mBattleTutorialMoveTag_ = true;
        // Worked out before marked_ is set below. A save that was not read from a file, as on a
        // first run, does not count as continuing.
        const bool continuing = !marked_ && gm->mArchiveData_ && gm->mArchiveData_->WasReadFromFile();
        if (continuing && print_)
            if (const auto standing = Report().standing) print_(ContinueLine(*standing));
        // The swap happens whether or not a printer is set. If it fails, the error is logged and
        // the run goes on.
        if (continuing && continueScript_ && !LoadScript(kContinuedScript))
            engine::Log::Error(
                "[RoadLog] the continued road (res/InputScripts/MainRoadContinued.txt) is missing or "
                "empty: the first run's road plays on");
        marked_ = true;
        if (saveFile_.empty() && gm->mArchiveData_) saveFile_ = gm->mArchiveData_->mSavedFilePath();
    }
    UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    if (!ui) return;
    // New entries start as false, so a screen already up at the first call is listed as reached.
    // Later calls change nothing.
    shown_.resize(std::size(kScreens));
    for (std::size_t i = 0; i < std::size(kScreens); ++i) {
        const bool up = kScreens[i].isUp(*ui);
        // Only the change from down to up counts: a screen that stays up is listed once, one that
        // closes and comes back is listed again.
        if (up && !shown_[i]) {
            if (i == kBattle) {
                battleUnbooked_ = true;
                // The starting point for the gold earned, which BookResults() takes from the gold
                // held at the end.
                if (gm && gm->GetRunningData()) goldAtBattle_ = gm->GetRunningData()->GoldCount();
            }
            if (i == kResults) resultsToBook_ = true;
            Reached(kScreens[i].name);
        }
        shown_[i] = up;
    }
    // The results book their rewards when they start, which for a window opened late in a frame is the next one.
    if (resultsToBook_) {
        const UI_GameOver* results = ui->GetWindow<UI_GameOver>(WindowNames::kUI_GameOver);
        if (!results) {
            // The window went away before it started: nothing is booked, and the battle stays
            // marked as unbooked.
            resultsToBook_ = false;
        } else if (results->HasStarted()) {
            // Cleared before the booking, so one results window is never booked twice, even if
            // BookResults() turns back early.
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
    const UI_GameOver* results = ui ? ui->GetWindow<UI_GameOver>(WindowNames::kUI_GameOver) : nullptr;
    GameManager* gm = LiveGameManager();
    // Turning back here leaves battleUnbooked_ set, so the battle is not taken as booked.
    if (!results || !gm || !gm->GetRunningData()) return;
    Booking b;
    const StageData* stage = results->curStageData;
    b.name = BattleName(*gm, stage);
    b.mode = IsModeBattle(*gm);
    // Endless gets no wave count, and BattleLine() then tells the wave reached.
    if (stage && gm->mGameModeType_ != GameManager::GameModeType::eEndlessMode) b.waveCount = stage->mWaveCount_;
    b.wavesPassed = results->maxWave;
    // With 10 waves, 10 passed is cleared and 9 is not. Without a wave count a battle is never
    // cleared.
    b.cleared = b.waveCount > 0 && b.wavesPassed >= b.waveCount;
    b.score = gm->mLevelScore_.Value();
    if (b.mode && stage && stage->mActivityType_ == GameManager::ActivityType::eWorldBoss)
        b.damage = gm->AtkWorldBossDamage();
    // Only what this battle brought: 1200 at its start and 1350 now give 150.
    b.gold = gm->GetRunningData()->GoldCount() - goldAtBattle_;
    b.experience = results->willGetExp;
    // Drops are counted by entry, not by amount: all equipment, and the items below except gold,
    // which has its own figure.
    b.drops = static_cast<int>(results->mGettedEquipments_.size());
    for (const auto& item : results->mGettedItems_)
        if (item && item->mBaseItemType_ == BaseItemType::eItem &&
            item->mDataIndex_ != static_cast<int>(ItemType::eGold))
            ++b.drops;
    // saveCount_ stopped moving when the results came up. If it stands at 7 and the save now
    // counts 8, a write was made since, and it counts only if the last one left no error.
    b.saveWritten = SaveCount(gm) > saveCount_ && gm->mArchiveData_->LastSaveError().empty();
    bookings_.push_back(std::move(b));
    battleUnbooked_ = false;
}

RoadReport RoadLog::Report() const {
    RoadReport report;
    report.battles = bookings_;
    report.skipped = skipped_;
    report.grants = grants_->list;
    GameManager* gm = LiveGameManager();
    const GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    // A battle cut off by the run's end; the first battle (the tutorial's) is not kept to resume, any other is.
    if (gm && battleUnbooked_ && (gm->mInBattleTag_ || (gm->mFirstPlayTag_ && gm->IsInFightScene))) {
        Booking cut;
        cut.name = BattleName(*gm, model ? model->GetCurrentStageData() : nullptr);
        cut.mode = IsModeBattle(*gm);
        cut.ended = false;
        // A battle the game would not resume is still listed, only without the note that it is
        // kept.
        cut.kept = gm->mInBattleTag_;
        // The current wave is not passed yet: in wave 4 this gives 3. In wave 1 it gives 1, not 0.
        cut.wavesPassed = std::max(1, gm->mCurrentWave_ - 1);
        cut.score = gm->mLevelScore_.Value();
        report.battles.push_back(std::move(cut));
    }
    if (model && gm->ArchiveIsLoad()) {
        // Filled only with a model and a loaded save; otherwise the standing stays empty and the
        // lines that need it are left out.
        RoadStanding s;
        s.gold = model->GoldCount();
        s.diamonds = model->DiamondCount();
        s.stamina = model->mStamina();
        s.maxStamina = model->mMaxStamina_();
        // The stored level counts from 0.
        s.level = model->mRankLevel_ + 1;
        s.stagesCleared = model->mAchieveStage_;
        // The dictionary can also hold planes the player does not own; only those with the got tag
        // count.
        for (const auto& [index, plane] : model->mAllPlaneDataDic_)
            if (plane && plane->mGotTag_) ++s.planes;
        report.standing = s;
    }
    report.saveFile = saveFile_.string();
    report.saveError = SaveError();
    // SaveCount() gives -1 without a save and 0 before the first write, and neither counts as
    // written.
    report.saveWritten = report.saveError.empty() && SaveCount(gm) > 0;
    return report;
}

std::vector<std::string> RoadLog::Summary() const {
    return SummaryLines(Report());
}

std::string RoadLog::SaveError() const {
    const GameManager* gm = LiveGameManager();
    // Also empty when there is no save at all, so an empty text alone does not prove that a write
    // took place.
    return gm && gm->mArchiveData_ ? gm->mArchiveData_->LastSaveError() : std::string();
}

}  // namespace game
