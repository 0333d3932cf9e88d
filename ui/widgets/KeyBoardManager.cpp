/*
 * Maps short typed words to debug actions that set progress or open windows. DealKeySeq takes the
 * last word of keySeq_, lowercases it and looks it up in the table from Commands, which is built
 * once on first use. The actions work through the game controller, the running data and the pop-up
 * helper, so this class keeps no game state of its own.
 */
#include "ui/widgets/KeyBoardManager.h"

#include "ui/WindowNames.h"
#include "ui/links/IGameManager.h"
#include "ui/links/IGameRunningData.h"
#include "ui/widgets/DebugTool.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {
constexpr int kEndlessMode = 5;
constexpr int kEndlessWaves = 200;
constexpr int kReadyPlay = 1;
}  // namespace

// Keys must be lowercase and without spaces, since DealKeySeq lowercases the word and cuts it at
// the last space.
const std::map<std::string, std::function<void()>>& KeyBoardManager::Commands() {
    static const std::map<std::string, std::function<void()>> commands = {
        {"hr", [] { GameController().SetHonorRoadCompleteLevelNum(0); }},
        {"1hr",
         [] {
             IGameManager& gm = GameController();
             // The count stops at zero; DealKeySeq still returns true then.
             if (gm.mHonorRoadCompleteLevelNum() > 0)
                 gm.SetHonorRoadCompleteLevelNum(gm.mHonorRoadCompleteLevelNum() - 1);
         }},
        {"2hr",
         [] { GameController().SetHonorRoadCompleteLevelNum(GameController().mHonorRoadCompleteLevelNum() + 1); }},
        {"max",
         [] {
             IGameManager& gm = GameController();
             // Endless mode jumps to wave 200, other modes to the stage's own wave count; without
             // stage data the wave stays as it is.
             if (gm.mGameModeType() == kEndlessMode)
                 gm.SetCurrentWave(kEndlessWaves);
             else if (auto stage = RunningData().GetCurrentStageData())
                 gm.SetCurrentWave(stage->mWaveCount_);
         }},
        {"ppp",
         [] {
             GameController().SetCurrentActivityModeType(2, true);
             GameController().SetGameState(kReadyPlay);
             WidgetSupport::OpenPopUpObject(WindowNames::kUI_LoadingSkelo);
         }},
        {"pop", [] { WidgetSupport::OpenPopUpObject(WindowNames::kUI_Dialog); }},
        {"time", [] { WidgetSupport::OpenPopUpObject(WindowNames::kUI_TimingLogin); }},
        {"stageunlock", [] { WidgetSupport::OpenPopUpObject(WindowNames::kUI_StageUnlocked); }},
        {"test", [] { WidgetSupport::OpenPopUpObject(WindowNames::kUI_LoyaltyCard); }},
    };
    return commands;
}

bool KeyBoardManager::DealKeySeq() {
    if (!DebugTool::IsDebugToolsEnabled() || keySeq_.empty()) return false;
    // "abc MAX" gives "max"; a trailing space gives an empty word, which matches no command.
    std::string word =
        keySeq_.substr(keySeq_.find_last_of(' ') == std::string::npos ? 0 : keySeq_.find_last_of(' ') + 1);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = Commands().find(word);
    if (it == Commands().end()) return false;
    it->second();
    return true;
}

ENGINE_REGISTER_TYPE(KeyBoardManager);

}  // namespace game
