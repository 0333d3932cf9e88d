/*
 * Gives the ui-side binding its way into the controller: static functions that take the
 * GameManager by reference, then read a field, set a field or pass the call on, and keep no state
 * of their own. The controller's enums cross as plain int and the sign-in record as a small view,
 * so the ui side can do without those types. For a save, a section number picks the writer, and
 * the archive pointer is filled in here so the caller does not handle it.
 */
#include "controller/GameManager.h"
#include "controller/GameManagerUiLink.h"
#include "controller/links/IOnlineLink.h"
#include "protocol/Plane.pb.h"

namespace game {

bool GameManagerUiAccess::IsClickResponse(const GameManager& gm) {
    return gm.IsClickResponse;
}
void GameManagerUiAccess::SetIsClickResponse(GameManager& gm, bool value) {
    gm.IsClickResponse = value;
}
bool GameManagerUiAccess::IsPurchaseInFlight(const GameManager& gm) {
    return gm.IsPurchaseInFlight();
}
int GameManagerUiAccess::PvpRankScore(const GameManager& gm) {
    return gm.mPvpRankScore_;
}
// Takes just the sign-in flag and the picture from the record. Without a record the empty braces
// give a default view, so the caller needs no null test.
FbInformationView GameManagerUiAccess::FbInformation(const GameManager& gm) {
    if (!gm.mFbInformation_) return {};
    return FbInformationView{gm.mFbInformation_->islogin(), gm.mFbInformation_->fbpicture()};
}
void GameManagerUiAccess::SetFbImageUrl(GameManager& gm, const std::string& url) {
    gm.mFbImageUrl = url;
}
bool GameManagerUiAccess::BuyLevelFundTag(const GameManager& gm) {
    return gm.mBuyLevelFundTag_;
}

bool GameManagerUiAccess::IsStartEquipment(const GameManager& gm) {
    return gm.mIsStartEquipment_;
}
float GameManagerUiAccess::NotchAdaptY(const GameManager& gm) {
    return gm.mNotchAdaptY_;
}
int GameManagerUiAccess::TeachNeedIndex(const GameManager& gm) {
    return gm.TeachNeedIndex;
}
void GameManagerUiAccess::SetTeachNeedIndex(GameManager& gm, int value) {
    gm.TeachNeedIndex = value;
}
void GameManagerUiAccess::Sync(GameManager& gm) {
    gm.Sync();
}
void GameManagerUiAccess::SaveSection(GameManager& gm, int section, bool isDirectSave, bool realSave) {
    using Writer = void (GameManager::*)(ArchiveData*, bool, bool);
    // Indexed by the Section value, so the order has to follow the enum: kItem 0, kEquipment 1,
    // kTask 2, kOtherInfo 3. Swapping two entries would still compile, as the signatures are
    // alike, but would save the wrong section.
    static constexpr Writer kWriters[] = {&GameManager::SaveItemData, &GameManager::SaveEquipmentData,
                                          &GameManager::SaveTaskData, &GameManager::SaveOtherInfo};
    // Has to come before the range check: kLevelFund is 4 and the table holds writers 0 to 3, so
    // it would be dropped there as out of range.
    if (section == kLevelFund) {
        // The controller keeps no writer of its own for the level-fund section: the save link writes it by name.
        gm.SaveSection("SaveLevelFundData", gm.mArchiveData_.get(), isDirectSave, realSave);
        return;
    }
    // An unknown number, such as -1 or 5, saves nothing and reports nothing.
    if (section < 0 || section >= static_cast<int>(std::size(kWriters))) return;
    (gm.*kWriters[section])(gm.mArchiveData_.get(), isDirectSave, realSave);
}
void GameManagerUiAccess::UpLoadUserData(GameManager& gm, bool force) {
    gm.UpLoadUserData(force);
}
std::uint64_t GameManagerUiAccess::GetTimeStamp(const GameManager& gm, bool bMilliseconds) {
    return gm.GetTimeStamp(bMilliseconds);
}
int GameManagerUiAccess::HonorRoadCompleteLevelNum(const GameManager& gm) {
    return gm.mHonorRoadCompleteLevelNum_;
}
void GameManagerUiAccess::SetHonorRoadCompleteLevelNum(GameManager& gm, int value) {
    gm.mHonorRoadCompleteLevelNum_ = value;
}
void GameManagerUiAccess::SetCurrentWave(GameManager& gm, int wave) {
    gm.mCurrentWave_ = wave;
}
int GameManagerUiAccess::GameModeType(const GameManager& gm) {
    return static_cast<int>(gm.GetGameModeType());
}
void GameManagerUiAccess::SetCurrentActivityModeType(GameManager& gm, int type, bool srcSet) {
    gm.SetCurrentActivityModeType(type, srcSet);
}
// The cast is unchecked, so the number has to be a GameManager::GameState value.
void GameManagerUiAccess::SetGameState(GameManager& gm, int state) {
    gm.SetmGameState_(static_cast<GameManager::GameState>(state));
}
void GameManagerUiAccess::LoadEditorDataInTestScene(GameManager& gm) {
    gm.LoadEditorDataInTestScene();
}

void GameManagerUiAccess::ShowItemCollectEffect(GameManager& gm, ItemType type, int count, bool needTitle,
                                                bool isAddStorage, const std::string& diamondEventName) {
    gm.ShowItemCollectEffect(type, count, needTitle, isAddStorage, diamondEventName);
}

std::string GameManagerUiAccess::GetFBImageSavePath() {
    return GameManager::GetFBImageSavePath();
}

void GameManagerUiAccess::DownLoadFbImage(GameManager& gm, const std::string& url, const std::string& savePath) {
    gm.DownLoadFbImage(url, savePath);
}

engine::Ref<engine::Sprite> GameManagerUiAccess::GetDownLoadSprite(GameManager& gm, const std::string& filePath) {
    return gm.GetDownLoadSprite(filePath);
}

// 2 asks for gold and 1 for silver; any other number, not just 0, falls through to the normal
// icon's answer.
bool GameManagerUiAccess::IsShowMedalIcon(const GameManager& gm, int medal) {
    return medal == 2 ? gm.IsShowGoldIcon() : medal == 1 ? gm.IsShowSliverIcon() : gm.IsShowNormalIcon();
}

void GameManagerUiAccess::DoFirstTimeDotLogic(GameManager& gm, const std::string& name) {
    gm.DoFirstTimeDotLogic(name);
}

void GameManagerUiAccess::GoodsChangeByTypeDoDot(GameManager& gm, int type, const std::string& action, int changeCount,
                                                 bool isAddChangeCount) {
    gm.GoodsChangeByTypeDoDot(type, action, changeCount, isAddChangeCount);
}

}  // namespace game
